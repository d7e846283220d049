// The report of the run: one line in "レポート.txt", rewritten after every save and at the gate.
#pragma once

#include <string>

// The title ("", "【クリア】" or "【クリアージュ】"), the score, the stage, the step and the hand.
// Failures to write are silent.
void WriteReport(const std::string& title);
// The line itself, without its line break.
std::string ReportLine(const std::string& title);
