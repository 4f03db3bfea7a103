#include "fr/SdkManager.h"

#include <memory>

#include "BuildSettings.h"
#include "fr/Platform.h"
#include "fr/Runtime.h"

namespace fr {
namespace {

// Dialog replies count only for the start of the app that asked; a restart drops it.
std::shared_ptr<int> subscription;

void startAnalytics() { Runtime::get().analytics().start(build::analyticsKey, SdkManager::channelID); }

void readChannelFile() {
    // Without a usable file the game is on the default channel, and reports all the same.
    if (std::string id = channelOfFile("channel.txt"); !id.empty()) SdkManager::channelID = id;
    startAnalytics();
    Analytics& analytics = Runtime::get().analytics();
    analytics.setAccount(analytics.deviceId());
    analytics.setAccountTypeAnonymous();
}

}  // namespace

std::string SdkManager::channelID = build::defaultChannel;

void SdkManager::initSDK() {
    Runtime& runtime = Runtime::get();
    runtime.channelSdk().init();
    subscription = std::make_shared<int>();
    runtime.native().onStatus([alive = std::weak_ptr<int>(subscription)](const std::string& code,
                                                                         const std::string& level) {
        if (alive.expired()) return;
        if (code == "AlertDialogFunction" && level == "btn1") Runtime::get().stage().quit();
    });
    // Read once the start-up has returned, so that it never waits for the file.
    runtime.stage().post(readChannelFile);
}

void SdkManager::handleActivate() {
    Runtime& runtime = Runtime::get();
    runtime.stage().setKeepAwake(true);
    runtime.audio().setGlobalVolume(1);
    startAnalytics();
}

void SdkManager::handleDeactivate() {
    Runtime& runtime = Runtime::get();
    runtime.audio().setGlobalVolume(0);
    runtime.analytics().pause();
}

void SdkManager::onMessionBegin(const std::string& mission) { Runtime::get().analytics().missionBegin(mission); }

void SdkManager::onMissionCompleted(const std::string& mission) {
    Runtime::get().analytics().missionCompleted(mission);
}

void SdkManager::showDialog(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no) {
    Runtime::get().native().showDialog(title, message, yes, no);
}

void SdkManager::email(const std::string& address, const std::string& title, const std::string& content) {
    Runtime::get().native().email(address, title, content);
}

void SdkManager::reset() {
    channelID = build::defaultChannel;
    subscription.reset();
}

}  // namespace fr
