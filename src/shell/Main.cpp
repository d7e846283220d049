// The game: reads the command line and the settings, builds the main form, then the frame clock runs
// the game until the window is closed. Every session is recorded as a replay.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/DrelTimer.h"
#include "engine/GameFiles.h"
#include "platform/Audio.h"
#include "platform/ClockStop.h"
#include "platform/SaveTransfer.h"
#include "platform/ScriptedClock.h"
#include "platform/Window.h"
#include "shell/CommandLine.h"
#include "shell/InputScript.h"
#include "shell/PlayerKeys.h"
#include "shell/ReplayFile.h"
#include "shell/ReplayFolder.h"
#include "shell/ReplayFolderScope.h"
#include "shell/ReplayRecorder.h"
#include "shell/SaveImport.h"
#include "shell/Settings.h"
#include "shell/UnitForm.h"

namespace fs = std::filesystem;

namespace {

// The data folder is named as the player gave it, before the home folder becomes the working one.
bool EnterFolders(const TCommandLine& line, std::string& error) {
  std::error_code code;
  if (line.DataFolder) SetDataFolder(fs::absolute(*line.DataFolder, code).string());
  if (!line.HomeFolder) return true;
  fs::create_directories(*line.HomeFolder, code);
  fs::current_path(*line.HomeFolder, code);
  if (code) error = "cannot use " + *line.HomeFolder + " as the home folder: " + code.message();
  return !code;
}

// Says how a replay shown in the window went, once its last line has played.
int ReplayOutcome(const TInputScript& script) {
  if (script.Failed() || script.Drifted()) {
    std::cerr << "nevira: " << (script.Failed() ? script.Failure() : script.Drift()) << '\n';
    return script.Failed() ? 2 : 3;
  }
  std::cout << "nevira: the replay held all " << script.CheckpointsHeld() << " checkpoints\n";
  return 0;
}

// Shows a recorded game in the window, on a virtual clock paced to the speed asked for; nothing is
// recorded. Exit status as the headless driver's: 3 when a checkpoint did not hold.
int ShowReplay(const TCommandLine& line) {
  std::string error;
  std::optional<TOpenedReplay> replay = OpenReplay(*line.Replay, error);
  if (!replay) {
    std::cerr << "nevira: " << error << '\n';
    return 2;
  }
  TReplayFolderScope folder(replay->Header.Save, error);
  if (!folder.Entered()) {
    std::cerr << "nevira: " << error << '\n';
    return 1;
  }
  TInputScript script(*replay->File, std::cout, std::cerr, SkipScriptedClockTo);
  UseScriptedClock([&script] { script.Pump(); }, line.Speed, replay->Header.Clock);
  TFormMain form;
  if (!form.Create(replay->Header.Seed, error)) {
    ShowMessageBox("Nevira.", error);
    return 1;
  }
  int status = 0;
  WhenClockStops([&script, &status] { status = ReplayOutcome(script); });
  TDrelTimer::Run();
  return status;
}

// The saved settings, with the command line's choices over them for this session.
TSettings SessionSettings(const TCommandLine& line, const fs::path& file) {
  std::string warning;
  TSettings settings = LoadSettings(file, warning);
  if (!warning.empty()) std::cerr << "nevira: " << warning << '\n';
  if (line.FullScreen) settings.FullScreen = *line.FullScreen;
  if (line.Scale) settings.Scale = *line.Scale;
  if (line.Mute) settings.Mute = true;
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  std::string error;
  const std::optional<TCommandLine> line = ParseCommandLine(words, error);
  if (!line) {
    std::cerr << "nevira: " << error << '\n';
    return 2;
  }
  if (line->Help) {
    std::cout << UsageText();
    return 0;
  }
  if (line->Version) {
    std::cout << "Nevira. " << NEVIRA_VERSION << '\n';
    return 0;
  }
  if (!EnterFolders(*line, error)) {
    std::cerr << "nevira: " << error << '\n';
    return 1;
  }
  const fs::path settingsFile = SettingsFile();
  const TSettings settings = SessionSettings(*line, settingsFile);
  SetWindowOptions({settings.Scale, settings.FullScreen});
  SetAudioMuted(settings.Mute);
  UsePlayerSettings(settings, settingsFile);
  SetSaveTransfer({ImportSave, SaveExportProblem});
  if (line->Replay) return ShowReplay(*line);

  TFormMain form;
  if (!form.Create(line->Seed, error)) {
    ShowMessageBox("Nevira.", error);
    return 1;
  }
  const std::string replay = line->Record ? *line->Record : NextReplayPath();
  if (!StartRecording(replay, HeaderForThisGame(form.Seed(), form.TickStart()), error))
    std::cerr << "nevira: " << error << "; the game goes on unrecorded\n";
  WhenClockStops(StopRecording);
  TDrelTimer::Run();
  return 0;
}
