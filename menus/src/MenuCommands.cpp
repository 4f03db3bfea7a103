#include "fr/MenuCommands.h"

#include <sstream>

#include "fr/GameRoot.h"

namespace fr {

void addMenuCommands(Playtest& playtest) {
    // What the sound toggle did: the volume the music plays at, and the one the newest
    // effect plays at and the next ones start with.
    playtest.add("expect volumes", [](const Playtest::Args& a) -> std::string {
        double music, effects;
        if (a.size() != 2 || !parseNumber(a[0], music) || !parseNumber(a[1], effects))
            return "expects MUSIC EFFECTS, two volumes";
        const GameRoot& root = GameRoot::get();
        if (root.channel.volume() == music && root.channel2.volume() == effects && root.volume == effects) return "";
        std::ostringstream why;
        why << "the music plays at " << root.channel.volume() << ", the newest effect at " << root.channel2.volume()
            << " and new effects start at " << root.volume;
        return why.str();
    });
}

}  // namespace fr
