#pragma once
// The running app: SDL, the window or the offscreen surface, the stage, the art, sound,
// fonts and the platform components, and the window's event loop.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "fr/Art.h"
#include "fr/Audio.h"
#include "fr/Canvas.h"
#include "fr/Platform.h"
#include "fr/SafeArea.h"
#include "fr/Stage.h"

namespace fr {

struct RuntimeOptions {
    bool headless = true;
    std::vector<std::filesystem::path> assets;   // asset roots, searched in order; {""} on Android
    std::string artFolder = "art";               // the indexed art below it that the game draws
    std::string font;                            // asset path of the font
    std::filesystem::path storeFolder;           // the app's own folder for its files
    int width = 960, height = 540;               // window or offscreen size
    bool fullScreen = false;                     // the window fills the screen: a phone's
    Insets safeArea;                             // kept clear of the stage, in output pixels
    bool phoneSignals = false;                   // the safe area and the audio focus come from
                                                 // the phone's activity (fr/PhoneSignals.h)
};

// SDL or the display could not be started.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Of those, a window that cannot be opened: a headless run needs none.
class NoDisplay : public StartError {
public:
    using StartError::StartError;
};

class Runtime {
public:
    // Throws ArtError for a fault in the art or a missing art index, StartError when SDL
    // or the font cannot start. A window's renderer is made as its first frame is drawn,
    // which throws StartError when it cannot be made.
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    static Runtime& get();

    const RuntimeOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    // The game's window; null when headless.
    SDL_Window* window() const { return window_; }
    Stage& stage() { return stage_; }
    Audio& audio() { return *audio_; }
    const ArtLibrary& art() const { return *art_; }
    Canvas& canvas() { return *canvas_; }
    NativeUtility& native() { return *native_; }
    Analytics& analytics() { return *analytics_; }
    ChannelSdk& channelSdk() { return channelSdk_; }
    const std::filesystem::path& storeFolder() const { return options_.storeFolder; }

    // The insets the stage keeps clear of; the screen is drawn again inside the new ones.
    void setSafeArea(const Insets& insets);
    const Insets& safeArea() const { return insets_; }
    // Where the stage is on the output now, in pixels.
    SDL_Rect stageRect() const;

    // Draws the stage if what it shows changed since the last draw (or when forced);
    // true when it drew. Unless it waits for the rasters the screen needs, a screen not
    // ready is left for a later call and the old picture stays: the loop goes on meanwhile.
    bool render(bool force = false, bool waitForRasters = true);
    long framesDrawn() const { return framesDrawn_; }
    // Writes the screen as a PNG; false with the reason when it could not be written whole.
    bool shot(const std::filesystem::path& file, std::string* why = nullptr);

    // Handles every pending event; a fault in a handler is logged and the game goes on.
    void handleEvents();
    // Draws as a turn of the loop ends: nothing in the background, else what changed, or
    // everything when the screen was lost or exposed; true when it drew.
    bool present();
    // In the background (the app sent away, the window minimised): nothing is drawn.
    bool background() const { return background_; }

    // The window's loop: events, the clock, drawing when needed; returns on quit.
    void run();

private:
    // Starts SDL with the window or the offscreen surface and its renderer (a window's
    // comes with its first frame); StartError or NoDisplay when it cannot.
    void startSdl();
    // Frees the window or offscreen surface and its renderer, and ends SDL.
    void closeSdl();
    void handle(const SDL_Event& e);
    void goBackground();
    void comeForeground();
    Point toStage(int x, int y) const;
    // The window's renderer (a software one when it has no other), or the offscreen surface's.
    SDL_Renderer* makeRenderer();
    // Makes the window's renderer as its first frame is drawn; StartError when it cannot.
    void openRenderer();
    void outputSize(int& w, int& h) const;
    // The render device was lost with everything made on it: a new renderer and canvas,
    // and the whole screen rasterised again.
    void remakeRenderer();
    // Fits the stage into the safe rectangle of the output as it is now.
    void placeStage();
    // What the phone's activity told: the safe area, the audio focus.
    void hearPhone();

    RuntimeOptions options_;
    std::unique_ptr<ArtLibrary> art_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Stage stage_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<NativeUtility> native_;
    std::unique_ptr<Analytics> analytics_;
    ChannelSdk channelSdk_;
    std::uint64_t lastSignature_ = 0;
    Insets insets_;
    bool redraw_ = false;  // the window needs drawing whatever changed
    bool waiting_ = false;  // the last render found the screen's rasters not ready
    // The longest the loop sleeps with nothing due.
    static constexpr int kLongestSleepMs = 1000;
    bool background_ = false;
    long framesDrawn_ = 0;
};

}  // namespace fr
