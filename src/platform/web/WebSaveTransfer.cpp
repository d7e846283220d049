// The page's import and export of the player's save: the page writes an offered file into the game
// folder and asks here whether it became the save; before a download it asks whether the save may
// go. The answers are the shell's (SetSaveTransfer), "" meaning yes.
#include <emscripten.h>

#include <string>

#include "platform/SaveTransfer.h"

namespace {

// The page reads the answer before it asks again.
const char* Answer(std::string text) {
  static std::string answer;
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* nevira_import_save(const char* path) {
  if (!SaveTransfer().Import) return Answer("this page cannot take saves");
  return Answer(SaveTransfer().Import(path));
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* nevira_save_export_problem() {
  if (!SaveTransfer().CheckExport) return Answer("this page cannot hand out saves");
  return Answer(SaveTransfer().CheckExport());
}
