// Calls that the rules never make stop the program: "Assertion failure", the unit's name and the
// line of our source where the check stands.
#pragma once

[[noreturn]] void AssertionFailure(const char* unitName, int line);

#define DREL_ASSERT(condition, unitName)                        \
  do {                                                          \
    if (!(condition)) ::AssertionFailure((unitName), __LINE__); \
  } while (false)
