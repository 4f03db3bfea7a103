#pragma once
// The texts a level has shown, in both languages: a change of language finds the other
// language's text of whatever is on screen.
#include <string>

#include "fr/Clip.h"
#include "fr/Rules.h"

namespace fr {

class Translations {
public:
    // Every text tr() gives out is kept with its counterpart.
    static void remember(const std::string& chinese, const std::string& english);
    // The text in the language, when it is a text remembered.
    static const std::string* in(Language language, const std::string& text);
    // Every text field under the clip and every speech box's lines, in the language.
    static void apply(Clip& clip, Language language);
};

}  // namespace fr
