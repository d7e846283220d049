/*
 * Writes and reads the comment lines at the top of a replay: a title line, then six "# key value"
 * lines giving format, version, seed, clock, story digest and how the game starts. The save's
 * bytes are written as lowercase hex, so any bytes fit on one line. Reading accepts the six lines
 * in any order but each only once, and rejects a foreign format as soon as its line is read.
 * StoryDigest and HeaderForThisGame describe the game in the working folder, so that a replay can
 * be checked against it.
 */
#include "shell/ReplayHeader.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/Digest.h"
#include "engine/GameFiles.h"

#ifndef NEVIRA_VERSION
#error "the build defines NEVIRA_VERSION, the game's version"
#endif

namespace {

constexpr char kTitle[] = "# Nevira. replay";

std::string ToHex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (unsigned char byte : bytes) {
    // Each byte becomes two lowercase digits, high half first: the byte 167 gives "a7".
    hex += kDigits[byte >> 4u];
    hex += kDigits[byte & 15u];
  }
  return hex;
}

// Accepts only what ToHex writes, an even count of lowercase digits; an uppercase or any other
// character gives nothing, and an empty string gives no bytes.
std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = nibble(hex[i]);
    const int low = nibble(hex[i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // The two halves rebuild the byte: "a7" gives 10 * 16 + 7 = 167.
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

std::string ReadWholeFile(const char* path, bool& found) {
  std::ifstream in(path, std::ios::binary);
  // found says whether the file opened; a file that is missing reads as empty.
  found = static_cast<bool>(in);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string ReplayHeaderText(const TReplayHeader& header) {
  std::ostringstream text;
  text << kTitle << '\n'
       << "# format " << header.Format << '\n'
       << "# version " << header.Version << '\n'
       << "# seed " << header.Seed << '\n'
       << "# clock " << header.Clock << '\n'
       << "# story " << header.Story << '\n';
  if (header.Save)
    text << "# start save " << ToHex(*header.Save) << '\n';
  else
    text << "# start new\n";
  return text.str();
}

std::optional<TReplayHeader> ReadReplayHeader(std::istream& in, std::string& error) {
  std::string line;
  if (!std::getline(in, line) || line != kTitle) {
    error = "not a replay file (its first line is not \"" + std::string(kTitle) + "\")";
    return std::nullopt;
  }
  TReplayHeader header;
  // One flag per key, indexed by which below, so that a repeated or a missing key is caught.
  bool seen[6] = {};
  for (int i = 0; i < 6; ++i) {
    // Running out of lines ends the loop early, and the check after it reports the header as
    // incomplete.
    if (!std::getline(in, line)) break;
    std::istringstream words(line);
    std::string hash, key;
    words >> hash >> key;
    bool ok = hash == "#";
    int which = -1;
    if (key == "format") {
      which = 0;
      ok = ok && static_cast<bool>(words >> header.Format);
    } else if (key == "version") {
      which = 1;
      ok = ok && static_cast<bool>(words >> header.Version);
    } else if (key == "seed") {
      which = 2;
      ok = ok && static_cast<bool>(words >> header.Seed);
    } else if (key == "clock") {
      which = 3;
      // A negative clock is rejected as damage.
      ok = ok && static_cast<bool>(words >> header.Clock) && header.Clock >= 0;
    } else if (key == "story") {
      which = 4;
      ok = ok && static_cast<bool>(words >> header.Story);
    } else if (key == "start") {
      which = 5;
      std::string how, hex;
      ok = ok && static_cast<bool>(words >> how);
      // The start line is either "save" followed by the hex bytes or "new", with nothing else
      // accepted.
      if (how == "save") {
        ok = ok && static_cast<bool>(words >> hex);
        header.Save = FromHex(hex);
        ok = ok && header.Save.has_value();
      } else {
        ok = ok && how == "new";
      }
    }
    // A line without a leading "#" or with an unknown key leaves ok false or which at -1.
    if (!ok || which < 0 || seen[which]) {
      error = "the replay's header line " + std::to_string(i + 2) + " is damaged";
      return std::nullopt;
    }
    seen[which] = true;
    // The format is checked as soon as it is read, so a newer replay is refused with its format
    // named and not as damage.
    if (which == 0 && header.Format != kReplayFormat) {
      error = "the replay is of format " + std::to_string(header.Format) + "; this game plays format " +
              std::to_string(kReplayFormat);
      return std::nullopt;
    }
  }
  for (bool s : seen) {
    if (!s) {
      error = "the replay's header is incomplete";
      return std::nullopt;
    }
  }
  return header;
}

TReplayHeader HeaderForThisGame(std::uint32_t seed, std::int32_t clock) {
  TReplayHeader header;
  header.Version = NEVIRA_VERSION;
  header.Seed = seed;
  header.Clock = clock;
  header.Story = StoryDigest();
  bool found = false;
  // The save is read from the working folder as it stands when the game starts, so a replay can
  // begin from the same save.
  std::string save = ReadWholeFile("save.dat", found);
  if (found) header.Save = std::move(save);
  return header;
}

std::string StoryDigest() {
  bool found = false;
  const std::string story = ReadWholeFile(GameFilePath("dat\\story.c.txt").c_str(), found);
  // Without a story file the digest is the word "none", which a replay records and compares like
  // any other digest.
  if (!found) return "none";
  TDigest digest;
  digest.Add(story);
  return digest.Hex();
}
