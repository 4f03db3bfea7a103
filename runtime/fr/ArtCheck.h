#pragma once
// The art checker: every fault of the art, with its file and line.
#include <string>
#include <vector>

#include "fr/Art.h"

namespace fr {

// Reads the listed art files (asset paths) and holds them to the format and to the code:
// XML errors, duplicate ids, unknown data-symbol or data-class, bad frame numbers,
// references outside the art, and the instance names registered classes look up.
std::vector<ArtFault> checkArt(const std::vector<std::string>& files);

}  // namespace fr
