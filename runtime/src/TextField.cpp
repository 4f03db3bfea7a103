/*
 * Breaks text into lines that fit a width, and measures, hashes and queues the result for drawing.
 * laid() is the centre: it splits the text at newlines, wraps each paragraph through breakUnits()
 * and wrap(), and keeps lines, box and hash together in laid_. The queries read that cache
 * directly or through each other, so a change of text or format needs no call: the next query
 * notices it. Positions in the text are byte offsets into UTF-8.
 */
#include "fr/TextField.h"

#include <cmath>
#include <cstring>
#include <functional>

#include "fr/Fonts.h"

namespace fr {
namespace {

// Goes by the first byte alone. A byte that fits no shorter pattern counts as 4, so the caller
// must cap the result at the bytes left.
size_t codepointLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 6) return 2;
    if ((c >> 4) == 14) return 3;
    return 4;
}

bool closesALine(const char* cp, size_t n) {
    static const char* const marks[] = {"，", "。", "！", "？", "；", "：", "、", "）", "」", "』", "”", "’", "…", "—"};
    for (const char* m : marks)
        if (std::strlen(m) == n && std::memcmp(cp, m, n) == 0) return true;
    return false;
}

// A place a line may end after: a word with its trailing spaces, or one wide character
// (Chinese breaks between any two) with the closing punctuation that follows it.
struct Unit {
    size_t begin, end;  // in the paragraph
    size_t spaces;      // trailing spaces
    bool wide;
    double width = 0;   // without the trailing spaces
};

// The units cover the paragraph without gaps: "ab  cd" gives bytes 0 to 4 with 2 trailing spaces,
// then 4 to 6. Leading spaces form a unit of their own, of width 0.
std::vector<Unit> breakUnits(const std::string& para) {
    std::vector<Unit> units;
    size_t word = std::string::npos;  // start of the word being read
    auto endWord = [&](size_t at) {
        if (word == std::string::npos) return;
        size_t spaces = 0;
        while (spaces < at - word && para[at - 1 - spaces] == ' ') ++spaces;
        units.push_back({word, at, spaces, false});
        word = std::string::npos;
    };
    for (size_t i = 0; i < para.size();) {
        size_t n = std::min(codepointLength(static_cast<unsigned char>(para[i])), para.size() - i);
        bool wide = n >= 3;
        // With a word open, the mark simply joins it. Otherwise it extends the last unit, whose
        // spaces drop to 0 because they now lie inside it. A mark that opens the paragraph has
        // nothing to join and becomes a unit itself.
        if (wide && closesALine(para.data() + i, n) && (word != std::string::npos || !units.empty())) {
            // Closing punctuation stays at the end of the line before it.
            if (word == std::string::npos) units.back().end = i + n, units.back().spaces = 0;
        } else if (wide) {
            endWord(i);
            units.push_back({i, i + n, 0, true});
        } else {
            if (word == std::string::npos) word = i;
            if (para[i] == ' ' && (i + 1 >= para.size() || para[i + 1] != ' ')) endWord(i + 1);
        }
        i += n;
    }
    endWord(para.size());
    return units;
}

// `last` is exclusive. Spaces between units stay; only those after the final unit go.
std::string trimmed(const std::string& para, const std::vector<Unit>& units, size_t first, size_t last) {
    size_t b = units[first].begin, e = units[last - 1].end - units[last - 1].spaces;
    return para.substr(b, e - b);
}

// Wraps a paragraph to the width: units go on a line while their measured widths fit, so
// the text is measured about twice in all, whatever its length.
void wrap(const std::string& para, const TextStyle& f, std::vector<TextField::Line>& out) {
    auto units = breakUnits(para);
    // A blank line still has to take up its height.
    if (units.empty()) {
        out.push_back({"", 0});
        return;
    }
    double space = Fonts::measure(" ", f.size, f.bold);
    for (auto& u : units) u.width = Fonts::measure(para.substr(u.begin, u.end - u.spaces - u.begin), f.size, f.bold);
    struct Span {
        size_t first, last;
        std::string text;
        double width;
    };
    std::vector<Span> lines;
    for (size_t i = 0; i < units.size();) {
        size_t j = i;
        double run = 0;
        // The first unit is taken whatever its width, so the loop always advances and an overlong
        // word gets its own line. Spaces are added after the test and cannot push their own word
        // off: at width 100, a 40 wide word with a space of 5, then a 55 wide word, just fit.
        while (j < units.size() && (j == i || run + units[j].width <= f.width)) {
            run += units[j].width + double(units[j].spaces) * space;
            ++j;
        }
        // Kerning between units can add a hair to the sum: the whole line decides.
        std::string text = trimmed(para, units, i, j);
        double w = Fonts::measure(text, f.size, f.bold);
        while (w > f.width && j > i + 1) {
            --j;
            text = trimmed(para, units, i, j);
            w = Fonts::measure(text, f.size, f.bold);
        }
        lines.push_back({i, j, std::move(text), w});
        i = j;
    }
    // One Chinese character alone on the last line takes a companion from the line above.
    if (lines.size() >= 2) {
        // Units 0 to 4 above and 5 alone become 0 to 3 and 4 to 5. The line above must hold two
        // units or more, so it is never emptied, and the pair must fit the width, or both lines
        // stay as they are.
        Span& last = lines.back();
        Span& above = lines[lines.size() - 2];
        if (last.last - last.first == 1 && units[last.first].wide && above.last - above.first >= 2 &&
            units[above.last - 1].wide) {
            std::string joined = trimmed(para, units, above.last - 1, last.last);
            double w = Fonts::measure(joined, f.size, f.bold);
            if (w <= f.width) {
                // Comes first: the new last line starts at the lowered above.last.
                --above.last;
                above.text = trimmed(para, units, above.first, above.last);
                above.width = Fonts::measure(above.text, f.size, f.bold);
                last = {above.last, last.last, std::move(joined), w};
            }
        }
    }
    for (auto& l : lines) out.push_back({std::move(l.text), l.width});
}

void mix(std::uint64_t& h, std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }

}  // namespace

const TextField::Laid& TextField::laid() const {
    // The returned reference is to laid_ itself, so its contents are replaced by the first query
    // after a change.
    if (laid_.valid && laid_.text == text && laid_.format == format) return laid_;
    Laid l;
    l.valid = true;
    l.text = text;
    l.format = format;
    size_t start = 0;
    // Start may equal the size: empty text gives one empty line, and "a\n" gives two. So there is
    // at least one line, which the height below relies on when it subtracts 1.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!format.wordWrap || format.width <= 0) l.lines.push_back({para, Fonts::measure(para, format.size, format.bold)});
        else wrap(para, format, l.lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    double w = format.width;
    if (w <= 0)
        for (auto& line : l.lines) w = std::max(w, line.width);
    // The last line keeps room for the whole face, descenders included.
    double lineH = format.size * format.lineHeight;
    // Three lines of 24 with a face 27 high make 2 * 24 + 27 = 75.
    double h = double(l.lines.size() - 1) * lineH + std::max(lineH, Fonts::height(format.size));
    double left = 0;
    if (format.width <= 0 && format.align == TextStyle::Align::Centre) left = -w / 2;
    if (format.width <= 0 && format.align == TextStyle::Align::Right) left = -w;
    l.box = {left, 0, w, h};
    // std::hash may differ between runs of the program, so the value is only good for comparing
    // within one run.
    l.look = std::hash<std::string>{}(text);
    for (double v : {format.size, format.width, format.lineHeight}) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        mix(l.look, bits);
    }
    // Wrap is bit 0, bold bit 1, alignment starts at bit 2 and colour at bit 8, so the fields stay
    // apart while alignment is below 64.
    mix(l.look, std::uint64_t(format.color) << 8 | std::uint64_t(format.align) << 2 | std::uint64_t(format.bold) << 1 |
                    std::uint64_t(format.wordWrap));
    // Stored only when complete: if measuring throws, the previous layout is still whole.
    laid_ = std::move(l);
    return laid_;
}

const std::vector<TextField::Line>& TextField::layout() const { return laid().lines; }
Box TextField::box() const { return laid().box; }
std::uint64_t TextField::look() const { return laid().look; }

// Returns a message for the first misfit, or an empty string. Half a unit is tolerated: in a box
// 100 wide, 100.4 passes and 100.6 is reported as 101. Without a set height, the text must stay on
// one line.
std::string TextField::overflow() const {
    if (format.width <= 0 || text.empty()) return "";
    const auto& lines = layout();
    for (auto& l : lines)
        if (l.width > format.width + 0.5)
            return "\"" + l.text + "\" is " + std::to_string(int(std::ceil(l.width))) + " wide, its box " +
                   std::to_string(int(format.width));
    const double tall = box().h;
    if (format.height > 0 ? tall > format.height + 0.5 : lines.size() > 1)
        return "\"" + text + "\" takes " + std::to_string(lines.size()) + " lines, " + std::to_string(int(std::ceil(tall))) +
               " high, its box " + (format.height > 0 ? std::to_string(int(format.height)) : std::string("one line"));
    return "";
}

bool TextField::hitsShape(Point stage, const Matrix& global, bool) const {
    // The point is taken into the field's own space, and the whole box counts, gaps between
    // letters included.
    return box().contains(global.inverse().apply(stage));
}

void TextField::collect(DrawList& out, const Matrix& global, double a) const {
    // The entry carries a pointer to this field, so the field must outlive the use of the list.
    if (a * alpha > 0 && !text.empty()) out.push_back({nullptr, this, nullptr, global, a * alpha});
}

Box TextField::bounds(const Matrix& global) const { return global.boundsOf(box()); }

}  // namespace fr
