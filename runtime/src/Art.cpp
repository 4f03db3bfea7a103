/*
 * Turns SVG art files into symbols: an ordered list of layers, each pointing at a run of shapes, a
 * static text or a named child. A Reader parses one file, refuses oversized, overly deep or
 * outward-pointing input, then walks the tree once and writes the shapes back out as SVG text cut
 * into pieces with bounds. Errors do not stop the walk where it can go on: they gather in one
 * fault list, and callers compare its size before and after to tell whether a step failed. The
 * library maps file stems to files, reads most art at once and level art on demand, and keeps good
 * symbols and the names of broken ones apart.
 */
#include "fr/Art.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <cstring>
#include <unordered_map>

#include <pugixml.hpp>

#include "fr/Assets.h"
#include "fr/Files.h"
#include "fr/SvgGeometry.h"

namespace fr {

namespace {

// Font ascent of the game's face in font sizes: SVG places text by its baseline, the
// runtime by the top of the text box.
constexpr double kAscent = 1.16;

// Shared by all readers, so two graphics never get the same id even when they come from different
// files or the same file read twice.
std::atomic<std::uint64_t> nextGraphicId{1};

// Many times the largest drawing of the game; the reader keeps several copies of a file.
constexpr std::size_t kLargestFile = std::size_t(4) << 20;
// Deeper than any drawing nests its groups, shallow enough for the recursive walks.
constexpr int kDeepest = 64;
// Frames of one timeline: far more than any animation of the game has.
constexpr int kLastFrame = 1000;
// Limit for font sizes; data-width may go up to a hundred times this, 100000.
constexpr double kLargestText = 1000;
// How far from its symbol's origin a drawing may reach, in design units: a few screens.
constexpr double kFarthest = 10000;

// An unnamed element that is neither one of these, a group nor a text is a fault, unless kSkipped
// or kForbidden lists it.
const std::set<std::string> kShapes = {"rect", "circle", "ellipse", "line", "polyline", "polygon", "path"};
const std::set<std::string> kSkipped = {"defs", "title", "desc", "metadata"};
// Elements that could reach outside the art or that the rasteriser cannot draw.
const std::set<std::string> kForbidden = {"image", "use", "script", "foreignObject", "iframe",
                                          "clipPath", "mask", "filter", "style"};

// Copies unescaped runs whole and breaks only at a special character or the closing null. For a<b
// it appends a, then the entity for the bracket, then b when it meets the null.
void escape(std::string& out, const char* s) {
    for (const char* run = s;; ++s) {
        const char c = *s;
        if (c != 0 && c != '<' && c != '>' && c != '&' && c != '"') continue;
        out.append(run, size_t(s - run));
        if (c == 0) return;
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : "&quot;";
        run = s + 1;
    }
}

// Leaves the tag open: the caller adds the closing bracket. Attributes starting with data- are for
// the reader alone and are dropped, and so are ids unless keepIds is set, which the defs need
// because url(#...) references point at them.
void openTag(std::string& out, const pugi::xml_node& n, bool keepIds = false) {
    out += '<';
    out += n.name();
    for (auto a : n.attributes()) {
        const char* name = a.name();
        if ((!keepIds && std::strcmp(name, "id") == 0) || std::strncmp(name, "data-", 5) == 0) continue;
        out += ' ';
        out += name;
        out += "=\"";
        escape(out, a.value());
        out += '"';
    }
}

// Writes the element with all it holds, recursively, which is why the depth of the tree must have
// been checked before. Comments are not carried over, and CDATA comes out as ordinary escaped
// text.
void writeElement(std::string& out, const pugi::xml_node& n, bool keepIds = false) {
    openTag(out, n, keepIds);
    out += '>';
    for (auto c : n.children()) {
        if (c.type() == pugi::node_element) writeElement(out, c, keepIds);
        else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) escape(out, c.value());
    }
    out += "</";
    out += n.name();
    out += '>';
}

// Holds the offset at which each line starts, in rising order, so that a fault's byte offset can
// be turned into a line by binary search.
struct LineMap {
    std::vector<size_t> starts{0};
    explicit LineMap(const std::string& text) {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') starts.push_back(i + 1);
    }
    int line(ptrdiff_t offset) const {
        return int(std::upper_bound(starts.begin(), starts.end(), size_t(std::max<ptrdiff_t>(offset, 0))) - starts.begin());
    }
};

// Reads one SVG file into a symbol.
class Reader {
public:
    // The line map is built from text_, not from the moved-from parameter, so text_ must stay
    // declared before lines_.
    Reader(std::filesystem::path file, std::string text, std::vector<ArtFault>& faults)
        : file_(std::move(file)), text_(std::move(text)), lines_(text_), faults_(faults) {}

    // Returns null whenever this call added a fault, even if a symbol was built: most checks only
    // record and carry on, so one reading reports as many faults as it can. The early returns are
    // for input that cannot be walked at all.
    std::shared_ptr<Symbol> read() {
        size_t before = faults_.size();
        if (text_.size() > kLargestFile) {
            fault(1, "larger than " + std::to_string(kLargestFile >> 20) + " MiB, more than any drawing needs");
            return nullptr;
        }
        // Searched in the raw text because the parser, with its default options, leaves the
        // doctype out of the tree. Parsing still goes on; the recorded fault is enough to make the
        // result null.
        if (text_.find("<!ENTITY") != std::string::npos) fault(int(lines_.line(ptrdiff_t(text_.find("<!ENTITY")))), "entity declarations are not allowed");
        pugi::xml_document doc;
        auto result = doc.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            fault(lines_.line(result.offset), std::string("XML error: ") + result.description());
            return nullptr;
        }
        // Every walk of the tree below recurses: a tree deeper than any drawing needs is
        // refused before one starts.
        if (auto deep = deeperThan(doc, kDeepest)) {
            fault(line(deep), "elements nested deeper than " + std::to_string(kDeepest));
            return nullptr;
        }
        auto root = doc.document_element();
        if (std::string(root.name()) != "svg") {
            fault(line(root), "the root element must be <svg>");
            return nullptr;
        }
        // Covers the whole tree, the defs included, before anything is copied from it. Later steps
        // can then pass over forbidden elements without reporting them again.
        checkReferences(root);
        std::string defs;
        // Must come before clip, since each new graphic takes its pointer to defs_ as it is made.
        for (auto d : root.children("defs")) writeElement(defs, d, true);
        defs_ = std::make_shared<const std::string>(std::move(defs));
        auto symbol = clip(root, file_.stem().string());
        // The list may already hold faults of other files, so its growth counts, not whether it is
        // empty.
        if (faults_.size() != before) return nullptr;
        return symbol;
    }

private:
    // What an element inherits from the groups opened up above it. The matrix serves for bounds
    // and placements, while the wrappers are written out again around each shape, so a shape's
    // text carries the same transforms as tags.
    struct Context {
        std::vector<pugi::xml_node> wrappers;  // unnamed groups around the content
        Matrix matrix;                         // their transforms together
        double stroke = 0;
    };

    int line(const pugi::xml_node& n) const { return lines_.line(n.offset_debug()); }

    // The first element below `limit` levels of elements, found without recursing; null
    // when there is none.
    static pugi::xml_node deeperThan(const pugi::xml_document& doc, int limit) {
        // The root element is at depth 1, so with a limit of 64 the first element at depth 65 is
        // returned.
        pugi::xml_node n = doc.first_child();
        int depth = 1;
        while (n) {
            if (n.type() == pugi::node_element && depth > limit) return n;
            if (n.first_child()) {
                n = n.first_child();
                ++depth;
                continue;
            }
            // Climbs until some ancestor has a next sibling. Past the last node this goes up
            // through the document itself to a null node, which ends the outer loop.
            while (n && !n.next_sibling()) {
                n = n.parent();
                --depth;
            }
            if (n) n = n.next_sibling();
        }
        return {};
    }
    void fault(int line, std::string what) { faults_.push_back({file_, line, std::move(what)}); }

    // Art may point only inside its own file, and each element is XML that any SVG reader
    // takes: one value for each attribute.
    void checkReferences(const pugi::xml_node& n) {
        if (kForbidden.count(n.name())) fault(line(n), std::string("<") + n.name() + "> is not supported in art");
        std::set<std::string> named;
        for (auto a : n.attributes()) {
            std::string name = a.name(), value = a.value();
            // The XML parser accepts a repeated attribute without complaint, so it is caught here.
            if (!named.insert(name).second) fault(line(n), "attribute " + name + " given twice on one <" + n.name() + ">");
            // Takes the plain name and any prefixed one, such as xlink:href.
            bool href = name == "href" || (name.size() > 5 && name.compare(name.size() - 5, 5, ":href") == 0);
            if (href && value.rfind('#', 0) != 0) fault(line(n), "reference outside the art: " + name + "=\"" + value + "\"");
            // Looks at each url( in the value, since one attribute may hold several. The # must
            // follow the bracket directly: a quote or a space there is a fault too.
            for (size_t at = value.find("url("); at != std::string::npos; at = value.find("url(", at + 4)) {
                if (value.compare(at + 4, 1, "#") != 0) fault(line(n), "reference outside the art: " + value);
            }
        }
        for (auto c : n.children())
            if (c.type() == pugi::node_element) checkReferences(c);
    }

    // Tells whether a group must be opened up and its parts handled one by one, because something
    // below it, at any depth, is a child, a frame group or a text. The group's own id is not
    // looked at.
    bool hasNamedContent(const pugi::xml_node& n) const {
        for (auto c : n.children()) {
            if (c.type() != pugi::node_element) continue;
            std::string tag = c.name();
            if (c.attribute("id") || c.attribute("data-frame") || tag == "text" || hasNamedContent(c)) return true;
        }
        return false;
    }

    // Accepts one frame, as in 3, or a range, as in 3-7. The last %c is there to catch trailing
    // characters: 3-7x reads four fields and 3- only two, and both are refused. No value means the
    // fault is recorded and the caller should leave the group out.
    std::optional<FrameSet> frames(const pugi::xml_node& g) {
        std::string spec = g.attribute("data-frame").value();
        int first = 0, last = 0;
        char dash = 0, extra = 0;
        int count = std::sscanf(spec.c_str(), "%d%c%d%c", &first, &dash, &last, &extra);
        if (count == 1) last = first;
        bool ok = (count == 1 || (count == 3 && dash == '-')) && first >= 1 && last >= first && last <= kLastFrame;
        // sscanf skips leading spaces and takes a plus sign; this check refuses both.
        if (!ok || spec.find_first_not_of("0123456789-") != std::string::npos) {
            fault(line(g), "bad frame number \"" + spec + "\"");
            return std::nullopt;
        }
        return FrameSet::range(first, last);
    }

    // Always returns a style. A bad value is only recorded as a fault, which later makes read()
    // return null.
    TextStyle textStyle(const pugi::xml_node& t) {
        TextStyle s;
        s.size = svg::number(t, "font-size", 12);
        // A size found as a property wins over the plain number read above. strtod stops at a
        // unit, so 14px gives 14, and text that is no number gives 0, which the range check below
        // refuses.
        if (auto sz = svg::property(t, "font-size"); !sz.empty()) s.size = std::strtod(sz.c_str(), nullptr);
        std::string fill = svg::property(t, "fill");
        if (!fill.empty()) {
            if (auto c = svg::parseColour(fill)) s.color = *c;
            else fault(line(t), "unknown text colour \"" + fill + "\"");
        }
        std::string anchor = svg::property(t, "text-anchor");
        s.align = anchor == "middle" ? TextStyle::Align::Centre : anchor == "end" ? TextStyle::Align::Right : TextStyle::Align::Left;
        std::string weight = svg::property(t, "font-weight");
        s.bold = weight == "bold" || weight == "700";
        s.width = svg::number(t, "data-width", 0);
        s.height = svg::number(t, "data-height", 0);
        std::string wrap = t.attribute("data-wrap").value();
        s.wordWrap = wrap == "1" || wrap == "true";
        s.lineHeight = svg::number(t, "data-line-height", s.lineHeight);
        // The checks are written as a negated range so that NaN, for which every comparison is
        // false, is refused as well.
        if (!(s.size > 0 && s.size <= kLargestText)) fault(line(t), "font size out of range");
        if (!(s.width >= 0 && s.width <= 100 * kLargestText)) fault(line(t), "data-width out of range");
        if (!(s.lineHeight > 0 && s.lineHeight <= 10)) fault(line(t), "data-line-height out of range");
        return s;
    }

    // Each tspan after the first starts a new line, and plain text counts only before the first
    // tspan, so the white space between spans adds nothing. Hi followed by the spans A and B gives
    // HiA, a line break, then B.
    std::string textOf(const pugi::xml_node& t) {
        std::string out;
        bool spans = false;
        for (auto c : t.children()) {
            if (c.type() == pugi::node_element && std::string(c.name()) == "tspan") {
                if (spans) out += '\n';
                out += c.text().get();
                spans = true;
            } else if (c.type() == pugi::node_pcdata && !spans) {
                out += c.value();
            }
        }
        return out;
    }

    // The text box's top-left from the SVG anchor and baseline.
    Matrix textPlacement(const pugi::xml_node& t, const TextStyle& s, const Matrix& outer) {
        Matrix own;
        if (auto tr = t.attribute("transform")) {
            if (auto m = svg::parseTransform(tr.value())) own = *m;
            else fault(line(t), std::string("bad transform \"") + tr.value() + "\"");
        }
        // With y 100 and size 20 the top is 100 - 1.16 * 20 = 76.8. A centred text at x 300 in a
        // box 200 wide starts at 200; without a width there is no box to shift, so x stays the
        // anchor.
        double x = svg::number(t, "x"), y = svg::number(t, "y") - kAscent * s.size;
        if (s.width > 0) {
            if (s.align == TextStyle::Align::Centre) x -= s.width / 2;
            if (s.align == TextStyle::Align::Right) x -= s.width;
        }
        return outer * own * Matrix::translate(x, y);
    }

    // Gives the identity both when there is no transform and when it cannot be parsed; the second
    // case is also recorded as a fault.
    Matrix ownTransform(const pugi::xml_node& n) {
        auto tr = n.attribute("transform");
        if (!tr) return {};
        if (auto m = svg::parseTransform(tr.value())) return *m;
        fault(line(n), std::string("bad transform \"") + tr.value() + "\"");
        return {};
    }

    // Builds a symbol from the children of the element. The element's own transform is not applied
    // here: a named group has it in its child's placement instead. Layers are appended in document
    // order, which is what keeps the stacking.
    std::shared_ptr<Symbol> clip(const pugi::xml_node& element, std::string name) {
        auto s = std::make_shared<Symbol>();
        s->name = std::move(name);
        s->file = file_.string();
        s->line = line(element);
        Context ctx;
        for (auto c : element.children()) {
            if (c.type() != pugi::node_element) continue;
            if (std::string(c.name()) == "g" && c.attribute("data-frame")) {
                auto fs = frames(c);
                if (!fs) continue;
                // The clip is as long as the highest frame that any of its groups names.
                s->frames = std::max(s->frames, fs->highest());
                if (auto label = c.attribute("data-label")) {
                    if (s->labels.count(label.value())) fault(line(c), std::string("duplicate frame label \"") + label.value() + "\"");
                    s->labels[label.value()] = firstFrame(c);
                }
                Matrix own = ownTransform(c);
                // The frame group is itself a wrapper, so its transform and other attributes are
                // written around each of its shapes.
                Context inner{{c}, own, 0};
                for (auto cc : c.children())
                    if (cc.type() == pugi::node_element) item(*s, cc, *fs, inner);
            } else {
                // Content outside the frame groups shows on all frames.
                item(*s, c, FrameSet::all(), ctx);
            }
        }
        return s;
    }

    // atoi stops at the dash, so 3-7 gives 3. Called only after frames() has accepted the value.
    int firstFrame(const pugi::xml_node& g) { return std::atoi(g.attribute("data-frame").value()); }

    // Sorts one element into a layer, and the order of the tests matters. An id comes first, so a
    // named text becomes a child and not static text. A group with named content is opened up
    // before the last step, which would otherwise flatten the named parts into a graphic.
    void item(Symbol& s, const pugi::xml_node& n, const FrameSet& fs, const Context& ctx) {
        std::string tag = n.name();
        // Forbidden elements were already reported by checkReferences, so they are passed over in
        // silence.
        if (kSkipped.count(tag) || kForbidden.count(tag)) return;
        if (n.attribute("data-frame")) {
            fault(line(n), "frame groups belong directly under a clip");
            return;
        }
        if (auto id = n.attribute("id")) {
            namedChild(s, n, id.value(), fs, ctx);
            return;
        }
        if (tag == "text") {
            StaticText t;
            t.style = textStyle(n);
            t.text = textOf(n);
            t.placement = textPlacement(n, t.style, ctx.matrix);
            t.line = line(n);
            s.texts.push_back(std::move(t));
            s.layers.push_back({Layer::Kind::Text, int(s.texts.size() - 1), fs});
            return;
        }
        if (tag == "g" && hasNamedContent(n)) {
            // A copy, so that this group's wrapper and transform reach its own children and not
            // the siblings that follow it.
            Context inner = ctx;
            inner.wrappers.push_back(n);
            inner.matrix = ctx.matrix * ownTransform(n);
            for (auto c : n.children())
                if (c.type() == pugi::node_element) item(s, c, fs, inner);
            return;
        }
        if (tag != "g" && !kShapes.count(tag)) {
            fault(line(n), "<" + tag + "> is not supported in art");
            return;
        }
        // Called only for the fault it records on a bad transform; the matrix is not needed here,
        // because the shape keeps the attribute in its text.
        if (n.attribute("transform")) ownTransform(n);
        graphic(s, n, fs, ctx);
    }

    // Appends a shape to the graphic run on top, or starts a new run.
    void graphic(Symbol& s, const pugi::xml_node& n, const FrameSet& fs, const Context& ctx) {
        std::vector<svg::ShapeFault> shapeFaults;
        // The element's own transform is not part of ctx.matrix; shapeBounds is given the element
        // and accounts for it.
        Box bounds = svg::shapeBounds(n, ctx.matrix, ctx.stroke, shapeFaults);
        for (auto& f : shapeFaults) fault(line(f.node), f.what);
        // Measures all four edges from the origin: x 9000 with width 1500 ends at 10500 and is
        // refused.
        if (std::max({std::abs(bounds.x), std::abs(bounds.y), std::abs(bounds.x + bounds.w), std::abs(bounds.y + bounds.h)}) >
            kFarthest)
            fault(line(n), "the drawing reaches farther than " + std::to_string(int(kFarthest)) + " units from the origin");
        // Only the top layer may grow. A text or a child drawn in between starts a new run, since
        // adding to the older one would move the shape beneath that layer.
        bool extend = !s.layers.empty() && s.layers.back().kind == Layer::Kind::Graphic && sameFrames(s.layers.back().frames, fs);
        if (!extend) {
            Graphic g;
            g.id = nextGraphicId++;
            g.defs = defs_;
            g.file = file_.string();
            g.line = line(n);
            s.graphics.push_back(std::move(g));
            s.layers.push_back({Layer::Kind::Graphic, int(s.graphics.size() - 1), fs});
        }
        // Right in both cases: a graphic and its layer are appended together, so when the top
        // layer is a graphic it points at the last one.
        Graphic& g = s.graphics.back();
        g.bounds = g.bounds.unite(bounds);
        auto& text = texts_[g.id];
        // The graphic and the map share one string, so what is appended through the map on later
        // calls shows up in the graphic too. The pieces below work the same way.
        if (!text) g.svg = text = std::make_shared<std::string>();
        auto& pieces = pieces_[g.id];
        if (!pieces) g.pieces = pieces = std::make_shared<std::vector<Graphic::Piece>>();
        // The wrappers open and close as pieces of their own around the shape's pieces,
        // with the bounds of all they hold: a tile takes a wrapper with any shape in it.
        std::size_t begin = text->size();
        for (auto& w : ctx.wrappers) {
            openTag(*text, w);
            *text += '>';
        }
        if (!ctx.wrappers.empty()) pieces->push_back({std::uint32_t(begin), std::uint32_t(text->size()), bounds, {}, true});
        bool plain = true;
        // One wrapper that may blend is enough to deny every shape inside it a cover.
        for (auto& w : ctx.wrappers) plain = plain && !blends(w);
        cut(*text, *pieces, n, ctx.matrix, ctx.stroke, plain);
        begin = text->size();
        for (size_t i = 0; i < ctx.wrappers.size(); ++i) *text += "</g>";
        if (!ctx.wrappers.empty()) pieces->push_back({std::uint32_t(begin), std::uint32_t(text->size()), bounds, {}, true});
    }

    // Whether a group's own attributes may let what is beneath its shapes show through.
    static bool blends(const pugi::xml_node& n) {
        // Goes by the presence of the attribute, not its value, so opacity="1" counts too. The
        // doubt falls on the side of drawing what lies beneath.
        for (const char* a : {"opacity", "fill-opacity", "style", "mask", "clip-path", "filter"})
            if (n.attribute(a)) return true;
        return false;
    }

    // The part of a rectangle filled with a plain colour, upright and not see-through, that
    // it paints wholly; empty for any other shape.
    static Box coverOf(const pugi::xml_node& n, const Matrix& outer) {
        if (std::string(n.name()) != "rect" || blends(n)) return {};
        // Looks only at the rect's own fill attribute; a colour set on a group around it gives no
        // cover.
        if (!svg::parseColour(n.attribute("fill").value())) return {};
        Matrix m = outer;
        if (auto t = n.attribute("transform")) {
            auto parsed = svg::parseTransform(t.value());
            if (!parsed) return {};
            m = m * *parsed;
        }
        // The bounds of a rotated rectangle take in corners that it does not paint.
        if (!m.axisAligned()) return {};
        // Rounded corners are left out by shrinking every side by the larger radius: 100 by 40
        // with rx 5 covers the inner 90 by 30. If nothing remains, as with 20 by 20 and rx 10, the
        // cover is empty.
        const double round = std::max(svg::number(n, "rx"), svg::number(n, "ry"));
        const Box inner = {svg::number(n, "x") + round, svg::number(n, "y") + round, svg::number(n, "width") - 2 * round,
                           svg::number(n, "height") - 2 * round};
        return inner.w > 0 && inner.h > 0 ? m.boundsOf(inner) : Box{};
    }

    // Writes the element as pieces: a group opens and closes as pieces of its own around
    // its children's, each shape is one, so a tile is drawn from the shapes that reach it
    // even inside a group of a thousand.
    static void cut(std::string& text, std::vector<Graphic::Piece>& pieces, const pugi::xml_node& n, const Matrix& outer,
                    double stroke, bool plain) {
        std::vector<svg::ShapeFault> ignored;  // reported once, for the whole shape
        if (std::string(n.name()) != "g") {
            const std::size_t begin = text.size();
            writeElement(text, n);
            pieces.push_back({std::uint32_t(begin), std::uint32_t(text.size()), svg::shapeBounds(n, outer, stroke, ignored),
                              plain ? coverOf(n, outer) : Box{}});
            return;
        }
        // Once a group on the way down may blend, this stays false for everything inside it.
        plain = plain && !blends(n);
        const Box bounds = svg::shapeBounds(n, outer, stroke, ignored);
        Matrix inner = outer;
        if (auto t = n.attribute("transform"))
            if (auto parsed = svg::parseTransform(t.value())) inner = outer * *parsed;
        // The stroke setting as it stands inside this group, passed down so that the children's
        // bounds allow for an inherited stroke.
        const double own = svg::strokeWithin(n, stroke);
        std::size_t begin = text.size();
        openTag(text, n);
        text += '>';
        pieces.push_back({std::uint32_t(begin), std::uint32_t(text.size()), bounds, {}, true});
        for (auto c : n.children())
            if (c.type() == pugi::node_element) cut(text, pieces, c, inner, own, plain);
        // The closing tag gets the same bounds as the opening one, so a choice made by bounds
        // takes both or neither and the tags stay balanced.
        begin = text.size();
        text += "</g>";
        pieces.push_back({std::uint32_t(begin), std::uint32_t(text.size()), bounds, {}, true});
    }

    static bool sameFrames(const FrameSet& a, const FrameSet& b) {
        for (int f = 1; f <= 64; ++f)
            if (a.contains(f) != b.contains(f)) return false;
        return true;
    }

    // Adds a child that code can find by its id, and the layer that shows it. When the id comes
    // back on other frames only a layer is added: the kind, placement and text of the first
    // element stand.
    void namedChild(Symbol& s, const pugi::xml_node& n, const std::string& id, const FrameSet& fs, const Context& ctx) {
        int existing = s.childIndex(id);
        if (existing >= 0) {
            // The same child on other frames is one child; on the same frame twice it is a fault.
            for (auto& layer : s.layers)
                if (layer.kind == Layer::Kind::Child && layer.index == existing && overlap(layer.frames, fs, s.frames)) {
                    fault(line(n), "duplicate id \"" + id + "\" in " + s.name);
                    return;
                }
            s.layers.push_back({Layer::Kind::Child, existing, fs});
            return;
        }
        std::string tag = n.name();
        ChildSpec c;
        c.id = id;
        c.line = line(n);
        c.alpha = n.attribute("opacity") ? svg::number(n, "opacity", 1) : 1;
        c.copyOf = n.attribute("data-copy-of").value();
        c.clue = n.attribute("data-clue").as_bool();
        if (tag == "text") {
            c.kind = ChildSpec::Kind::Text;
            c.style = textStyle(n);
            c.text = textOf(n);
            c.placement = textPlacement(n, c.style, ctx.matrix);
        } else if (auto sym = n.attribute("data-symbol")) {
            c.kind = ChildSpec::Kind::Instance;
            c.symbolName = sym.value();
            // Without data-class the class is named after the symbol.
            c.className = n.attribute("data-class") ? n.attribute("data-class").value() : c.symbolName;
            c.placement = ctx.matrix * ownTransform(n);
        } else if (tag == "g") {
            c.kind = ChildSpec::Kind::Inline;
            c.className = n.attribute("data-class").value();
            // The group's transform goes into the placement, and clip() leaves it out of the inner
            // symbol, so it is applied once.
            c.placement = ctx.matrix * ownTransform(n);
            c.inlineSymbol = clip(n, s.name + "/" + id);
        } else {
            // A lone named shape is a one-shape clip: hotspots are often just a rect.
            c.kind = ChildSpec::Kind::Inline;
            c.className = n.attribute("data-class").value();
            // Unlike a group, the shape keeps its transform in its own text, so adding it to the
            // placement would apply it twice. The bare context likewise leaves the outer groups to
            // the placement.
            c.placement = ctx.matrix;
            auto inner = std::make_shared<Symbol>();
            inner->name = s.name + "/" + id;
            inner->file = file_.string();
            inner->line = c.line;
            Context bare;
            graphic(*inner, n, FrameSet::all(), bare);
            c.inlineSymbol = inner;
        }
        s.children.push_back(std::move(c));
        s.layers.push_back({Layer::Kind::Child, int(s.children.size() - 1), fs});
    }

    // A set without ranges holds all frames yet has 0 as its highest, so the clip's length and 1
    // also bound the search. Two such sets therefore meet on frame 1.
    static bool overlap(const FrameSet& a, const FrameSet& b, int frames) {
        for (int f = 1; f <= std::max({frames, a.highest(), b.highest(), 1}); ++f)
            if (a.contains(f) && b.contains(f)) return true;
        return false;
    }

    std::filesystem::path file_;
    std::string text_;
    LineMap lines_;
    std::vector<ArtFault>& faults_;
    // Starts as an empty string so that the pointer is never null.
    std::shared_ptr<const std::string> defs_ = std::make_shared<const std::string>();
    // The text of each graphic as it grows, shape by shape.
    std::unordered_map<std::uint64_t, std::shared_ptr<std::string>> texts_;
    std::unordered_map<std::uint64_t, std::shared_ptr<std::vector<Graphic::Piece>>> pieces_;
};

}  // namespace

// No ranges at all means every frame, not none.
bool FrameSet::contains(int frame) const {
    if (ranges_.empty()) return true;
    for (auto& [a, b] : ranges_)
        if (frame >= a && frame <= b) return true;
    return false;
}

// Gives 0 for a set that has no ranges, and callers must reckon with that.
int FrameSet::highest() const {
    int h = 0;
    for (auto& r : ranges_) h = std::max(h, r.second);
    return h;
}

// Gives -1 when no child has the id. Only direct children are searched, not those inside inline
// symbols.
int Symbol::childIndex(const std::string& id) const {
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].id == id) return int(i);
    return -1;
}

std::string ArtFault::message() const {
    return file.string() + ":" + std::to_string(line) + ": " + what;
}

std::shared_ptr<Symbol> ArtLibrary::parse(const std::string& file, std::vector<ArtFault>& faults) {
    std::string why;
    auto text = Assets::read(file, sizeLimit::kArt, &why);
    if (!text) {
        faults.push_back({file, 0, why == "missing" ? "cannot be read: it is missing" : "cannot be read: " + why});
        return nullptr;
    }
    return parse(file, std::move(*text), faults);
}

std::shared_ptr<Symbol> ArtLibrary::parse(const std::string& file, std::string text, std::vector<ArtFault>& faults) {
    return Reader(file, std::move(text), faults).read();
}

namespace {
// The levels' art is read when a level first needs it.
bool readLater(const std::string& file) { return file.find("/levels/") != std::string::npos; }
}  // namespace

// Files with another extension are ignored. When two files share a stem the first one keeps the
// name and the other is recorded as a fault. All names are gathered before any file is read,
// because checking an instance needs the full list.
ArtLibrary::ArtLibrary(const std::vector<std::string>& files) {
    for (auto& f : files) {
        if (std::filesystem::path(f).extension() != ".svg") continue;
        std::string name = std::filesystem::path(f).stem().string();
        if (auto it = files_.find(name); it != files_.end()) {
            faults_.push_back({f, 1, "symbol \"" + name + "\" is also drawn in " + it->second});
            continue;
        }
        files_[name] = f;
    }
    for (auto& [name, file] : files_)
        if (!readLater(file)) load(name);
}

// Gives null for an unknown name or faulty art and does not throw. The pointer belongs to symbols_
// and lasts only while the entry stays there.
const Symbol* ArtLibrary::load(const std::string& name) const {
    if (auto it = symbols_.find(name); it != symbols_.end()) return it->second.get();
    auto file = files_.find(name);
    // A name that failed once is not read again, so its faults are not listed twice.
    if (file == files_.end() || broken_.count(name)) return nullptr;
    size_t before = faults_.size();
    auto symbol = parse(file->second, faults_);
    if (!symbol || faults_.size() != before) {
        broken_.insert(name);
        return nullptr;
    }
    // Stored before the checks because checkCycles loads the symbols this one holds. If one of
    // them points back here, its load finds this entry and does not read the file again without
    // end.
    symbols_[name] = symbol;
    checkInstances(*symbol);
    checkCycles(*symbol);
    // The checks add faults of their own, so the entry made above is taken back when they do.
    if (faults_.size() != before) {
        symbols_.erase(name);
        broken_.insert(name);
        return nullptr;
    }
    return symbol.get();
}

void ArtLibrary::readAll() {
    for (auto& [name, file] : files_) load(name);
}

// Drops only the library's own hold: a symbol handed out as a shared pointer lives on with its
// holder. The next request reads the file again and gives its graphics new ids.
void ArtLibrary::releaseLevels() const {
    std::erase_if(symbols_, [this](const auto& entry) { return readLater(files_.at(entry.first)); });
}

// Asks only whether a file exists for each instance's name and reads nothing. Inline symbols are
// searched too, since their instances are not among the outer symbol's children.
void ArtLibrary::checkInstances(const Symbol& s) const {
    for (auto& c : s.children) {
        if (c.kind == ChildSpec::Kind::Instance && !files_.count(c.symbolName))
            faults_.push_back({s.file, c.line, "unknown data-symbol \"" + c.symbolName + "\""});
        if (c.inlineSymbol) checkInstances(*c.inlineSymbol);
    }
}

namespace {

// Gathers the instances at every inline depth, in document order. The pointers lead into the
// symbol, so it must outlive the list.
void instancesOf(const Symbol& s, std::vector<const ChildSpec*>& out) {
    for (auto& c : s.children) {
        if (c.kind == ChildSpec::Kind::Instance) out.push_back(&c);
        if (c.inlineSymbol) instancesOf(*c.inlineSymbol, out);
    }
}

}  // namespace

// A symbol that holds itself, through any chain of instances, would be built without end.
// The symbols it holds are read on the way: a fault in one of them is its fault too.
void ArtLibrary::checkCycles(const Symbol& from) const {
    std::set<std::string> open;
    std::function<void(const Symbol&)> visit = [&](const Symbol& s) {
        open.insert(s.name);
        std::vector<const ChildSpec*> instances;
        instancesOf(s, instances);
        for (const ChildSpec* c : instances) {
            if (open.count(c->symbolName)) {
                faults_.push_back({s.file, c->line, "data-symbol \"" + c->symbolName + "\" holds itself"});
                continue;
            }
            if (symbols_.count(c->symbolName)) continue;
            if (const Symbol* held = load(c->symbolName)) visit(*held);
        }
        open.erase(s.name);
    };
    visit(from);
}

// Throws where load() gives null. The message is the first fault found by this call; if the art
// had already failed earlier there is no new one, and only the file is named.
std::shared_ptr<const Symbol> ArtLibrary::symbol(const std::string& name) const {
    if (!files_.count(name)) throw ArtError("the art has no symbol \"" + name + "\"");
    size_t before = faults_.size();
    if (!load(name)) {
        if (faults_.size() > before) throw ArtError(faults_[before].message());
        throw ArtError("the art of symbol \"" + name + "\" is faulty: " + files_.at(name));
    }
    return symbols_.at(name);
}

// Level art that has not been read yet is listed too, as its faults are not known before it is
// loaded.
std::vector<std::string> ArtLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, f] : files_)
        if (!broken_.count(n)) out.push_back(n);
    return out;
}

}  // namespace fr
