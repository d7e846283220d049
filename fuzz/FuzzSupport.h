// Shared by the fuzz targets: a private scratch folder to be the working folder, the input written
// there as a file when the game reads it by name, and checks that stop the run like a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Makes a fresh folder once per process, makes it the working folder and removes it at exit. Later
// calls do nothing, so every target calls it first thing.
void EnterScratchFolder();

// Writes bytes to a file in the working folder, replacing it; a failure stops the run.
void WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

// A save edited by hand: the input's first bytes, zero-padded to a game state, followed by their
// correct check value, which therefore cannot refuse them.
std::vector<std::uint8_t> HandEditedSave(const std::uint8_t* data, std::size_t size);

// The engine's result convention: "【成功】" or a text that begins with "【エラー】".
bool IsResultText(const std::string& result);

// Stops the run with a message when a property of the code under test does not hold; the fuzzer
// and the replay test both count that as a failure.
#define FUZZ_CHECK(condition) ((condition) ? static_cast<void>(0) : FuzzCheckFailed(#condition, __FILE__, __LINE__))

[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);
