/*
 * Round-trips the replay text formats. CheckpointLine writes "check", the event count, the digest
 * and the key=value fields in a fixed order, and ParseCheckpoint reads the text after the "check "
 * word back. CheckpointDifference returns an empty string when the two checkpoints match. Damaged
 * lines must be refused. The header test writes ReplayHeaderText, appends a following line, and
 * checks that ReadReplayHeader restores the seed, clock, story and binary save while leaving the
 * stream at that line.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "shell/Checkpoint.h"
#include "shell/ReplayHeader.h"

namespace {

TEST(ReplayFormatTest, ACheckpointLineReadsBackAsWritten) {
  // An hp of -2 shows that negative values survive the round trip.
  const TCheckpoint written{"0123456789abcdef", 120, 3, -2, 7, "story"};
  const std::string line = CheckpointLine(400, written);
  EXPECT_EQ("check 400 0123456789abcdef step=120 stage=3 hp=-2 money=7 scene=story", line);
  // substr(6) drops the six characters of "check ", which ParseCheckpoint does not expect.
  const auto read = ParseCheckpoint(line.substr(6));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(400, read->Events);
  EXPECT_EQ("", CheckpointDifference(written, read->Checkpoint));
}

TEST(ReplayFormatTest, DamagedCheckpointsAreRefused) {
  // The inputs refused are an empty line, an event count alone, a 4-character digest, a
  // non-numeric step, step and stage swapped, and one extra trailing word.
  for (const char* words : {"", "400", "400 0123 step=1 stage=0 hp=1 money=0 scene=main",
                            "400 0123456789abcdef step=x stage=0 hp=1 money=0 scene=main",
                            "400 0123456789abcdef stage=0 step=1 hp=1 money=0 scene=main",
                            "400 0123456789abcdef step=1 stage=0 hp=1 money=0 scene=main more"})
    EXPECT_FALSE(ParseCheckpoint(words).has_value()) << words;
}

// When only the digest differs, it is reported. Once step and scene differ as well, those two are
// named in field order and the digest is left out.
TEST(ReplayFormatTest, TheDifferenceNamesTheReadableValuesFirstAndTheDigestOnlyWithout) {
  const TCheckpoint recorded{"0123456789abcdef", 120, 3, 5, 0, "main"};
  TCheckpoint replayed = recorded;
  replayed.Digest = "fedcba9876543210";
  EXPECT_EQ("state digest 0123456789abcdef, replayed fedcba9876543210", CheckpointDifference(recorded, replayed));
  replayed.Step = 121;
  replayed.Scene = "story";
  EXPECT_EQ("step 120, replayed 121, scene main, replayed story", CheckpointDifference(recorded, replayed));
}

TEST(ReplayFormatTest, AHeaderReadsBackWithItsSave) {
  TReplayHeader header;
  header.Version = "0.1";
  header.Seed = 4294967295u;
  header.Clock = 35;
  header.Story = "457432e84a3d625a";
  // The explicit length 4 keeps the leading NUL; the bytes 0x00, 0x01, 0xfe and 0xff must survive
  // the text header.
  header.Save = std::string("\x00\x01\xfe\xff", 4);
  std::istringstream in(ReplayHeaderText(header) + "at 100\n");
  std::string error;
  const auto read = ReadReplayHeader(in, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(header.Seed, read->Seed);
  EXPECT_EQ(header.Clock, read->Clock);
  EXPECT_EQ(header.Story, read->Story);
  EXPECT_EQ(header.Save, read->Save);
  std::string next;
  std::getline(in, next);
  EXPECT_EQ("at 100", next) << "the stream stands after the header";
}

}  // namespace
