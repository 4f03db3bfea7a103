#pragma once
// The art library: SVG symbols loaded by name, each with a timeline of frames, labels,
// named children and static graphics. See assets/art for the format.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "fr/Geometry.h"
#include "fr/HitShape.h"

namespace fr {

// A fault in the art, or a name the code asks for that the art lacks.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The frames an item of a timeline is present on: a list of inclusive ranges.
class FrameSet {
public:
    static FrameSet all() { return FrameSet{}; }
    static FrameSet range(int first, int last) { return FrameSet{{{first, last}}}; }
    bool contains(int frame) const;
    int highest() const;

private:
    explicit FrameSet(std::vector<std::pair<int, int>> r = {}) : ranges_(std::move(r)) {}
    std::vector<std::pair<int, int>> ranges_;  // empty means every frame
};

struct TextStyle {
    double size = 12;
    std::uint32_t color = 0x000000;
    enum class Align { Left, Centre, Right } align = Align::Left;
    bool bold = false;
    double width = 0;      // the box's width; 0: as wide as the text
    double height = 0;     // the box's height; 0: one line
    bool wordWrap = false;
    double lineHeight = 1.3;  // in font sizes
    bool operator==(const TextStyle&) const = default;
};

// A run of static shapes between named children: one SVG fragment, rasterised as one
// texture per display scale. Copies share the text.
struct Graphic {
    std::uint64_t id = 0;      // unique, the key of texture caches
    std::shared_ptr<const std::string> svg;   // fragment with its group context, in the clip's coordinates
    std::shared_ptr<const std::string> defs;  // the file's <defs>, for gradients
    // Each shape's part of the text with its bounds: a tile of the raster is drawn from
    // the shapes that reach it alone.
    struct Piece {
        std::uint32_t begin, end;
        Box bounds;
        Box cover;             // a part it paints wholly opaque: a tile within it needs nothing beneath
        bool wrapper = false;  // a group's opening or closing tag, kept with any shape in it
    };
    std::shared_ptr<const std::vector<Piece>> pieces;
    Box bounds;                // conservative, in the clip's coordinates
    std::string file;
    int line = 0;
    // The hit mask: one bit a point, over the part of the graphic a stage can show. Made
    // once, on a worker thread ahead of the first tap; until it is, the shapes answer.
    struct Mask {
        std::once_flag made;
        std::atomic<bool> ready{false};
        std::vector<std::uint8_t> bits;
        int w = 0, h = 0;
        Box box;             // what the bits cover, in the clip's coordinates
        double scale = 1;    // points per design unit
        std::once_flag outlined;
        std::unique_ptr<const HitShape> shape;
    };
    std::shared_ptr<Mask> mask = std::make_shared<Mask>();
    // Makes the mask now, unless it is made or being made (then waits for it).
    void makeMask() const;
    bool maskReady() const { return mask->ready.load(std::memory_order_acquire); }
    // The fragment with every opacity 1: transparent fills still hit.
    std::string hitSvg() const;
    // Never waits for the mask: the shapes answer where it is not made.
    bool hit(Point local) const;
};

struct StaticText {
    std::string text;
    TextStyle style;
    Matrix placement;  // top-left of the text box
    int line = 0;
};

struct Symbol;

struct ChildSpec {
    enum class Kind { Inline, Instance, Text } kind = Kind::Inline;
    std::string id;
    std::string symbolName;              // Instance: the other symbol
    std::string className;               // data-class, or the instance's symbol name
    std::shared_ptr<const Symbol> inlineSymbol;  // Inline: its own timeline
    Matrix placement;
    double alpha = 1;
    std::string text;                    // Text: initial text
    TextStyle style;
    std::string copyOf;                  // data-copy-of: the part of another scene it shows
    bool clue = false;                   // data-clue: a part the player reads, held to its contrast
    int line = 0;
};

struct Layer {
    enum class Kind { Graphic, Text, Child } kind;
    int index;  // into graphics, texts or children
    FrameSet frames;
};

struct Symbol {
    std::string name;
    std::string file;
    int line = 0;
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Graphic> graphics;
    std::vector<StaticText> texts;
    std::vector<ChildSpec> children;  // by first appearance
    std::vector<Layer> layers;        // in drawing order
    int childIndex(const std::string& id) const;
};

// A problem found while reading the art: the file, the line and what is wrong.
struct ArtFault {
    std::filesystem::path file;
    int line;
    std::string what;
    std::string message() const;
};

class ArtLibrary {
public:
    // Knows the listed art files, paths relative to the asset root (an index's list), and
    // reads at once all but the levels' art: a level's symbols are read when first asked
    // for, so the title never waits for the art of fifteen levels. Faults are collected;
    // the runtime throws the first one as an ArtError.
    explicit ArtLibrary(const std::vector<std::string>& files);

    const std::vector<ArtFault>& faults() const { return faults_; }
    bool has(const std::string& name) const { return files_.count(name) != 0; }
    // The symbol of that name, read now if it was not; ArtError naming it when the art
    // lacks it, or naming the file and line of a fault in it.
    std::shared_ptr<const Symbol> symbol(const std::string& name) const;
    // Every symbol's name, read or not, but those read and found faulty.
    std::vector<std::string> names() const;
    // Whether the symbol has been read.
    bool read(const std::string& name) const { return symbols_.count(name) != 0; }
    // Reads every file not read yet, collecting their faults (the art checker's way).
    void readAll();
    // Forgets the levels' symbols read so far, their text and hit masks with them, once no
    // clip holds them: a level that has ended keeps nothing. They are read again when
    // next asked for.
    void releaseLevels() const;

    // Parses one asset file (used by the loader and the checker); faults go to `faults`.
    static std::shared_ptr<Symbol> parse(const std::string& file, std::vector<ArtFault>& faults);
    // The same on the file's text, read already; `file` names it in faults.
    static std::shared_ptr<Symbol> parse(const std::string& file, std::string text, std::vector<ArtFault>& faults);

private:
    // Reads the file of a known name; the faults it adds go to faults_.
    const Symbol* load(const std::string& name) const;
    void checkInstances(const Symbol& s) const;
    void checkCycles(const Symbol& from) const;

    std::map<std::string, std::string> files_;  // symbol name -> its file
    mutable std::map<std::string, std::shared_ptr<const Symbol>> symbols_;
    mutable std::set<std::string> broken_;  // read, and faulty
    mutable std::vector<ArtFault> faults_;
};

}  // namespace fr
