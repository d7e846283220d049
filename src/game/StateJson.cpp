/*
 * Writes the game state as JSON by hand. TJsonObject writes an object's braces over its lifetime
 * and puts commas between keys. Each Append function writes its value straight into the string
 * returned by Key, so the nesting follows the calls. Texts are converted from Shift-JIS before
 * escaping, numbers go through std::to_string, and flags become true or false.
 */
#include "game/StateJson.h"

#include <cstdio>
#include <string_view>

#include "engine/ShiftJis.h"

namespace {

// Writes "key": value pairs, separating them with commas.
class TJsonObject {
 public:
  explicit TJsonObject(std::string& out) : out_(out) { out_ += '{'; }
  // The closing brace is written when the object leaves scope, so every value of an object must be
  // appended before its scope ends.
  ~TJsonObject() { out_ += '}'; }
  TJsonObject(const TJsonObject&) = delete;
  TJsonObject& operator=(const TJsonObject&) = delete;

  // Returns the output string itself so the caller appends the value right after the colon. Every
  // key but the first is preceded by a comma.
  std::string& Key(std::string_view key) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += '"';
    out_ += key;
    out_ += "\":";
    return out_;
  }

 private:
  std::string& out_;
  bool first_ = true;
};

void AppendString(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Game text is Shift-JIS; bytes that are no character (stale or cut text) show as "?".
void AppendText(std::string& out, std::string_view sjis) { AppendString(out, Cp932ToUtf8Lenient(sjis)); }

void AppendFlag(std::string& out, std::uint8_t flag) { out += IsSet(flag) ? "true" : "false"; }

void AppendStatBlock(std::string& out, const TStatBlock& block) {
  TJsonObject object(out);
  AppendText(object.Key("Job"), block.Job.view());
  object.Key("HPMax") += std::to_string(block.HPMax);
  object.Key("Attack") += std::to_string(block.Attack);
  object.Key("Defense") += std::to_string(block.Defense);
  object.Key("Speed") += std::to_string(block.Speed);
  object.Key("Money") += std::to_string(block.Money);
  object.Key("ExtraAttacks") += std::to_string(block.ExtraAttacks);
}

void AppendCharacter(std::string& out, const TCharacter& character) {
  TJsonObject object(out);
  AppendText(object.Key("Name"), character.Name.view());
  object.Key("HP") += std::to_string(character.HP);
  AppendStatBlock(object.Key("Base"), character.Base);
  AppendStatBlock(object.Key("Boost"), character.Boost);
  AppendFlag(object.Key("Destroy"), character.Destroy);
  AppendFlag(object.Key("Magic"), character.Magic);
}

void AppendCard(std::string& out, const TCard& card) {
  TJsonObject object(out);
  AppendFlag(object.Key("Exists"), card.Exists);
  AppendText(object.Key("Name"), card.Name.view());
  AppendText(object.Key("Caption"), card.Caption.view());
  object.Key("Level") += std::to_string(card.Level);
  object.Key("Price") += std::to_string(card.Price);
  AppendText(object.Key("Kind"), card.Kind.view());
  AppendText(object.Key("Text"), card.Text.view());
  AppendStatBlock(object.Key("Bonus"), card.Bonus);
  AppendCharacter(object.Key("Foe"), card.Foe);
  const TCardRect& rect = card.Rect;
  // The rectangle is written as an array of left, top, right and bottom rather than as an object.
  std::string& rectText = object.Key("Rect");
  const std::int32_t sides[] = {rect.Left, rect.Top, rect.Right, rect.Bottom};
  rectText += '[';
  for (std::size_t i = 0; i < 4; ++i) {
    if (i > 0) rectText += ',';
    rectText += std::to_string(sides[i]);
  }
  rectText += ']';
}

// Takes the array by reference so N is its own length, and every slot is written, whether it holds
// a card or not.
template <std::size_t N>
void AppendCards(std::string& out, const TCard (&cards)[N]) {
  out += '[';
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) out += ',';
    AppendCard(out, cards[i]);
  }
  out += ']';
}

}  // namespace

std::string StateJson(const TGameState& state) {
  std::string out;
  {
    TJsonObject object(out);
    AppendCharacter(object.Key("Player"), state.Player);
    AppendCards(object.Key("Hand"), state.Hand);
    AppendCards(object.Key("Road"), state.Road);
    AppendCard(object.Key("Current"), state.Current);
    object.Key("Stage") += std::to_string(state.Stage);
    object.Key("Step") += std::to_string(state.Step);
    object.Key("RoadEnd") += std::to_string(state.RoadEnd);
    AppendFlag(object.Key("Upgrade"), state.Upgrade);
  }
  return out;
}
