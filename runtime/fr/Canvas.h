#pragma once
// Draws a display list through an SDL renderer: a window's or an offscreen surface's.
// Static graphics and texts are rasterised once per display scale and cached.
#include <cstdint>
#include <filesystem>
#include <unordered_map>

#include <SDL.h>

#include "fr/DisplayObject.h"

namespace fr {

class Canvas {
public:
    // Draws into the renderer's whole output.
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Clears and draws the list with exact-fit scaling (the stage stretched to the whole
    // output). Items beneath an opaque graphic covering the whole output are skipped.
    void draw(const DrawList& list);
    // How many items the last draw drew and skipped.
    int drawn() const { return drawn_; }
    int skipped() const { return skipped_; }

    // A number that changes whenever what the list shows changes.
    static std::uint64_t signature(const DrawList& list);

    // The render device was lost, and every texture with it: each is made again when
    // next drawn.
    void dropTextures();
    int textures() const { return int(graphics_.size() + texts_.size() + pictures_.size()); }

    // The output as it is now; the caller frees it.
    SDL_Surface* read() const;
    bool shot(const std::filesystem::path& file) const;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        SDL_Rect opaque{};  // the wholly opaque part, in texels
        std::uint64_t look = 0;  // for texts: what was rendered
        long used = 0;
    };
    Texture* graphic(const Graphic& g);
    Texture* text(const TextField& t);
    Texture* picture(const Picture& p);
    void put(const Texture& t, const Matrix& texelToScreen, double alpha, bool cover);
    void evict();

    SDL_Renderer* renderer_;
    int w_ = 0, h_ = 0;
    double sx_ = 1, sy_ = 1;
    long draws_ = 0;
    int drawn_ = 0, skipped_ = 0;
    std::unordered_map<std::uint64_t, Texture> graphics_, texts_, pictures_;
};

}  // namespace fr
