// The runtime's screen: its renderer, made again when the render device is lost, and the
// stage's place on the output, inside the safe area.
#include <algorithm>

#include "fr/Log.h"
#include "fr/PhoneSignals.h"
#include "fr/Runtime.h"

namespace fr {

// Making a window's renderer is the slowest step of a start (a phone's GL context, its
// driver loaded): the first frame's rasters are made on the workers meanwhile, for the
// window's size in pixels, and the renderer takes them over.
void Runtime::openRenderer() {
    int w = 1, h = 1;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    const SDL_Rect r = safeRect(insets_, w, h);
    canvas_->prepareFirst(stage_.drawList(), r.w, r.h);
    renderer_ = makeRenderer();
    if (!renderer_) throw StartError(std::string("no renderer: ") + SDL_GetError());
    canvas_->useRenderer(renderer_);
}

SDL_Renderer* Runtime::makeRenderer() {
    if (offscreen_) return SDL_CreateSoftwareRenderer(offscreen_);
    if (!window_) return nullptr;
    SDL_Renderer* made = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return made ? made : SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

// A phone that was away may come back with its GL context gone: the old renderer's
// textures and state are of no use, and drawing on it leaves the screen black.
void Runtime::remakeRenderer() {
    canvas_.reset();
    SDL_DestroyRenderer(renderer_);
    renderer_ = makeRenderer();
    if (!renderer_) {
        // Nothing can be drawn any more: the game ends rather than show a dead screen.
        logError(std::string("the render device was lost and no renderer can be made again: ") + SDL_GetError());
        stage_.quit();
        return;
    }
    canvas_ = std::make_unique<Canvas>(renderer_, Workers::threadsForThisMachine());
    redraw_ = true;
}

SDL_Rect Runtime::stageRect() const {
    int w = 1, h = 1;
    outputSize(w, h);
    return safeRect(insets_, w, h);
}

// The renderer's output, or before it is made the window's pixels that it will have.
void Runtime::outputSize(int& w, int& h) const {
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    else if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
}

// The renderer drops its viewport when the window changes size, so it is set for every draw.
void Runtime::placeStage() {
    const SDL_Rect r = stageRect();
    SDL_RenderSetViewport(renderer_, &r);
}

void Runtime::setSafeArea(const Insets& insets) {
    if (insets == insets_) return;
    insets_ = insets;
    redraw_ = true;
}

// Pointer positions come in window units, which a high-density screen has fewer of than pixels.
Point Runtime::toStage(int x, int y) const {
    int w = 1, h = 1;
    outputSize(w, h);
    double px = x, py = y;
    if (window_) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        px = x * double(w) / std::max(ww, 1);
        py = y * double(h) / std::max(wh, 1);
    }
    return stagePoint(safeRect(insets_, w, h), px, py);
}

void Runtime::hearPhone() {
    setSafeArea(phone::insets());
    const bool held = !phone::audioFocus();
    if (audio_->musicHeld() != held) audio_->holdMusic(held);
}

}  // namespace fr
