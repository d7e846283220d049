// Whole reads and writes on a file descriptor: the save's file, the pipes between processes.
#pragma once

#include <cstddef>

// False when the call fails or the other end is gone before all is done.
bool WriteAll(int fd, const void* data, std::size_t size);
bool ReadAll(int fd, void* data, std::size_t size);
