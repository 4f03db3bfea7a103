#include "fr/TextField.h"

#include <cmath>

#include "fr/Fonts.h"

namespace fr {
namespace {

size_t codepointLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 6) return 2;
    if ((c >> 4) == 14) return 3;
    return 4;
}

bool closesALine(const std::string& cp) {
    static const char* const marks[] = {"，", "。", "！", "？", "；", "：", "、", "）", "」", "』", "”", "’", "…", "—"};
    for (const char* m : marks)
        if (cp == m) return true;
    return false;
}

// Units that a line may break after: a word with its trailing spaces, or one wide
// character (Chinese breaks between any two characters).
std::vector<std::string> breakUnits(const std::string& text) {
    std::vector<std::string> units;
    std::string word;
    for (size_t i = 0; i < text.size();) {
        size_t n = std::min(codepointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        std::string cp = text.substr(i, n);
        i += n;
        if (n >= 3 && closesALine(cp) && !(word.empty() && units.empty())) {
            // Closing punctuation stays at the end of the line before it.
            (word.empty() ? units.back() : word) += cp;
        } else if (n >= 3) {
            if (!word.empty()) units.push_back(word), word.clear();
            units.push_back(cp);
        } else {
            word += cp;
            if (cp == " ") units.push_back(word), word.clear();
        }
    }
    if (!word.empty()) units.push_back(word);
    return units;
}

}  // namespace

std::vector<TextField::Line> TextField::layout() const {
    int px = int(std::lround(format.size));
    std::vector<Line> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!format.wordWrap || format.width <= 0) {
            lines.push_back({para, double(Fonts::measure(para, px, format.bold))});
        } else {
            std::string line;
            for (auto& unit : breakUnits(para)) {
                std::string tried = line + unit;
                std::string visible = tried.substr(0, tried.find_last_not_of(' ') + 1);
                if (!line.empty() && Fonts::measure(visible, px, format.bold) > format.width) {
                    std::string kept = line.substr(0, line.find_last_not_of(' ') + 1);
                    lines.push_back({kept, double(Fonts::measure(kept, px, format.bold))});
                    line = unit;
                } else {
                    line = tried;
                }
            }
            std::string kept = line.substr(0, line.find_last_not_of(' ') + 1);
            lines.push_back({kept, double(Fonts::measure(kept, px, format.bold))});
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

Box TextField::box() const {
    auto lines = layout();
    double w = format.width;
    if (w <= 0)
        for (auto& l : lines) w = std::max(w, l.width);
    // The last line keeps room for the whole face, descenders included.
    double glyphs = std::max(1.0, double(Fonts::height(int(std::lround(format.size)))));
    double h = double(lines.size() - 1) * format.size * format.lineHeight + std::max(format.size * format.lineHeight, glyphs);
    double left = 0;
    if (format.width <= 0 && format.align == TextStyle::Align::Centre) left = -w / 2;
    if (format.width <= 0 && format.align == TextStyle::Align::Right) left = -w;
    return {left, 0, w, h};
}

bool TextField::hitsShape(Point stage, const Matrix& global, bool) const {
    return box().contains(global.inverse().apply(stage));
}

void TextField::collect(DrawList& out, const Matrix& global, double a) const {
    if (a * alpha > 0 && !text.empty()) out.push_back({nullptr, this, nullptr, global, a * alpha});
}

Box TextField::bounds(const Matrix& global) const { return global.boundsOf(box()); }

}  // namespace fr
