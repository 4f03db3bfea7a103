// A start that fails tells the player in the game's language, and the log has the detail.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "StartFailure.h"

namespace fr {
namespace {

TEST(StartFailure, TheNoticeIsInThePlayersLanguageUnderTheGamesName) {
    // The game's name as its title screen shows it in each language.
    const StartNotice english = startFailureNotice(Language::English), chinese = startFailureNotice(Language::Chinese);
    EXPECT_EQ(english.title, "Fifteen Rooms");
    EXPECT_EQ(chinese.title, "十五间密室");
    EXPECT_NE(english.message.find("could not start"), std::string::npos);
    EXPECT_NE(chinese.message.find("无法启动"), std::string::npos);
}

TEST(StartFailure, WithoutAScreenTheDetailGoesToTheLogAndNothingWaits) {
    std::vector<std::string> logged;
    SDL_LogOutputFunction before;
    void* beforeData;
    SDL_LogGetOutputFunction(&before, &beforeData);
    SDL_LogSetOutputFunction([](void* to, int, SDL_LogPriority, const char* message) {
        static_cast<std::vector<std::string>*>(to)->push_back(message);
    }, &logged);
    tellStartFailure("art/shell/GameRoot.svg:3: no such symbol", false, Language::Chinese);
    SDL_LogSetOutputFunction(before, beforeData);
    EXPECT_EQ(logged, std::vector<std::string>{"art/shell/GameRoot.svg:3: no such symbol"});
}

}  // namespace
}  // namespace fr
