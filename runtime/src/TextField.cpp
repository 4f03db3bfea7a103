#include "fr/TextField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include <linebreak.h>

#include "fr/Fonts.h"

namespace fr {
namespace {

// One code point of UTF-8 at `at`, and its length in bytes.
char32_t codepointAt(const std::string& text, size_t at, size_t& length) {
    const auto c = static_cast<unsigned char>(text[at]);
    length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    length = std::min(length, text.size() - at);
    if (length == 1) return c;
    char32_t cp = c & (0x7f >> length);
    for (size_t k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3f);
    return cp;
}

bool ideograph(char32_t c) {
    return (c >= 0x3400 && c <= 0x9fff) || (c >= 0xf900 && c <= 0xfaff) || (c >= 0x20000 && c <= 0x3ffff);
}

// Chinese punctuation and full-width forms: a paragraph holding them, or an ideograph, is
// broken by the Chinese rules.
bool chinese(char32_t c) { return ideograph(c) || (c >= 0x3000 && c <= 0x303f) || (c >= 0xff00 && c <= 0xffef); }

// A place a line may end after: a word with its trailing spaces, or in Chinese one character
// with the punctuation that holds to it.
struct Unit {
    size_t begin, end;  // in the paragraph
    size_t spaces;      // trailing spaces
    int ideographs;     // how many Chinese characters it holds
    double width = 0;   // without the trailing spaces
};

// The break opportunities of the Unicode line breaking rules (libunibreak), Chinese ones
// for a Chinese paragraph: no line ends with an opening bracket or quote, none starts with
// closing punctuation, a run of ellipses or dashes stays whole. An English paragraph breaks
// only after a space or a hyphen.
std::vector<Unit> breakUnits(const std::string& para) {
    static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    (void)ready;
    bool isChinese = false;
    for (size_t i = 0, n = 0; i < para.size() && !isChinese; i += n) isChinese = chinese(codepointAt(para, i, n));
    std::vector<char> breaks(para.size());
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(para.data()), para.size(), isChinese ? "zh" : "en", breaks.data());
    std::vector<Unit> units;
    size_t begin = 0;
    int ideographs = 0;
    for (size_t i = 0, n = 0; i < para.size(); i += n) {
        if (ideograph(codepointAt(para, i, n))) ++ideographs;
        const size_t last = i + n - 1;
        const char b = breaks[last];
        const bool allowed = b == LINEBREAK_MUSTBREAK ||
                             (b == LINEBREAK_ALLOWBREAK && (isChinese || para[last] == ' ' || para[last] == '-'));
        if (!allowed && last + 1 < para.size()) continue;
        size_t spaces = 0;
        while (spaces < last + 1 - begin && para[last - spaces] == ' ') ++spaces;
        units.push_back({begin, last + 1, spaces, ideographs});
        begin = last + 1;
        ideographs = 0;
    }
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
        Span& last = lines.back();
        Span& above = lines[lines.size() - 2];
        if (last.last - last.first == 1 && units[last.first].ideographs == 1 && above.last - above.first >= 2 &&
            units[above.last - 1].ideographs > 0) {
            std::string joined = trimmed(para, units, above.last - 1, last.last);
            double w = Fonts::measure(joined, f.size, f.bold);
            if (w <= f.width) {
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
    if (laid_.valid && laid_.text == text && laid_.format == format) return laid_;
    if (laid_.text != text) Fonts::reportLacking(text);
    Laid l;
    l.valid = true;
    l.text = text;
    l.format = format;
    size_t start = 0;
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
    double h = double(l.lines.size() - 1) * lineH + std::max(lineH, Fonts::height(format.size));
    double left = 0;
    if (format.width <= 0 && format.align == TextStyle::Align::Centre) left = -w / 2;
    if (format.width <= 0 && format.align == TextStyle::Align::Right) left = -w;
    l.box = {left, 0, w, h};
    l.look = std::hash<std::string>{}(text);
    for (double v : {format.size, format.width, format.lineHeight}) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        mix(l.look, bits);
    }
    mix(l.look, std::uint64_t(format.color) << 8 | std::uint64_t(format.align) << 2 | std::uint64_t(format.bold) << 1 |
                    std::uint64_t(format.wordWrap));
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
