// What a player must read and tap: texts and clue parts against what lies beneath them,
// and the parts a player taps clear of the interface laid over every close-up.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include <SDL.h>

#include "fr/ArtCheck.h"
#include "fr/Raster.h"
#include "fr/TextField.h"

namespace fr {
namespace {

constexpr double kLeastContrast = 4.5;

// The default value is fully clear, which is how a canvas pixel that nothing has painted reads.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // 0 to 1, not premultiplied
};

// Turns an sRGB channel into linear light, which the weights of luminance need. They add up to 1,
// so white has luminance 1 and black 0.
double channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double luminance(const Rgba& c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }
double contrast(const Rgba& x, const Rgba& y) {
    double a = luminance(x), b = luminance(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
// Reads 0xRRGGBB and ignores the top byte: 0xff8000 gives red 1, green about 0.5, blue 0, fully
// opaque.
Rgba ofColour(std::uint32_t c) { return {(c >> 16 & 0xff) / 255.0f, (c >> 8 & 0xff) / 255.0f, (c & 0xff) / 255.0f, 1}; }

// A static graphic rastered once at a pixel per design unit, read at points of its clip.
class Ink {
public:
    // When rastering or converting fails, surface_ stays null and at() reads as clear everywhere.
    explicit Ink(const Graphic& g) : bounds_(g.bounds) {
        SDL_Surface* s = rasterise(g, 1, 1);
        if (!s) return;
        // RGBA32 puts the bytes in the order r, g, b, a on every platform, and at() reads them by
        // that order.
        surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
    }
    ~Ink() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    // The surface has one owner; a copy would free it a second time.
    Ink(const Ink&) = delete;
    Ink& operator=(const Ink&) = delete;

    Rgba at(Point local) const {
        if (!surface_) return {};
        // Pixel 0, 0 is the corner of the bounds, not the clip's origin: with bounds from x -10.5,
        // the point -8 falls in column 2. Points off the surface read as clear.
        int x = int(std::floor(local.x - bounds_.x)), y = int(std::floor(local.y - bounds_.y));
        if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
        // pitch is the length of a row in bytes and may be more than 4 times the width, so rows
        // are stepped by it.
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
    }

private:
    Box bounds_;
    SDL_Surface* surface_ = nullptr;
};

// Rasters a graphic when it is first asked for and keeps the result by the graphic's id, so
// frames, placements and symbols that meet it again share one raster. This holds only while
// different graphics have different ids.
class Inks {
public:
    const Ink& of(const Graphic& g) {
        auto& ink = inks_[g.id];
        if (!ink) ink = std::make_unique<Ink>(g);
        return *ink;
    }

private:
    std::map<std::uint64_t, std::unique_ptr<Ink>> inks_;
};

Box intersect(const Box& a, const Box& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.x + a.w, b.x + b.w), d = std::min(a.y + a.h, b.y + b.h);
    // Boxes that merely touch along an edge count as apart and give an empty box.
    return r > l && d > t ? Box{l, t, r - l, d - t} : Box{};
}

// What a symbol's frame draws, painted a pixel per design unit inside the boxes that are
// asked about (texts and clue parts), so a text is judged against what lies beneath it.
class Painting {
public:
    // The canvas spans -100 to 1060 across and -100 to 640 down, a margin of 100 units around a
    // 960 x 540 stage.
    static constexpr double kLeft = -100, kTop = -100, kWidth = 1160, kHeight = 740;

    Painting() : pixels_(size_t(kWidth * kHeight)) {}

    void paint(const Graphic& g, const Ink& ink, const Matrix& m, double alpha, const std::vector<Box>& regions) {
        const Box reach = m.boundsOf(g.bounds);
        // The loops run over canvas pixels and look each one up in the graphic through the
        // inverse, so a graphic that is scaled up leaves no holes.
        const Matrix back = m.inverse();
        for (const Box& region : regions) {
            const Box box = intersect(reach, region);
            for (double y = std::floor(box.y) + 0.5; y < box.y + box.h; ++y)
                for (double x = std::floor(box.x) + 0.5; x < box.x + box.w; ++x) {
                    Rgba src = ink.at(back.apply({x, y}));
                    if (src.a <= 0) continue;
                    blend(at({x, y}), src, src.a * alpha);
                }
        }
    }
    Rgba* at(Point p) {
        // Canvas coordinates start at -100: the point -99.5, -98.5 is column 0 of row 1, index
        // 1160. Off the canvas the answer is null, which the callers must test for.
        int x = int(std::floor(p.x - kLeft)), y = int(std::floor(p.y - kTop));
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return nullptr;
        return &pixels_[size_t(y) * size_t(kWidth) + size_t(x)];
    }
    // Wipes just the boxes that were painted in, not the whole canvas, so it must be given the
    // same regions as paint.
    void clear(const std::vector<Box>& regions) {
        for (const Box& box : regions)
            for (double y = std::floor(box.y) + 0.5; y < box.y + box.h; ++y)
                for (double x = std::floor(box.x) + 0.5; x < box.x + box.w; ++x)
                    if (Rgba* p = at({x, y})) *p = {};
    }

private:
    static void blend(Rgba* dst, const Rgba& src, double alpha) {
        if (!dst) return;
        // Lays src over dst with colours that are not premultiplied, hence the division by the
        // joint alpha. White at 0.5 over opaque black gives a grey of 0.5 at alpha 1; over an
        // empty pixel it stays white at alpha 0.5. The test for zero guards that division.
        const float a = float(alpha), out = a + dst->a * (1 - a);
        if (out <= 0) return;
        dst->r = (src.r * a + dst->r * dst->a * (1 - a)) / out;
        dst->g = (src.g * a + dst->g * dst->a * (1 - a)) / out;
        dst->b = (src.b * a + dst->b * dst->a * (1 - a)) / out;
        dst->a = out;
    }
    std::vector<Rgba> pixels_;
};

// The median of the contrasts at the sampled points; none when too few of them lie on
// something opaque (a text over nothing of its own is judged where it is shown).
std::optional<double> medianContrast(std::vector<double> c, size_t samples) {
    // With 10 samples, 4 contrasts give no verdict and 5 do.
    if (c.empty() || c.size() * 2 < samples) return std::nullopt;
    // Only the middle element is put in its place, which is cheaper than sorting. Of an even
    // number it takes the upper middle: the third smallest of 4.
    std::nth_element(c.begin(), c.begin() + long(c.size() / 2), c.end());
    return c[c.size() / 2];
}

std::string ratio(double r) {
    std::ostringstream out;
    // Three significant digits: 12.345 prints as 12.3.
    out.precision(3);
    out << r;
    return out.str();
}

// The ink of each line of a text: its width along the line, from a little under the
// capitals' top down to the baseline.
std::vector<Box> textInk(const std::string& text, const TextStyle& style) {
    std::vector<Box> ink;
    TextField field(text, style);
    const auto& lines = field.layout();
    const double step = style.size * style.lineHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        double w = lines[i].width, x = 0;
        // Without a box width every line starts at 0. In a box 100 wide, a line of 60 starts at 20
        // when centred and at 40 when set right.
        if (style.width > 0 && style.align == TextStyle::Align::Centre) x = (style.width - w) / 2;
        if (style.width > 0 && style.align == TextStyle::Align::Right) x = style.width - w;
        // At size 20 and line height 1.2 the first baseline is at 23.2 and its box runs from 9.2
        // to 22.2; the next line lies 24 lower.
        const double baseline = i * step + 1.16 * style.size;
        ink.push_back({x, baseline - 0.7 * style.size, w, 0.65 * style.size});
    }
    return ink;
}

// Texts and clue parts of one symbol's frame, each against what is painted before it.
class ContrastCheck {
public:
    ContrastCheck(const ArtLibrary& art, std::vector<ArtFault>& faults) : art_(art), faults_(faults) {}

    void symbol(const Symbol& s) {
        std::vector<Box> regions;
        gather(s, 1, Matrix{}, regions, 0);
        if (regions.empty()) return;
        // Each frame is gathered, walked and wiped in turn. The regions come first because walk
        // paints only inside them.
        for (int frame = 1; frame <= s.frames; ++frame) {
            regions.clear();
            gather(s, frame, Matrix{}, regions, 0);
            if (regions.empty()) continue;
            walk(s, frame, Matrix{}, 1, regions, s.file, 0);
            // One canvas serves all frames and symbols, so it is wiped before regions is filled
            // again; what stayed behind would count as lying beneath the next frame's texts.
            painting_.clear(regions);
        }
    }

private:
    // The symbol a child shows, or null for a text field and for an instance whose symbol is
    // absent or not read. Callers pass over null.
    const Symbol* content(const ChildSpec& c) const {
        if (c.inlineSymbol) return c.inlineSymbol.get();
        if (c.kind == ChildSpec::Kind::Instance && art_.has(c.symbolName) && art_.read(c.symbolName))
            return art_.symbol(c.symbolName).get();
        return nullptr;
    }

    // The boxes worth painting: every text's and clue part's reach.
    void gather(const Symbol& s, int frame, const Matrix& m, std::vector<Box>& regions, int depth) {
        // Levels 0 to 8 are entered and no more, so a symbol that contains itself through an
        // instance still comes to an end.
        if (depth > 8) return;
        for (const Layer& layer : s.layers) {
            if (!layer.frames.contains(frame)) continue;
            if (layer.kind == Layer::Kind::Text) {
                const StaticText& t = s.texts[size_t(layer.index)];
                // The bounds are taken twice, first by the placement and then by m, so under
                // rotation the region is at least as large as the box text() samples through the
                // product of both.
                for (const Box& b : textInk(t.text, t.style)) regions.push_back(m.boundsOf(t.placement.boundsOf(b)));
            } else if (layer.kind == Layer::Kind::Child) {
                const ChildSpec& c = s.children[size_t(layer.index)];
                if (c.kind == ChildSpec::Kind::Text) {
                    if (!c.text.empty())
                        for (const Box& b : textInk(c.text, c.style)) regions.push_back(m.boundsOf(c.placement.boundsOf(b)));
                } else if (const Symbol* inner = content(c)) {
                    // A clue part needs its whole reach painted as well as the boxes of any texts
                    // inside it, which the next call adds.
                    if (c.clue) regions.push_back(m.boundsOf(c.placement.boundsOf(reach(*inner, 1))));
                    // Nested symbols are taken at frame 1 whatever frame the outer one shows. walk
                    // does the same, and the two must agree or texts would be judged where nothing
                    // was painted.
                    gather(*inner, 1, m * c.placement, regions, depth + 1);
                }
            }
        }
    }

    // Covers only the symbol's own graphics, the same ones clue() paints; nested clips are left
    // out. Without graphics the box is empty.
    static Box reach(const Symbol& s, int frame) {
        Box all;
        for (const Layer& layer : s.layers)
            if (layer.kind == Layer::Kind::Graphic && layer.frames.contains(frame)) all = all.unite(s.graphics[size_t(layer.index)].bounds);
        return all;
    }

    void walk(const Symbol& s, int frame, const Matrix& m, double alpha, const std::vector<Box>& regions, const std::string& file,
              int depth) {
        if (depth > 8) return;
        // Layers come in drawing order, and a text is judged the moment its layer is reached, so
        // only what was painted earlier counts as beneath it. Texts are not painted themselves.
        for (const Layer& layer : s.layers) {
            if (!layer.frames.contains(frame)) continue;
            if (layer.kind == Layer::Kind::Graphic) {
                const Graphic& g = s.graphics[size_t(layer.index)];
                painting_.paint(g, inks_.of(g), m, alpha, regions);
            } else if (layer.kind == Layer::Kind::Text) {
                const StaticText& t = s.texts[size_t(layer.index)];
                text(t.text, t.style, m * t.placement, s.file, t.line);
            } else {
                const ChildSpec& c = s.children[size_t(layer.index)];
                if (c.kind == ChildSpec::Kind::Text) {
                    text(c.text, c.style, m * c.placement, s.file, c.line);
                } else if (const Symbol* inner = content(c)) {
                    // The clue is judged before the walk into it paints its graphics; the other
                    // way round it would be compared with itself.
                    if (c.clue) clue(c, *inner, m * c.placement, s.file);
                    // Alpha multiplies on the way down: a clip at 0.5 inside another at 0.5 paints
                    // at 0.25.
                    walk(*inner, 1, m * c.placement, alpha * c.alpha, regions, file, depth + 1);
                }
            }
        }
    }

    void text(const std::string& text, const TextStyle& style, const Matrix& m, const std::string& file, int line) {
        if (text.empty()) return;  // a field that shows nothing yet is judged by what it shows
        const Rgba colour = ofColour(style.color);
        std::vector<double> contrasts;
        size_t samples = 0;
        for (const Box& b : textInk(text, style)) {
            const Box box = m.boundsOf(b);
            for (double y = std::floor(box.y) + 0.5; y < box.y + box.h; ++y)
                for (double x = std::floor(box.x) + 0.5; x < box.x + box.w; ++x) {
                    ++samples;
                    const Rgba* under = painting_.at({x, y});
                    // Every pixel of the box counts as a sample, but only ground that is at least
                    // half opaque yields a contrast. A text mostly over bare canvas therefore gets
                    // no verdict from medianContrast, and no fault.
                    if (under && under->a >= 0.5) contrasts.push_back(contrast(colour, *under));
                }
        }
        auto c = medianContrast(std::move(contrasts), samples);
        if (c && *c < kLeastContrast)
            faults_.push_back({file, line, "the text \"" + text + "\" stands at " + ratio(*c) +
                                               ":1 against what is drawn beneath it: a player reads it at " + ratio(kLeastContrast) +
                                               ":1 at least"});
    }

    // A clue part against what lies beneath it: the part painted alone, over nothing,
    // then compared pixel by pixel with the painting so far.
    void clue(const ChildSpec& c, const Symbol& inner, const Matrix& m, const std::string& file) {
        // A canvas of its own keeps the part's colours apart from the ground in painting_. Like
        // the walk, it takes the inner symbol at frame 1.
        Painting alone;
        const std::vector<Box> region{m.boundsOf(reach(inner, 1))};
        for (const Layer& layer : inner.layers)
            if (layer.kind == Layer::Kind::Graphic && layer.frames.contains(1)) {
                const Graphic& g = inner.graphics[size_t(layer.index)];
                alone.paint(g, inks_.of(g), m, 1, region);
            }
        std::vector<double> contrasts;
        size_t samples = 0;
        const Box box = region[0];
        for (double y = std::floor(box.y) + 0.5; y < box.y + box.h; ++y)
            for (double x = std::floor(box.x) + 0.5; x < box.x + box.w; ++x) {
                const Rgba* part = alone.at({x, y});
                // Only pixels the part itself covers at least half are samples, so the verdict
                // rests on its shape and not on the empty corners of its box.
                if (!part || part->a < 0.5) continue;
                ++samples;
                const Rgba* under = painting_.at({x, y});
                if (under && under->a >= 0.5) contrasts.push_back(contrast(*part, *under));
            }
        auto r = medianContrast(std::move(contrasts), samples);
        if (r && *r < kLeastContrast)
            faults_.push_back({file, c.line, "the clue \"" + c.id + "\" stands at " + ratio(*r) +
                                                 ":1 against what is drawn beneath it: a player reads it at " + ratio(kLeastContrast) +
                                                 ":1 at least"});
    }

    const ArtLibrary& art_;
    std::vector<ArtFault>& faults_;
    Painting painting_;
    Inks inks_;
};

// The interface over a close-up: the inventory column, and the back button bottom left
// (a main scene has none).
struct Area {
    Box box;
    const char* what;
};
// In stage units the column covers x 862 to 960 over the full height of 540, and the button x 0 to
// 110, y 440 to 540.
const Area kInventory{{862, 0, 98, 540}, "the inventory column"};
const Area kBackButton{{0, 440, 110, 100}, "the back button"};

// Checks from up to but not including to; an empty range is no number. A range may reach past the
// end of a short name: s[s.size()] reads as NUL, which is no digit, so the loop stops there.
bool digits(const std::string& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// scene12_7 and its pieces (scene12_7_puzzle_346): the scene number, or 0 for other art.
int sceneNumber(const std::string& name) {
    // Needs exactly two digits after "scene", an underscore and at least one more character. For
    // scene12_7_puzzle_346 the next underscore is at 9, so the number is the one character at 8,
    // giving 7. In scene12_7 there is none, and min makes the end the size of the name.
    if (name.compare(0, 5, "scene") != 0 || !digits(name, 5, 7) || name.size() < 9 || name[7] != '_') return 0;
    const size_t end = std::min(name.find('_', 8), name.size());
    return digits(name, 8, end) ? std::stoi(name.substr(8, end - 8)) : 0;
}

// The names of the parts a player taps: h1, hh2, goto3, q4, gotoWin, close_bt.
bool takesTaps(const std::string& id) {
    if (id == "gotoWin" || (id.size() >= 3 && id.compare(id.size() - 3, 3, "_bt") == 0)) return true;
    // Digits must follow the prefix to the very end: "h" and "hint" are not taken. "hh2" fails
    // with "h", since its second letter is no digit, and passes with "hh".
    for (const std::string prefix : {"h", "hh", "goto", "q"})
        if (id.compare(0, prefix.size(), prefix) == 0 && digits(id, prefix.size(), id.size())) return true;
    return false;
}

// Holds the parts a player taps clear of the fixed interface. Symbols whose name gives a scene
// number are searched for such parts through their inline clips, and each part found is sampled
// point by point against the areas that apply to that scene.
class ClearanceCheck {
public:
    ClearanceCheck(const ArtLibrary& art, std::vector<ArtFault>& faults) : art_(art), faults_(faults) {}

    void symbol(const Symbol& s) {
        const int number = sceneNumber(s.name);
        if (number == 0) return;
        // The areas are set afresh for each symbol, as scene 1 has no back button and the higher
        // numbers do.
        areas_ = {kInventory};
        if (number > 1) areas_.push_back(kBackButton);
        parts(s, Matrix{}, s.file, 0);
    }

private:
    void parts(const Symbol& s, const Matrix& m, const std::string& file, int depth) {
        if (depth > 8) return;
        for (const ChildSpec& c : s.children) {
            const Symbol* inner = c.inlineSymbol.get();
            if (!inner) continue;
            // The search stops at a part that takes taps, because part() already covers everything
            // inside it. Other clips are only passed through, with their placement multiplied in.
            if (takesTaps(c.id)) part(c, *inner, m * c.placement, file);
            else parts(*inner, m * c.placement, file, depth + 1);
        }
    }

    // Its graphics in every frame, and those of what it holds.
    static void graphicsOf(const Symbol& s, const Matrix& m, std::vector<std::pair<const Graphic*, Matrix>>& out, int depth) {
        if (depth > 8) return;
        // Each graphic goes with the matrix that carries it to the scene. The pointers lead into
        // the symbol and hold while it lives.
        for (const Graphic& g : s.graphics) out.push_back({&g, m});
        for (const ChildSpec& c : s.children)
            if (c.inlineSymbol) graphicsOf(*c.inlineSymbol, m * c.placement, out, depth + 1);
    }

    void part(const ChildSpec& c, const Symbol& inner, const Matrix& m, const std::string& file) {
        std::vector<std::pair<const Graphic*, Matrix>> drawn;
        graphicsOf(inner, m, drawn, 0);
        constexpr double kStep = 2;
        double taps = 0;
        std::vector<double> under(areas_.size()), shown(areas_.size());
        for (auto& [g, gm] : drawn) {
            const Box reach = gm.boundsOf(g->bounds);
            const Matrix back = gm.inverse();
            const Ink& ink = inks_.of(*g);
            // Samples lie on one grid of odd coordinates shared by all graphics: a reach from 6.5
            // starts at 7. Each point stands for 2 x 2 units.
            for (double y = std::floor(reach.y / kStep) * kStep + 1; y < reach.y + reach.h; y += kStep)
                for (double x = std::floor(reach.x / kStep) * kStep + 1; x < reach.x + reach.w; x += kStep) {
                    const Point local = back.apply({x, y});
                    // The reach of a turned graphic has corners outside the graphic, so the point
                    // is tried against its own bounds and then its shape.
                    if (!g->bounds.contains(local) || !g->hit(local)) continue;
                    // Points are counted per graphic: where two overlap, a spot counts twice, here
                    // and in the tallies below alike.
                    taps += 1;
                    for (size_t i = 0; i < areas_.size(); ++i) {
                        if (!areas_[i].box.contains({x, y})) continue;
                        // What can be tapped counts here even when it is invisible, as a hotspot
                        // is; shown counts only spots with visible ink.
                        under[i] += 1;
                        if (ink.at(local).a > 0.1) shown[i] += 1;
                    }
                }
        }
        // At 4 square units a point, 10 shown points make 40 and pass, 11 make 44 and fail. A part
        // without that much ink fails by its share: of 100 points, 34 under an area are too many
        // and 33 are not. An area adds at most one fault for a part.
        for (size_t i = 0; i < areas_.size(); ++i) {
            // A few units of a drawn part's edge, or of a hotspot's, may pass under it.
            if (shown[i] * kStep * kStep > 40)
                faults_.push_back({file, c.line, "\"" + c.id + "\" is drawn under " + areas_[i].what +
                                                     ": a part the player taps lies clear of the interface"});
            else if (taps > 0 && under[i] * 3 > taps)
                faults_.push_back({file, c.line, "a third or more of \"" + c.id + "\" lies under " + areas_[i].what +
                                                     ": a part the player taps lies clear of the interface"});
        }
    }

    const ArtLibrary& art_;
    std::vector<ArtFault>& faults_;
    std::vector<Area> areas_;
    Inks inks_;
};

}  // namespace

// Both checks append to the one list through a reference, so faults for the same symbol stand
// together. Symbols not read are passed over, as there is nothing to judge in them yet.
std::vector<ArtFault> checkLegibility(const ArtLibrary& art) {
    std::vector<ArtFault> faults;
    ContrastCheck contrastCheck(art, faults);
    ClearanceCheck clearance(art, faults);
    for (auto& name : art.names()) {
        if (!art.read(name)) continue;
        const Symbol& s = *art.symbol(name);
        contrastCheck.symbol(s);
        clearance.symbol(s);
    }
    return faults;
}

}  // namespace fr
