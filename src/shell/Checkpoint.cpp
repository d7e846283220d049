/*
 * Builds, prints, parses and compares replay checkpoints. TakeCheckpoint hashes GameState, five
 * flags, the message log and the random generator's position into one digest, and pairs it with
 * readable values. CheckpointLine writes that as text, ParseCheckpoint reads the words back, and
 * CheckpointDifference names the fields that disagree, putting readable ones before the digest.
 */
#include "shell/Checkpoint.h"

#include <sstream>

#include "engine/Digest.h"
#include "engine/Random.h"
#include "game/GameState.h"
#include "game/MessageLog.h"
#include "view/BoardState.h"

namespace {

// The title wins over the story: with both flags set, the scene reads "title".
const char* SceneName() {
  if (InTitle) return "title";
  if (InStory) return "story";
  return "main";
}

std::string StateDigest() {
  TDigest digest;
  // The object's raw bytes go in, so every field of GameState counts toward the digest.
  digest.Add(std::span(reinterpret_cast<const std::uint8_t*>(&GameState), sizeof GameState));
  for (bool flag : {InBattle, Dead, Cleared, InTitle, InStory}) digest.Add(std::uint64_t{flag});
  // The count goes in first, so logs with different numbers of lines hash apart even when their
  // joined text matches.
  digest.Add(static_cast<std::uint64_t>(MessageCount));
  for (int i = 0; i < MessageCount; ++i) {
    digest.Add(MessageLines[static_cast<std::size_t>(i)]);
    digest.Add(std::uint64_t{0});  // so that lines cannot run into each other
  }
  digest.Add(ProgramRandom.Position());
  return digest.Hex();
}

}  // namespace

TCheckpoint TakeCheckpoint() {
  const TCharacter& player = GameState.Player;
  return {StateDigest(), GameState.Step, GameState.Stage, player.HP, player.Boost.Money, SceneName()};
}

std::string CheckpointLine(int events, const TCheckpoint& checkpoint) {
  std::ostringstream line;
  line << "check " << events << ' ' << checkpoint.Digest << " step=" << checkpoint.Step
       << " stage=" << checkpoint.Stage << " hp=" << checkpoint.HP << " money=" << checkpoint.Money
       << " scene=" << checkpoint.Scene;
  return line.str();
}

std::optional<TRecordedCheckpoint> ParseCheckpoint(const std::string& words) {
  std::istringstream in(words);
  TRecordedCheckpoint recorded;
  TCheckpoint& c = recorded.Checkpoint;
  std::string step, stage, hp, money, scene;
  // Expects seven words: events, the digest, then five key=value fields in a fixed order; any
  // field that is missing fails the read.
  if (!(in >> recorded.Events >> c.Digest >> step >> stage >> hp >> money >> scene)) return std::nullopt;
  std::string rest;
  // An eighth word, or a digest whose length is not sixteen characters, rejects the line.
  if (in >> rest || c.Digest.size() != 16) return std::nullopt;
  auto value = [](const std::string& field, const std::string& key, std::int32_t& out) {
    if (!field.starts_with(key + "=")) return false;
    std::istringstream number(field.substr(key.size() + 1));
    // eof demands that the whole rest be the number: "hp=12" gives 12, while "hp=12x" and "hp="
    // both fail.
    return static_cast<bool>(number >> out) && number.eof();
  };
  if (!value(step, "step", c.Step) || !value(stage, "stage", c.Stage) || !value(hp, "hp", c.HP) ||
      !value(money, "money", c.Money) || !scene.starts_with("scene="))
    return std::nullopt;
  // The scene is kept exactly as written after "scene=", even when it is empty.
  c.Scene = scene.substr(6);
  return recorded;
}

std::string CheckpointDifference(const TCheckpoint& recorded, const TCheckpoint& replayed) {
  std::string difference;
  // Recorded hp 30 against replayed 28 adds "hp 30, replayed 28"; several mismatches are joined by
  // ", ".
  auto compare = [&](const char* what, const std::string& a, const std::string& b) {
    if (a == b) return;
    if (!difference.empty()) difference += ", ";
    difference += std::string(what) + " " + a + ", replayed " + b;
  };
  compare("step", std::to_string(recorded.Step), std::to_string(replayed.Step));
  compare("stage", std::to_string(recorded.Stage), std::to_string(replayed.Stage));
  compare("hp", std::to_string(recorded.HP), std::to_string(replayed.HP));
  compare("money", std::to_string(recorded.Money), std::to_string(replayed.Money));
  compare("scene", recorded.Scene, replayed.Scene);
  // The readable values agree but something else differs: a card, the log, the random draws.
  if (difference.empty()) compare("state digest", recorded.Digest, replayed.Digest);
  return difference;
}
