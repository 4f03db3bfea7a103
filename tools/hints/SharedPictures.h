#pragma once
// Most hint pictures have no words in them, so both languages' replays make the same
// picture: such a picture is kept once, in the hints folder itself, for both.
#include <filesystem>

namespace fr::hints {

// Moves each step's picture of the level whose pixels are the same in English and in
// Chinese to the shared name and removes both language copies; the ones that differ
// stay in their language folders. Returns how many are shared; throws when a picture
// cannot be read.
int shareSamePictures(const std::filesystem::path& folder, int levelIndex);

}  // namespace fr::hints
