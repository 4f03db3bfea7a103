/*
 * Draws a PNG from the hints folder and takes hits anywhere in its rectangle, whatever the pixels
 * there.
 */
#include "fr/Picture.h"

#include <SDL_image.h>

#include "fr/Assets.h"

namespace fr {

Picture::Picture(const std::string& name) {
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here, after the load.
    if (SDL_RWops* rw = Assets::open("hints/" + name)) surface_ = IMG_LoadPNG_RW(rw), SDL_RWclose(rw);
}

Picture::~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
}

bool Picture::hitsShape(Point stage, const Matrix& global, bool) const {
    return Box{0, 0, width(), height()}.contains(global.inverse().apply(stage));
}

void Picture::collect(DrawList& out, const Matrix& global, double a) const {
    if (surface_ && a * alpha > 0) out.push_back({nullptr, nullptr, this, global, a * alpha});
}

Box Picture::bounds(const Matrix& global) const { return global.boundsOf(Box{0, 0, width(), height()}); }

}  // namespace fr
