/*
 * Formats the local time now as a file name that sorts by the time it was made.
 */
#include "shell/LocalTimeName.h"

#include <time.h>

std::string LocalTimeName() {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  char name[32];
  strftime(name, sizeof name, "%Y-%m-%d_%H%M%S", &local);
  return name;
}
