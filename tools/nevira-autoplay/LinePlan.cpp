/*
 * Keeps a found line as text and finds one in a child process. WriteLinePlan puts the terms in one
 * header line, then each choice on a line of its own with the rate in hexadecimal. ReadLinePlan
 * checks every header word before it reads any choice. FindLineApart brings the line back over a
 * pipe as a count followed by the choices' raw bytes.
 */
#include "LinePlan.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/FileDescriptorIo.h"

namespace {

// The header's first two words, which the reader joins again with one space and compares with this
// whole.
constexpr const char* kLineFormat = "nevira-line 1";

// The word "key=value" as a number; false when it is another word or no number.
bool KeyNumber(const std::string& word, const std::string& key, long long& value) {
  // rfind from position 0 tests only the prefix: for key seed, "seed=7" passes and "seedx=7" does
  // not.
  if (word.rfind(key + "=", 0) != 0) return false;
  const char* text = word.c_str() + key.size() + 1;
  char* end = nullptr;
  value = std::strtoll(text, &end, 10);
  // An empty number and trailing text both fail: "seed=" and "seed=7x" give false.
  return *text != '\0' && *end == '\0';
}

}  // namespace

void WriteLinePlan(std::ostream& out, const TLineTerms& terms, const TLinePlan& line) {
  out << kLineFormat << " seed=" << terms.Seed << " commit=" << terms.Commit << " lingers=" << (terms.Lingers ? 1 : 0)
      << " strategy=" << terms.Strategy << " want=" << terms.Wanted << " retries=" << terms.Retries << '\n';
  for (const TLineChoice& choice : line) {
    char rate[40];
    // %a writes the double exactly, in hexadecimal, and strtod reads it back as the same value.
    std::snprintf(rate, sizeof rate, "%a", choice.Rate);
    out << choice.Step << ' ' << choice.Seed << ' ' << rate << ' ' << choice.Linger << '\n';
  }
}

std::optional<TLinePlan> ReadLinePlan(std::istream& in, TLineTerms& terms, std::string& error) {
  std::string header;
  std::getline(in, header);
  std::istringstream words(header);
  std::string format, version, seed, commit, lingers, strategy, wanted, retries, rest;
  long long values[4] = {};
  // A ninth word lands in rest and fails the header; a header of eight words leaves retries empty,
  // so values[3] stays 0.
  words >> format >> version >> seed >> commit >> lingers >> strategy >> wanted >> retries >> rest;
  // Seed must fit in 32 unsigned bits, commit lie in 1 to 1000 and retries in 0 to INT32_MAX; any
  // number of lingers is taken, nonzero as true.
  if (format + " " + version != kLineFormat || !KeyNumber(seed, "seed", values[0]) ||
      !KeyNumber(commit, "commit", values[1]) || !KeyNumber(lingers, "lingers", values[2]) || values[0] < 0 ||
      values[0] > UINT32_MAX || values[1] <= 0 || values[1] > 1000 || !strategy.starts_with("strategy=") ||
      !wanted.starts_with("want=") || !(retries.empty() || KeyNumber(retries, "retries", values[3])) ||
      values[3] < 0 || values[3] > INT32_MAX || !rest.empty()) {
    error = "not a line of this format: " + header;
    return std::nullopt;
  }
  terms = {static_cast<std::uint32_t>(values[0]), static_cast<std::int32_t>(values[1]), values[2] != 0,
           strategy.substr(std::string_view("strategy=").size()), wanted.substr(std::string_view("want=").size()),
           static_cast<int>(values[3])};
  TLinePlan line;
  int number = 1;
  for (std::string text; std::getline(in, text);) {
    ++number;
    std::istringstream fields(text);
    TLineChoice choice;
    std::string rate;
    // Words past the fourth are ignored; the rate is read as a word so that strtod can take its
    // hexadecimal form.
    if (!(fields >> choice.Step >> choice.Seed >> rate >> choice.Linger)) {
      error = "a damaged choice on line " + std::to_string(number);
      return std::nullopt;
    }
    char* end = nullptr;
    choice.Rate = std::strtod(rate.c_str(), &end);
    if (*end != '\0' || choice.Rate < 0.0 || choice.Rate > 1.0) {
      error = "a damaged rate on line " + std::to_string(number);
      return std::nullopt;
    }
    line.push_back(choice);
  }
  return line;
}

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
  // The exit status goes unread: whether a plan comes back rests only on the bytes read.
  waitpid(child, nullptr, 0);
  return plan;
}
