/*
 * Prints the unit and line to stderr and flushes before aborting.
 */
#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>

void AssertionFailure(const char* unitName, int line) {
  std::fprintf(stderr, "Assertion failure (%s, line %d)\n", unitName, line);
  std::fflush(stderr);
  std::abort();
}
