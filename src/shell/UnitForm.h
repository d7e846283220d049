// The game's one window, FormMain: built in a fixed order, it owns the paint box that fills its
// client area and hands the paint box's mouse events to the scenes' input handlers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/DrelForm.h"
#include "platform/PaintBox.h"

inline constexpr int kClientWidth = 600;
inline constexpr int kClientHeight = 450;

class TFormMain final : public TDrelForm {
 public:
  TFormMain();
  // The story, the pictures, then the window.
  ~TFormMain() override;

  // The construction after the base form: window, random seed (the clock's unless one is given),
  // frame clock, pictures, story, the tick and the title. False with a message for the player when
  // the game cannot start (no display, a missing font or picture).
  bool Create(std::optional<std::uint32_t> seed, std::string& error);

  PaintBox PaintBoxMain;

  // What a replay needs to start this game again: the seed and the clock's time when the tick began.
  std::uint32_t Seed() const { return seed_; }
  std::int32_t TickStart() const { return tickStart_; }

 private:
  std::uint32_t seed_ = 0;
  std::int32_t tickStart_ = 0;
  bool picturesBuilt_ = false;
  bool storyLoaded_ = false;
};

// The one main form while it exists.
extern TFormMain* FormMain;
