/*
 * Compares the two languages' pictures of a level step by step and keeps one file where the
 * decoded pixels agree. Both pictures are decoded only for the comparison and freed before their
 * files are moved.
 */
#include "SharedPictures.h"

#include <cstring>
#include <stdexcept>

#include <SDL_image.h>

#include "fr/HintPicture.h"
#include "fr/TipsBoard.h"

namespace fr::hints {
namespace {

namespace fs = std::filesystem;

// A picture's pixels as RGBA, whatever palette each language's copy was cut with.
struct Pixels {
    SDL_Surface* s = nullptr;
    explicit Pixels(const fs::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
        if (!s) throw std::runtime_error("cannot read " + file.string() + ": " + SDL_GetError());
    }
    // The destructor frees s, so a copy would free the same surface twice.
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    ~Pixels() { SDL_FreeSurface(s); }

    bool operator==(const Pixels& other) const {
        if (s->w != other.s->w || s->h != other.s->h) return false;
        // Row by row, since pitch may exceed the w * 4 bytes of pixels and the padding may differ.
        for (int y = 0; y < s->h; ++y)
            if (std::memcmp(static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                            static_cast<const Uint8*>(other.s->pixels) + y * other.s->pitch, size_t(s->w) * 4) != 0)
                return false;
        return true;
    }
};

}  // namespace

int shareSamePictures(const fs::path& folder, int levelIndex) {
    int shared = 0;
    for (size_t m = 0; m < TipsBoard::steps(Language::English, levelIndex).size(); ++m) {
        const fs::path en = folder / HintPicture::path(Language::English, levelIndex, int(m));
        const fs::path zh = folder / HintPicture::path(Language::Chinese, levelIndex, int(m));
        // Existence is tested first because Pixels throws on a file it cannot load. A step already
        // shared has no language copies left, so a second call neither touches nor counts it.
        if (!fs::exists(en) || !fs::exists(zh) || !(Pixels(en) == Pixels(zh))) continue;
        fs::rename(zh, folder / HintPicture::sharedPath(levelIndex, int(m)));
        fs::remove(en);
        ++shared;
    }
    return shared;
}

}  // namespace fr::hints
