/*
 * Holds the caption and client size until CenterOnScreen opens the platform window, and closes
 * that window on destruction only if opening succeeded.
 */
#include "engine/DrelForm.h"

#include <utility>

#include "platform/Window.h"

TDrelForm::TDrelForm(std::string captionUtf8) : caption_(std::move(captionUtf8)) {}

TDrelForm::~TDrelForm() {
  if (open_) CloseGameWindow();
}

void TDrelForm::SetClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
}

bool TDrelForm::CenterOnScreen(std::string& error) {
  open_ = OpenGameWindow(caption_, clientWidth_, clientHeight_, error);
  return open_;
}
