// launcher-icon ART OUT: the launcher icon's pictures, drawn from an inventory icon of the
// game's art (drawn on 64 units, centred on its origin) at every screen density the
// package has:
//   mipmap-*/ic_launcher_foreground.png  the adaptive icon's foreground, 108 dp, the art
//                                        within the 66 dp circle no launcher's mask cuts
//   mipmap-*/ic_launcher.png             the icon before Android 8, 48 dp: the art on a
//                                        rounded square of the slot's brown
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr double kForegroundDp = 108, kForegroundArtDp = 66;
constexpr double kLegacyDp = 48, kLegacyArtDp = 38, kLegacySquareDp = 44, kLegacyCornerDp = 7;
const SDL_Color kSlot{0x6b, 0x4c, 0x36, 0xff};

struct Density {
    const char* folder;
    double scale;
};
constexpr Density kDensities[] = {
    {"mipmap-mdpi", 1}, {"mipmap-hdpi", 1.5}, {"mipmap-xhdpi", 2}, {"mipmap-xxhdpi", 3}, {"mipmap-xxxhdpi", 4}};

SDL_Surface* blank(int size) { return SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32); }

// The art rasterised size x size and laid centred on the picture.
bool drawArt(const std::string& art, SDL_Surface* on, int size) {
    SDL_RWops* file = SDL_RWFromFile(art.c_str(), "rb");
    if (!file) return false;
    SDL_Surface* raster = IMG_LoadSizedSVG_RW(file, size, size);
    SDL_RWclose(file);
    if (!raster) return false;
    SDL_Rect at{(on->w - size) / 2, (on->h - size) / 2, size, size};
    SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_BLEND);
    const bool ok = SDL_BlitSurface(raster, nullptr, on, &at) == 0;
    SDL_FreeSurface(raster);
    return ok;
}

// A rounded square of the slot's brown, its edge smoothed by sampling each pixel 4 x 4.
void drawSquare(SDL_Surface* on, double side, double corner) {
    const double from = (on->w - side) / 2, to = from + side;
    auto inside = [&](double x, double y) {
        const double cx = std::clamp(x, from + corner, to - corner), cy = std::clamp(y, from + corner, to - corner);
        return x >= from && x <= to && y >= from && y <= to && (x - cx) * (x - cx) + (y - cy) * (y - cy) <= corner * corner;
    };
    auto* pixels = static_cast<Uint32*>(on->pixels);
    for (int y = 0; y < on->h; ++y) {
        for (int x = 0; x < on->w; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
            pixels[y * (on->pitch / 4) + x] = SDL_MapRGBA(on->format, kSlot.r, kSlot.g, kSlot.b, Uint8(hits * 255 / 16));
        }
    }
}

bool save(SDL_Surface* picture, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const bool ok = IMG_SavePNG(picture, file.string().c_str()) == 0;
    if (!ok) std::fprintf(stderr, "launcher-icon: cannot write %s: %s\n", file.string().c_str(), IMG_GetError());
    SDL_FreeSurface(picture);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: launcher-icon ART.svg OUT\n");
        return 2;
    }
    const std::string art = argv[1];
    const std::filesystem::path out = argv[2];
    for (const Density& d : kDensities) {
        const auto px = [&](double dp) { return int(dp * d.scale + 0.5); };
        SDL_Surface* foreground = blank(px(kForegroundDp));
        SDL_Surface* legacy = blank(px(kLegacyDp));
        if (!foreground || !legacy) return 1;
        SDL_FillRect(foreground, nullptr, 0);
        drawSquare(legacy, kLegacySquareDp * d.scale, kLegacyCornerDp * d.scale);
        if (!drawArt(art, foreground, px(kForegroundArtDp)) || !drawArt(art, legacy, px(kLegacyArtDp))) {
            std::fprintf(stderr, "launcher-icon: %s cannot be drawn: %s\n", art.c_str(), IMG_GetError());
            return 1;
        }
        if (!save(foreground, out / d.folder / "ic_launcher_foreground.png") ||
            !save(legacy, out / d.folder / "ic_launcher.png"))
            return 1;
    }
    return 0;
}
