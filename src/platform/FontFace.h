// Which installed font stands in for each face name the game asks for, found through fontconfig.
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

// A font file as fontconfig names it: its path and the face's index inside it.
struct FontFile {
  std::string Path;
  int Index;
};

// Called once per face when it is first used: asks fontconfig for the face's family (with lang=ja) and
// checks that the family of the match is the one asked for. Without it: nullopt, and error names the
// family and the package to install.
std::optional<FontFile> FindFontFile(const FaceChoice& face, std::string& error);
