/*
 * Renders a game state as indented text lines, a tool's view of a save. ReadableDump writes the
 * stage and counters, then the player, each hand card, each road card and the current card. Card
 * nests a Character and StatBlocks, and every text field goes through Quoted.
 */
#include "SaveDump.h"

#include <cstdio>
#include <string_view>

#include "engine/ShiftJis.h"
#include "game/Stages.h"

namespace {

// A text field in quotes as UTF-8; control bytes of stale or foreign text show as \xNN.
template <std::size_t N>
std::string Quoted(const ShortString<N>& text) {
  std::string quoted = "\"";
  // Bytes below 0x20, the quote and the backslash become \xNN: a newline shows as \x0a. Multi-byte
  // UTF-8 bytes are 0x80 or above and pass through as they are.
  for (const char c : Cp932ToUtf8Lenient(text.view())) {
    if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  // The length byte claims more than the field holds, so both numbers are shown: length 40 in a
  // 32-byte field adds " (length byte 40 exceeds 32)".
  if (text.Length > N) quoted += " (length byte " + std::to_string(text.Length) + " exceeds " + std::to_string(N) + ")";
  return quoted;
}

std::string Line(const std::string& indent, const std::string& text) { return indent + text + "\n"; }

// The labels passed in, "Base ", "Boost" and "Bonus", are all five characters wide, so their rows
// line up.
std::string StatBlock(const std::string& indent, const char* label, const TStatBlock& block) {
  return Line(indent, std::string(label) + " Job " + Quoted(block.Job) + " HPMax " + std::to_string(block.HPMax) +
                          " Attack " + std::to_string(block.Attack) + " Defense " + std::to_string(block.Defense) +
                          " Speed " + std::to_string(block.Speed) + " Money " + std::to_string(block.Money) +
                          " ExtraAttacks " + std::to_string(block.ExtraAttacks));
}

std::string Character(const std::string& indent, const TCharacter& character) {
  return Line(indent, "Name " + Quoted(character.Name) + " HP " + std::to_string(character.HP)) +
         StatBlock(indent, "Base ", character.Base) + StatBlock(indent, "Boost", character.Boost) +
         Line(indent, "Destroy " + std::to_string(character.Destroy) + " Magic " + std::to_string(character.Magic));
}

std::string Card(const std::string& title, const TCard& card) {
  const std::string indent = "  ";
  const TCardRect& rect = card.Rect;
  // An empty card still prints every field; the title marks them as stale, not as real values.
  return Line("", title + (IsSet(card.Exists) ? "" : " (empty: the fields below are stale)")) +
         Line(indent, "Exists " + std::to_string(card.Exists) + " Name " + Quoted(card.Name) + " Caption " +
                          Quoted(card.Caption) + " Level " + std::to_string(card.Level) + " Price " +
                          std::to_string(card.Price) + " Kind " + Quoted(card.Kind)) +
         Line(indent, "Text " + Quoted(card.Text)) + StatBlock(indent, "Bonus", card.Bonus) + Line(indent, "Foe") +
         Character(indent + "  ", card.Foe) +
         Line(indent, "Rect Left " + std::to_string(rect.Left) + " Top " + std::to_string(rect.Top) + " Right " +
                          std::to_string(rect.Right) + " Bottom " + std::to_string(rect.Bottom));
}

}  // namespace

std::string ReadableDump(const TGameState& state) {
  std::string dump =
      Line("", "Stage " + std::to_string(state.Stage) + " (" + StageName(state.Stage) + ")") +
      Line("", "Step " + std::to_string(state.Step)) + Line("", "RoadEnd " + std::to_string(state.RoadEnd)) +
      Line("", "Upgrade " + std::to_string(state.Upgrade)) + Line("", "Player") + Character("  ", state.Player);
  // Each hand card, then each road card, with its index in the title, e.g. "Hand[0]".
  for (int i = 0; i < kHandSize; ++i) dump += Card("Hand[" + std::to_string(i) + "]", state.Hand[i]);
  for (int i = 0; i < kRoadSize; ++i) dump += Card("Road[" + std::to_string(i) + "]", state.Road[i]);
  dump += Card("Current", state.Current);
  return dump;
}
