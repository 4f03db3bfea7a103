#pragma once
// Draws a display list through an SDL renderer: a window's or an offscreen surface's.
// Static graphics and texts are rasterised once per display scale and cached within a
// memory budget. The parts of the stage that are hidden now (a level's other scenes) are
// rasterised ahead on worker threads, so a screen shown the first time finds them ready.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "fr/DisplayObject.h"
#include "fr/PackedRows.h"
#include "fr/Workers.h"

namespace fr {

class Canvas {
public:
    // What the rasters made ahead, kept packed, may hold, and what the textures may hold,
    // in screens of the output: a phone's share for one app's pictures at any display
    // size. A level's every scene packs into a part of the first.
    static constexpr double kBudgetScreens = 6;
    static constexpr double kTextureScreens = 3;

    // Draws into the renderer's viewport, rasterising on `workers` threads (none: all
    // on the calling thread). A budget of 0 is the screens above; another is the bytes
    // that the packed rasters and the textures may each hold. The renderer may come
    // later (`useRenderer`): until then the canvas only rasterises.
    Canvas(SDL_Renderer* renderer, int workers, std::size_t budgetBytes = 0);
    // Before the renderer is made: the rasters of the list asked for at once, for an
    // output of w x h pixels, so the first frame finds them made.
    void prepareFirst(const DrawList& list, int w, int h);
    // The renderer drawn with from now on; rasters made in a format it does not take
    // are made again.
    void useRenderer(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // Clears the whole output and draws the list with exact-fit scaling (the stage stretched
    // to the renderer's viewport). Items beneath an opaque graphic covering it are skipped.
    // What `ahead` holds (the hidden parts of the stage) is rasterised ahead while the
    // budget allows, and its textures are the last to go.
    void draw(const DrawList& list, const DrawList& ahead = {});
    // Whether every raster the list shows is made; those that are not are hurried.
    bool ready(const DrawList& list);
    // A turn of the loop that draws nothing: rasters made ahead are counted at their
    // packed size and more are asked for while the budget allows, and one of them is made
    // into its texture while the texture budget allows.
    void prepare(const DrawList& ahead);
    std::size_t budget() const { return budget_; }
    // Whether rasters are being made, or textures are to be made ahead.
    bool busy() const;
    // After the next draw, drops every texture that draw neither shows nor holds ahead:
    // a level that has ended leaves nothing behind.
    void release() { release_ = true; }
    // The bytes of the cached textures and of the packed rasters.
    std::size_t heldBytes() const { return held_ + readyBytes_; }
    std::size_t textureBytes() const { return held_; }
    // Waits until the worker threads have nothing left to do.
    void settle() { workers_.drain(); }
    // How many items the last draw drew and skipped.
    int drawn() const { return drawn_; }
    int skipped() const { return skipped_; }
    // How many graphics the last draw found not rasterised ahead, and waited for.
    int waitedFor() const { return waitedFor_; }
    // How many textures of graphics the last draw made.
    int texturesMade() const { return made_; }

    // A number that changes whenever what the list shows changes.
    static std::uint64_t signature(const DrawList& list);

    // The render device was lost, and every texture with it: each is made again when
    // next drawn. Rasters being made ahead are dropped too.
    void dropTextures();
    int textures() const { return int(graphics_.size() + texts_.size() + pictures_.size()); }

    // The output as it is now; the caller frees it.
    SDL_Surface* read() const;
    bool shot(const std::filesystem::path& file, std::string* why = nullptr) const;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        SDL_Rect opaque{};  // the wholly opaque part, in texels
        SDL_Point offset{};  // where the inked part starts in the whole raster, in texels
        Box box;             // graphics: the part rasterised, in the clip's units
        std::uint64_t look = 0;  // for texts: what was rendered
        double across = 1, down = 1;  // for texts: the pixels a unit of the field took
        std::size_t bytes = 0;
        long used = 0;    // the last draw that showed it
        long wanted = 0;  // the last draw that held it ahead
        bool smooth = false;  // sampled smoothly however it is placed (hint pictures)
    };
    // A graphic's raster, being made or made: kept packed, it is made into a texture
    // again in a few milliseconds whenever the texture has gone.
    struct Raster {
        std::vector<Uint32> packed;  // every row of the raster, each packed on its own
        int rowWidth = 0;
        int w = 0, h = 0;  // the inked part; 0: nothing inked
        SDL_Rect opaque{};   // within the inked part
        SDL_Point offset{};  // where the inked part starts
        Box box;
        std::size_t bytes = 0;  // as estimated before it was made, then as packed
        bool measured = false;
        long used = 0;    // the last draw that showed it
        long wanted = 0;  // the last draw that held it ahead
        // Made on one thread, or a part of its rows a thread when a screen waits for it;
        // the parts are joined when all are done, and the jobs let go.
        std::vector<std::shared_ptr<Workers::Job>> jobs;
        std::vector<RowPacker> parts;
    };
    Texture* graphic(const Graphic& g, const Matrix& global);
    bool covers(const Box& have, const Graphic& g, const Matrix& global) const;
    Box rasterBox(const Graphic& g, const Matrix& global) const;
    // A text rastered at the pixels a unit of the field takes on the display, across and
    // down: its glyphs at the size they are shown.
    Texture* text(const TextField& t, double across, double down);
    Texture* picture(const Picture& p);
    Texture& keep(std::unordered_map<std::uint64_t, Texture>& cache, std::uint64_t key, Texture t);
    void put(const Texture& t, const Matrix& texelToScreen, double alpha, bool cover);
    Raster& ask(const Graphic& g, const Matrix& global, bool urgent);
    Texture& texture(std::uint64_t id, const Raster& r);
    bool textureAhead(std::uint64_t id, const Raster& r) const;
    void measure(Raster& r);
    static bool made(const Raster& r);
    void finish(Raster& r);
    static void join(Raster& r);
    void evictRasters();
    void fitOutput();
    void fitTo(int w, int h);
    std::size_t estimate(const Box& box) const;
    void lookAhead(const DrawList& ahead, bool shown);
    void dropRaster(std::uint64_t id);
    void evict();

    SDL_Renderer* renderer_;
    Uint32 textureFormat_ = 0;  // the renderer's first format with alpha
    bool software_ = false;  // the renderer's textures are surfaces in this process
    std::size_t fixedBudget_, budget_ = 0, textureBudget_ = 0;
    int w_ = 0, h_ = 0;
    double sx_ = 1, sy_ = 1;
    long draws_ = 0;
    int drawn_ = 0, skipped_ = 0, waitedFor_ = 0, made_ = 0;
    // Rows go into a texture through this, a band at a time.
    static constexpr std::size_t kBandBytes = 256 * 1024;
    std::vector<Uint32> band_;
    bool release_ = false;
    std::size_t held_ = 0, readyBytes_ = 0;
    std::unordered_map<std::uint64_t, Texture> graphics_, texts_, pictures_;
    std::unordered_map<std::uint64_t, Raster> rasters_;
    std::unordered_set<std::uint64_t> masksAsked_;
    Workers workers_;
};

}  // namespace fr
