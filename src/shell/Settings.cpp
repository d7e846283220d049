/*
 * Reads and writes the player's settings as "key=value" lines. LoadSettings passes each
 * non-comment line through ReadLine and falls back to all the defaults at the first bad line.
 * SaveSettings renders every field through Text, writes it to a synced sibling ".new" file and
 * renames that over the real one. SettingsFile picks the path from the environment; an empty path
 * makes LoadSettings return the defaults.
 */
#include "shell/Settings.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

#include "shell/CommandLine.h"

namespace fs = std::filesystem;

namespace {

bool ReadBool(const std::string& value, bool& out) {
  if (value != "true" && value != "false") return false;
  out = value == "true";
  return true;
}

// One "key=value" line into settings; false when the key is unknown or the value is not one of it.
bool ReadLine(const std::string& line, TSettings& settings) {
  const std::size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  const std::string key = line.substr(0, equals);
  const std::string value = line.substr(equals + 1);
  if (key == "fullscreen") return ReadBool(value, settings.FullScreen);
  if (key == "mute") return ReadBool(value, settings.Mute);
  if (key != "scale") return false;
  std::istringstream number(value);
  int scale = -1;
  // Trailing text is refused because eof stays false: "2x" reads 2 and then fails. A negative
  // scale or one above kLargestScale is refused too.
  if (!(number >> scale) || !number.eof() || scale < 0 || scale > kLargestScale) return false;
  settings.Scale = scale;
  return true;
}

std::string Text(const TSettings& settings) {
  auto flag = [](bool value) { return value ? "true" : "false"; };
  return std::string("# Nevira. settings: written by the game when they change.\n") +
         "fullscreen=" + flag(settings.FullScreen) + "\n" + "scale=" + std::to_string(settings.Scale) + "\n" +
         "mute=" + flag(settings.Mute) + "\n";
}

// The whole text on the disk, not only in a buffer, before the rename makes it the settings.
bool WriteDurably(const fs::path& path, const std::string& text) {
  FILE* out = fopen(path.c_str(), "wb");
  if (out == nullptr) return false;
  bool written = fwrite(text.data(), 1, text.size(), out) == text.size() && fflush(out) == 0 && fsync(fileno(out)) == 0;
  // fclose runs even when an earlier step failed, so the handle is released either way.
  written = fclose(out) == 0 && written;
  return written;
}

}  // namespace

fs::path SettingsFile() {
  const char* config = getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is to be ignored, as the base directory rules say.
  if (config != nullptr && config[0] == '/') return fs::path(config) / "nevira" / "settings.ini";
  const char* home = getenv("HOME");
  if (home != nullptr && home[0] != '\0') return fs::path(home) / ".config" / "nevira" / "settings.ini";
  return {};
}

TSettings LoadSettings(const fs::path& file, std::string& warning) {
  warning.clear();
  std::error_code code;
  // An error from exists is treated as absence, so the defaults come back without a warning.
  if (file.empty() || !fs::exists(file, code)) return {};
  std::ifstream in(file);
  if (!in) {
    warning = "cannot read the settings in " + file.string() + "; using the defaults";
    return {};
  }
  TSettings settings;
  std::string line;
  // number counts every line, blank and comment lines included, so the warning names the file's
  // own line.
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (!ReadLine(line, settings)) {
      warning = "line " + std::to_string(number) + " of " + file.string() + " is not a setting (\"" + line +
                "\"); using the defaults";
      return {};
    }
  }
  return settings;
}

bool SaveSettings(const fs::path& file, const TSettings& settings, std::string& error) {
  std::error_code code;
  fs::create_directories(file.parent_path(), code);
  const fs::path pending = file.string() + ".new";
  // The rename follows only a fully synced write, so the old file is replaced whole or not at all;
  // on failure the leftover ".new" file is removed.
  if (!WriteDurably(pending, Text(settings)) || rename(pending.c_str(), file.c_str()) != 0) {
    fs::remove(pending, code);
    error = "cannot write the settings to " + file.string();
    return false;
  }
  return true;
}
