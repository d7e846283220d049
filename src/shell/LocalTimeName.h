// A name for a file made now, from the local time ("2026-12-13_091500"): replays and screenshots
// sort as they were made.
#pragma once

#include <string>

std::string LocalTimeName();
