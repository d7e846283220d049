#include "UnopenedDoor.h"

#include "game/StageLists.h"

// A stage advance leaves a door behind when the player leapt over steps or left from a door's
// step.
bool LeftADoorUnopened(const TGameState& before, const TGameState& after) {
  if (after.Stage <= before.Stage) return false;
  const bool leapt = after.Step > before.Step + 1;
  const TCard& underfoot = before.Current;
  return leapt || (IsSet(underfoot.Exists) && underfoot.Name.view() == kDoorCard);
}
