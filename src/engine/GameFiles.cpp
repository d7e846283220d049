/*
 * Keeps the chosen data folder and puts it before native paths under dat/.
 */
#include "engine/GameFiles.h"

#include "engine/ShiftJis.h"

namespace {

std::string DataFolder;

}  // namespace

void SetDataFolder(const std::string& folderUtf8) { DataFolder = folderUtf8; }

std::string DatFolder() { return DataFolder.empty() ? "dat" : DataFolder + "/dat"; }

std::string GameFilePath(std::string_view gameName) {
  std::string path = NativePath(gameName);
  // Tested after NativePath, so "dat\pic.bmp" matches as "dat/pic.bmp".
  if (!DataFolder.empty() && path.starts_with("dat/")) path = DataFolder + "/" + path;
  return path;
}
