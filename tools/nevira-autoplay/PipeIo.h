// Whole reads and writes on the pipes between the autoplay's processes.
#pragma once

#include <cstddef>

// False when the other end is gone first.
bool WriteAll(int fd, const void* data, std::size_t size);
bool ReadAll(int fd, void* data, std::size_t size);
