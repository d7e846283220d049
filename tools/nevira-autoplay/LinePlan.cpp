#include "LinePlan.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/FileDescriptorIo.h"

std::optional<TLinePlan> FindLineApart(const std::function<TLinePlan()>& find) {
  int ends[2];
  if (pipe(ends) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    close(ends[0]);
    const TLinePlan plan = find();
    const std::uint64_t count = plan.size();
    const bool sent = WriteAll(ends[1], &count, sizeof count) &&
                      (plan.empty() || WriteAll(ends[1], plan.data(), plan.size() * sizeof(TLineChoice)));
    // Whatever the game left in the output buffers is the parent's to write, not the child's.
    _exit(sent ? 0 : 1);
  }
  close(ends[1]);
  // The line may be sent by a later copy of the child, not the child itself: it is read, not waited for.
  std::uint64_t count = 0;
  std::optional<TLinePlan> plan;
  if (ReadAll(ends[0], &count, sizeof count)) {
    TLinePlan read(count);
    if (count == 0 || ReadAll(ends[0], read.data(), count * sizeof(TLineChoice))) plan = std::move(read);
  }
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return plan;
}
