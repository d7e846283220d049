// Running the headless driver as a separate program, in the test's working folder.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/TestSupport.h"

struct TRun {
  std::string out;
  std::string err;
  int status = -1;
};

// The driver with these arguments: its standard output, standard error and exit status.
inline TRun RunHeadless(const std::string& arguments) {
  const std::string command = std::string(NEVIRA_HEADLESS) + " " + arguments + " 2>err.txt";
  TRun run;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  std::size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  run.status = WEXITSTATUS(pclose(pipe));
  run.err = ReadFileBytes("err.txt");
  return run;
}
