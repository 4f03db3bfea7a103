/*
 * Swaps the texts in a tree of clips between Chinese and English by looking each one up in a table
 * of pairs. remember files a pair under both of its texts, in picks the wanted half, and apply
 * walks the tree. A text with no entry stays as it is.
 */
#include "fr/Translations.h"

#include <map>

#include "fr/FreeTip.h"
#include "fr/TextField.h"
#include "fr/char_mc_451.h"

namespace fr {
namespace {

// A text of either language to its pair, Chinese first.
std::map<std::string, std::pair<std::string, std::string>>& pairs() {
    static std::map<std::string, std::pair<std::string, std::string>> table;
    return table;
}

}  // namespace

void Translations::remember(const std::string& chinese, const std::string& english) {
    if (chinese == english) return;
    // try_emplace keeps an existing entry, so a text remembered again with another partner still
    // gives its first one.
    pairs().try_emplace(chinese, chinese, english);
    pairs().try_emplace(english, chinese, english);
}

const std::string* Translations::in(Language language, const std::string& text) {
    const auto found = pairs().find(text);
    if (found == pairs().end()) return nullptr;
    return language == Language::Chinese ? &found->second.first : &found->second.second;
}

void Translations::apply(Clip& clip, Language language) {
    // The notice is drawn in its language's frame.
    if (auto* notice = dynamic_cast<FreeTip*>(&clip)) notice->gotoAndStop(languageFrame(language));
    // Pages waiting in arrT are swapped too, or the next tap would bring up the old language.
    if (auto* speech = dynamic_cast<char_mc_451*>(&clip))
        for (std::string& line : speech->arrT)
            if (const std::string* other = in(language, line)) line = *other;
    for (size_t i = 0; i < clip.numChildren(); ++i) {
        DisplayObject& child = clip.childAt(i);
        if (auto* field = dynamic_cast<TextField*>(&child)) {
            if (const std::string* other = in(language, field->text)) field->text = *other;
        } else if (auto* inner = dynamic_cast<Clip*>(&child)) {
            apply(*inner, language);
        }
    }
}

}  // namespace fr
