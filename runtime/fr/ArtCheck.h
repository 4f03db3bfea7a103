#pragma once
// The art checker: every fault of the art, with its file and line.
#include <filesystem>
#include <vector>

#include "fr/Art.h"

namespace fr {

// Reads every file below the folder and holds it to the format and to the code: XML
// errors, duplicate ids, unknown data-symbol or data-class, bad frame numbers,
// references outside the art, and the instance names registered classes look up.
std::vector<ArtFault> checkArt(const std::filesystem::path& folder);

}  // namespace fr
