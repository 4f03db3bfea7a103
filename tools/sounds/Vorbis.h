#pragma once
// Writing a sound as Ogg Vorbis: the music and the long effects ship that way.
#include <filesystem>

#include "Synth.h"

namespace fr::synth {

// Mono at the synthesiser's rate, at a quality from 0 (smallest) to 1; false when the
// file cannot be written.
bool writeOgg(const std::filesystem::path& path, const Samples& samples, float quality);

}  // namespace fr::synth
