#pragma once
// The game's one door to the channel SDK, the analytics client and the native utility.
#include <string>

namespace fr {

class SdkManager {
public:
    static std::string channelID;

    static void initSDK();
    static void handleActivate();
    static void handleDeactivate();
    static void onMessionBegin(const std::string& mission);
    static void onMissionCompleted(const std::string& mission);
    static void showDialog(const std::string& title, const std::string& message, const std::string& yes,
                           const std::string& no);
    static void email(const std::string& address, const std::string& title, const std::string& content);
    // Back to the start values: a fresh start of the app.
    static void reset();
};

}  // namespace fr
