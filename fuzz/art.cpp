// An art file as the game reads it: parsed alone and as a library of one symbol, then
// every graphic hit-tested, which rasterises its mask. A fault is fine; a crash, a hang,
// a sanitizer report or a fault without its file and line is not.
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>

#include "Scratch.h"
#include "fr/ArtCheck.h"
#include "fr/Assets.h"

namespace {

const fr::test::TempFolder scratch;

void mustName(const fr::ArtFault& f, const char* file) {
    if (f.file.filename() == file && f.line >= 0 && !f.what.empty()) return;
    std::fprintf(stderr, "a fault that does not name its file: %s\n", f.message().c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<fr::ArtFault> faults;
    auto symbol = fr::ArtLibrary::parse("fuzz.svg", text, faults);
    for (auto& f : faults) mustName(f, "fuzz.svg");
    if (!symbol) return 0;
    for (auto& g : symbol->graphics) {
        g.hit(g.bounds.centre());
        g.hit({g.bounds.x, g.bounds.y});
    }
    // As a library: instances of itself, data-class names.
    fr::fuzz::clear(scratch);
    std::ofstream(scratch.path() / "fuzz.svg", std::ios::binary) << text;
    fr::Assets::setRoots({scratch.path()});
    fr::ArtLibrary art({"fuzz.svg"});
    for (auto& f : art.faults()) mustName(f, "fuzz.svg");
    for (auto& f : fr::checkClasses(art)) (void)f;
    return 0;
}
