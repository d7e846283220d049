// The game: builds the main form, then the frame clock runs the game until the window is closed.
#include <string>

#include "engine/DrelTimer.h"
#include "platform/Window.h"
#include "shell/UnitForm.h"

int main() {
  TFormMain form;
  std::string error;
  if (!form.Create(std::nullopt, error)) {
    ShowMessageBox("Nevira.", error);
    return 1;
  }
  TDrelTimer::Run();
  return 0;
}
