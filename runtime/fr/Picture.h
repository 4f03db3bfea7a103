#pragma once
// A PNG picture looked up by name in the assets; its pixels live as long as it does.
#include <string>

#include <SDL.h>

#include "fr/DisplayObject.h"

namespace fr {

class Picture : public DisplayObject {
public:
    // Loads the named PNG from the asset folders; an empty picture when none has it.
    explicit Picture(const std::string& name);
    ~Picture() override;

    bool loaded() const { return surface_ != nullptr; }
    double width() const { return surface_ ? surface_->w : 0; }
    double height() const { return surface_ ? surface_->h : 0; }
    SDL_Surface* surface() const { return surface_; }

    bool hitsShape(Point stage, const Matrix& global, bool shape) const override;
    void collect(DrawList& out, const Matrix& global, double alpha) const override;
    Box bounds(const Matrix& global) const override;

private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace fr
