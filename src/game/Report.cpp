#include "game/Report.h"

#include "engine/DrelFileAccess.h"
#include "game/GameState.h"
#include "game/Player.h"
#include "game/Stages.h"

namespace {

const std::string kReportFile = "レポート.txt";

}  // namespace

std::string ReportLine(const std::string& title) {
  std::string line = "【Nevira.report】" + title + " スコア" + std::to_string(Score()) + "点" + "／" +
                     StageName(GameState.Stage) + "／" + std::to_string(GameState.Step) + "歩" + "／";
  for (const TCard& card : GameState.Hand) line += IsSet(card.Exists) ? std::string(card.Caption.view()) : "[　]";
  return line;
}

void WriteReport(const std::string& title) {
  std::string result;
  TDrelFileAccess::OutText(kReportFile, ReportLine(title), false, result);
  TDrelFileAccess::OutText(kReportFile, "\r\n", true, result);
}
