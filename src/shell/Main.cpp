// The game: builds the main form, then the frame clock runs the game until the window is closed.
// Every session is recorded as a replay in the working folder's "replays".
#include <iostream>
#include <string>

#include "engine/DrelTimer.h"
#include "platform/Window.h"
#include "shell/ReplayFolder.h"
#include "shell/ReplayRecorder.h"
#include "shell/UnitForm.h"

int main() {
  TFormMain form;
  std::string error;
  if (!form.Create(std::nullopt, error)) {
    ShowMessageBox("Nevira.", error);
    return 1;
  }
  if (!StartRecording(NextReplayPath(), HeaderForThisGame(form.Seed(), form.TickStart()), error))
    std::cerr << "nevira: " << error << "; the game goes on unrecorded\n";
  TDrelTimer::Run();
  StopRecording();
  return 0;
}
