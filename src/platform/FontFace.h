// Which installed font stands in for each face name the game asks for. The desktop finds the font
// files through fontconfig; the browser build has them at fixed paths in its preloaded data.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// One face of the game: its Shift-JIS name, the family that draws it and the Debian package that has it.
struct FaceChoice {
  std::string_view GameName;
  const char* Family;
  const char* Package;
  bool FixedPitch;  // every single-byte character half an em wide, every double-byte one a full em
};

// Called by the font cache: the faces the game knows, in a fixed order (the first is the default).
std::span<const FaceChoice> GameFaces();

// Called by the font cache for a face name: the index of its entry in GameFaces(); names the table does not
// know take the default face.
std::size_t ChooseFace(std::string_view gameName);

// A font file: its path and the face's index inside it.
struct FontFile {
  std::string Path;
  int Index;
};

// Called once per face when it is first used: the file of the face's family. On the desktop, fontconfig
// is asked for the family (with lang=ja) and the family of the match must be the one asked for.
// Without it: nullopt, and error names the family and the package to install (or, in the browser,
// that the build does not carry it).
std::optional<FontFile> FindFontFile(const FaceChoice& face, std::string& error);
