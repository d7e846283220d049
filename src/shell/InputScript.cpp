/*
 * Reads script commands one line at a time on each clock pass and hands them to the window's mouse
 * handlers, at the position of the last move, so the game sees them as it would from a window.
 * Pump runs lines until one ends the pass. A wait or an at sets resumeAt_, and later passes return
 * at once until the clock reaches it. Presses, releases and double clicks go through Watched so
 * that a watcher sees each one. A check compares the game with a recorded checkpoint, and a
 * mismatch stops the game as a drift rather than a failure.
 */
#include "shell/InputScript.h"

#include <sstream>
#include <utility>

#include "engine/DrelBmp.h"
#include "engine/ShiftJis.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "game/StateJson.h"
#include "platform/Audio.h"
#include "platform/BmpWriter.h"
#include "platform/Clock.h"
#include "platform/RecordingAudio.h"
#include "platform/Window.h"
#include "shell/Checkpoint.h"
#include "view/BoardState.h"
#include "view/UnitPaint.h"

namespace {

// The title is tested first, so a game flagged both in the title and in the story reports "title".
const char* SceneName() {
  if (InTitle) return "title";
  if (InStory) return "story";
  return "main";
}

const char* JsonBool(bool value) { return value ? "true" : "false"; }

// "down", "rdown", "mdown" (or the same with "up"): the button; any other word: none.
std::optional<TMouseButton> ButtonOf(const std::string& command, const std::string& action) {
  // With action "down": "down" gives Left, "rdown" Right and "mdown" Middle, while "dblclick"
  // matches neither action and reaches its own branch.
  if (command == action) return TMouseButton::Left;
  if (command == "r" + action) return TMouseButton::Right;
  if (command == "m" + action) return TMouseButton::Middle;
  return std::nullopt;
}

}  // namespace

TInputScript::TInputScript(std::istream& in, std::ostream& out, std::ostream& err,
                           std::function<void(std::int32_t)> skipTo)
    : in_(in), out_(out), err_(err), skipTo_(std::move(skipTo)) {}

void TInputScript::Pump() {
  // A failed script reads no more lines, and while a wait or an at is pending the pass leaves the
  // input untouched.
  if (Failed() || NowMs() < resumeAt_) return;
  std::string line;
  while (std::getline(in_, line)) {
    // Blank lines and comment lines are counted too, so a failure names the line as it stands in
    // the script.
    ++lineNumber_;
    if (!Execute(line)) return;
  }
  // Only reached when every line returned true, so the end of the input closes the game just as a
  // close command would.
  RequestTerminate();
}

bool TInputScript::Fail(const std::string& what) {
  // Pump tests Failed before it reads, so the first failure is the one kept.
  failure_ = "line " + std::to_string(lineNumber_) + ": " + what;
  RequestTerminate();
  return false;
}

void TInputScript::Watched(const std::function<void()>& event, bool doubleClick) {
  // BeforeEvent and AfterEvent bracket the single handler call, so what the watcher sees between
  // them is that event's effect alone.
  if (watcher_ != nullptr) watcher_->BeforeEvent();
  event();
  if (watcher_ != nullptr) watcher_->AfterEvent(doubleClick);
}

bool TInputScript::Execute(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  // A word read by >> is never empty, so command[0] exists.
  if (!(words >> command) || command[0] == '#') return true;  // blank lines and comments
  const TWindowHandlers& window = WindowHandlers();
  // False when the next word is missing or is not an integer.
  auto number = [&](int& value) { return static_cast<bool>(words >> value); };

  if (command == "move") {
    int x = 0, y = 0;
    if (!number(x) || !number(y)) return Fail("move needs X and Y");
    // The position is kept even with no handler set, because later presses and releases land
    // there.
    mouseX_ = x;
    mouseY_ = y;
    if (window.MouseMove) window.MouseMove(x, y);
  } else if (const auto button = ButtonOf(command, "down")) {
    Watched([&] {
      if (window.MouseDown) window.MouseDown(*button, mouseX_, mouseY_);
    });
  } else if (const auto released = ButtonOf(command, "up")) {
    Watched([&] {
      if (window.MouseUp) window.MouseUp(*released, mouseX_, mouseY_);
    });
  } else if (command == "dblclick") {
    Watched(
        [&] {
          // The true passed below tells the watcher that this event was a double click.
          if (window.DblClick) window.DblClick(mouseX_, mouseY_);
        },
        true);
  } else if (command == "close") {
    RequestTerminate();
    return false;
  } else if (command == "wait") {
    int ms = 0;
    if (!number(ms) || ms < 0) return Fail("wait needs a number of milliseconds");
    // Even "wait 0" ends this pass; the next pass finds NowMs() not below resumeAt_ and reads on.
    resumeAt_ = NowMs() + ms;
    return false;
  } else if (command == "at") {
    int time = 0;
    // The time is absolute: at 500 ms, "at 520" ends the pass and reading resumes on the pass at
    // 520, while "at 500" reads on in this same pass.
    if (!number(time) || time < NowMs()) return Fail("at needs a time not yet past");
    resumeAt_ = time;
    return time == NowMs();
  } else if (command == "jump") {
    int time = 0;
    if (!number(time) || time < NowMs()) return Fail("jump needs a time not yet past");
    // No pass runs on the way: a tick that falls due meanwhile runs late, after the lines that follow.
    skipTo_(time);
    // Reading goes on in this pass after a jump; resumeAt_ only holds back passes that come before
    // the jumped-to time.
    resumeAt_ = time;
  } else if (command == "check") {
    std::string rest;
    // The rest of the line after "check", leading space included, goes whole to ParseCheckpoint.
    std::getline(words, rest);
    const auto recorded = ParseCheckpoint(rest);
    if (!recorded) return Fail("a damaged checkpoint");
    const std::string difference = CheckpointDifference(recorded->Checkpoint, TakeCheckpoint());
    if (!difference.empty()) {
      drift_ = "the game drifted at the checkpoint after event " + std::to_string(recorded->Events) + " (line " +
               std::to_string(lineNumber_) + "): " + difference;
      RequestTerminate();
      return false;
    }
    ++checkpointsHeld_;
  } else if (command == "state") {
    PrintState();
  } else if (command == "log") {
    PrintLog();
  } else if (command == "story") {
    PrintStory();
  } else if (command == "sounds") {
    PrintSounds();
  } else if (command == "shot") {
    std::string fileName;
    if (!(words >> fileName)) return Fail("shot needs a file name");
    Shot(fileName);
  } else {
    return Fail("unknown command \"" + command + "\"");
  }
  return true;
}

void TInputScript::PrintState() {
  // The extra fields are spliced into the object's text, so the output stays one object.
  std::string json = StateJson(GameState);
  json.pop_back();  // the closing brace: the unsaved flags and the scene join the object
  json += ",\"InBattle\":";
  json += JsonBool(InBattle);
  json += ",\"Dead\":";
  json += JsonBool(Dead);
  json += ",\"Cleared\":";
  json += JsonBool(Cleared);
  json += ",\"Scene\":\"";
  json += SceneName();
  json += "\"}";
  out_ << json << '\n' << std::flush;
}

void TInputScript::PrintLog() {
  // Messages are held as CP932 text, and each one is printed as UTF-8 on its own line.
  for (int i = 0; i < MessageCount; ++i) out_ << Cp932ToUtf8Lenient(MessageLines[static_cast<std::size_t>(i)]) << '\n';
  out_ << std::flush;
}

void TInputScript::PrintStory() {
  for (int i = 0; i < StoryLineCount; ++i) out_ << Cp932ToUtf8Lenient(StoryLines[static_cast<std::size_t>(i)]) << '\n';
  out_ << std::flush;
}

void TInputScript::PrintSounds() {
  // Only a recording output knows what was played; a window plays its sounds for real.
  const auto* recording = dynamic_cast<const RecordingAudio*>(&CurrentAudioOutput());
  if (recording == nullptr) return;
  const auto& played = recording->Played();
  // soundsReported_ remembers how many were printed, so each sounds command prints only the sounds
  // played since the previous one.
  for (; soundsReported_ < played.size(); ++soundsReported_) out_ << Cp932ToUtf8Lenient(played[soundsReported_]) << '\n';
  out_ << std::flush;
}

void TInputScript::Shot(const std::string& fileName) {
  std::string error;
  // A screenshot that cannot be written is reported on err_ and does not stop the script.
  if (!WriteBmp24(fileName, BackBuffer().Surface(), error)) err_ << "nevira-headless: " << error << '\n';
}
