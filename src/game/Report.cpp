/*
 * Builds one report line from the title, the score, the stage name, the step and the eight hand
 * captions, and writes it as the whole content of the report file.
 */
#include "game/Report.h"

#include "engine/DrelFileAccess.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "game/Stages.h"
#include "platform/SjisLiteral.h"

namespace {

const std::string kReportFile = "レポート.txt"_sj;

}  // namespace

std::string ReportLine(const std::string& title) {
  std::string line = "【Nevira.report】"_sj + title + " スコア"_sj + std::to_string(Score()) + "点"_sj + "／"_sj +
                     StageName(GameState.Stage) + "／"_sj + std::to_string(GameState.Step) + "歩"_sj + "／"_sj;
  for (const TCard& card : GameState.Hand) line += IsSet(card.Exists) ? std::string(card.Caption.view()) : "[　]"_sj;
  return line;
}

void WriteReport(const std::string& title) {
  std::string result;
  // The first call replaces the file and the second appends the line break, so the file holds just
  // this one line.
  TDrelFileAccess::OutText(kReportFile, ReportLine(title), false, result);
  TDrelFileAccess::OutText(kReportFile, "\r\n", true, result);
}
