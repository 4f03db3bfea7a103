#include "fr/Runtime.h"

#include <exception>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "fr/Assets.h"
#include "fr/Classes.h"
#include "fr/Fonts.h"
#include "fr/Log.h"
#include "fr/PhoneSignals.h"

namespace fr {
namespace {
Runtime* running = nullptr;

// What the start reads on a thread of its own: the art library, then the font.
struct StartReading {
    std::string folder, font;
    std::unique_ptr<ArtLibrary> art{};
    std::exception_ptr failed{};
    std::string fontFailed{};
    static int run(void* self) {
        auto* r = static_cast<StartReading*>(self);
        try {
            r->art = std::make_unique<ArtLibrary>(AssetIndex::read().under(r->folder));
        } catch (...) {
            r->failed = std::current_exception();
        }
        TTF_Init();
        if (std::string why; !Fonts::open(r->font, &why))
            r->fontFailed = "the font " + r->font + " cannot be read as a font: " + why;
        return 0;
    }
};
}  // namespace

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
#if defined(__GLIBC__)
    // Rasters come and go by megabytes: each gets pages of its own, given back when it is
    // freed, rather than a heap that grows to hold the most there ever were.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    useThePlatformLog();
    Assets::setRoots(options_.assets);
    // The art and the font are read while SDL starts and opens the window. An SDL
    // thread: SDL's own per-thread state goes with it.
    StartReading reading{options_.artFolder, options_.font};
    SDL_Thread* reader = SDL_CreateThread(StartReading::run, "art", &reading);
    if (!reader) StartReading::run(&reading);
    try {
        startSdl();
    } catch (const StartError&) {
        // A fault in the art is told first, as it would be without a display.
        if (reader) SDL_WaitThread(reader, nullptr);
        Fonts::close();
        TTF_Quit();
        if (reading.art && !reading.art->faults().empty()) throw ArtError(reading.art->faults().front().message());
        if (reading.failed) std::rethrow_exception(reading.failed);
        throw;
    }
    if (reader) SDL_WaitThread(reader, nullptr);
    if (reading.failed) {
        closeSdl();
        std::rethrow_exception(reading.failed);
    }
    art_ = std::move(reading.art);
    if (!art_->faults().empty()) {
        closeSdl();
        throw ArtError(art_->faults().front().message());
    }
    IMG_Init(IMG_INIT_PNG);
    if (!reading.fontFailed.empty()) {
        closeSdl();
        throw StartError(reading.fontFailed);
    }
    Classes::useArt(art_.get());
    canvas_ = std::make_unique<Canvas>(renderer_, Workers::threadsForThisMachine());
    std::vector<std::string> soundFolders;
    for (auto& r : options_.assets) soundFolders.push_back((r / "sounds").string());
    audio_ = std::make_unique<Audio>(soundFolders);
    native_ = std::make_unique<NativeUtility>([this](std::function<void()> f) { stage_.post(std::move(f)); },
                                              options_.headless);
    analytics_ = std::make_unique<Analytics>(options_.storeFolder);
    insets_ = options_.safeArea;
    if (options_.phoneSignals) hearPhone();
    running = this;
}

void Runtime::startSdl() {
    if (options_.headless) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        // SDL would turn SIGTERM into a quit event that no headless run reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // A phone shows the game full screen, turned either way in landscape, and the Back
    // key comes to the game instead of closing it.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) throw StartError(SDL_GetError());
    if (!options_.headless && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::string why = SDL_GetError();
        SDL_Quit();
        throw NoDisplay("no display available (" + why + ")");
    }
    // A device without sound still plays: the game then runs on the silent driver.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    if (options_.headless) {
        offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_RGBA32);
    } else {
        window_ = SDL_CreateWindow("Fifteen Rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                   options_.height,
                                   (options_.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_RESIZABLE) |
                                       SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            std::string why = SDL_GetError();
            SDL_Quit();
            throw NoDisplay("no display available (" + why + ")");
        }
    }
    // A window's renderer is made with its first frame (openRenderer).
    if (window_) return;
    renderer_ = makeRenderer();
    if (!renderer_) {
        // The font may be opening on the reading thread still: it is closed after it.
        const std::string why = SDL_GetError();
        SDL_FreeSurface(offscreen_);
        SDL_Quit();
        throw StartError("no renderer: " + why);
    }
}

Runtime::~Runtime() {
    stage_.reset();
    running = nullptr;
    canvas_.reset();
    audio_.reset();
    Classes::useArt(nullptr);
    Fonts::close();
    closeSdl();
}

void Runtime::closeSdl() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    if (window_) SDL_DestroyWindow(window_);
    Fonts::close();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

Runtime& Runtime::get() {
    if (!running) throw std::logic_error("the runtime is not running");
    return *running;
}

bool Runtime::render(bool force, bool waitForRasters) {
    if (!canvas_) return false;  // no renderer since the device was lost
    if (!renderer_) openRenderer();
    DrawList list = stage_.drawList();
    std::uint64_t sig = Canvas::signature(list);
    waiting_ = false;
    if (!force && sig == lastSignature_ && framesDrawn_ > 0) return false;
    placeStage();
    if (!waitForRasters && !canvas_->ready(list)) {
        waiting_ = true;
        return false;
    }
    lastSignature_ = sig;
    canvas_->draw(list, stage_.hiddenList());
    if (window_) SDL_RenderPresent(renderer_);
    ++framesDrawn_;
    return true;
}

bool Runtime::shot(const std::filesystem::path& file, std::string* why) {
    if (render(true)) return canvas_->shot(file, why);
    if (why) *why = "the screen cannot be drawn";
    return false;
}

void Runtime::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            stage_.quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) stage_.pointerDown(toStage(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) stage_.pointerUp(toStage(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            stage_.pointerMove(toStage(e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN:
            if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK || e.key.keysym.scancode == SDL_SCANCODE_ESCAPE)
                stage_.key(Key::Back);
            break;
        // A phone sends several of these for one trip away and back, in an order of its
        // own: the game hears of it once each way.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            goBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            comeForeground();
            break;
        // The textures went with the lost targets: everything is rasterised again.
        case SDL_RENDER_TARGETS_RESET:
            canvas_->dropTextures();
            redraw_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            remakeRenderer();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (stage_.active()) stage_.deactivate();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    comeForeground();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    goBackground();
                    break;
                // Drawn once after the events of this turn: a window dragged to a new size
                // sends many of these, and each new size rasterises the art again.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED:
                    redraw_ = true;
                    break;
            }
            break;
        default:
            if (e.type == phone::event() && options_.phoneSignals) hearPhone();
            break;
    }
}

void Runtime::goBackground() {
    background_ = true;
    if (stage_.active()) stage_.deactivate();
}

// What was on the screen is gone while the game was away: it is drawn again, changed or not.
void Runtime::comeForeground() {
    if (background_) redraw_ = true;
    background_ = false;
    if (!stage_.active()) stage_.activate();
}

void Runtime::handleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A fault in a handler (art the code asks for and lacks) is logged, and the game
        // goes on from where it was.
        try {
            handle(e);
        } catch (const std::exception& ex) {
            logError(ex.what());
        }
    }
    if (stage_.keepAwake()) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// Nothing is drawn in the background: a phone may have taken the screen away.
bool Runtime::present() {
    if (background_) return false;
    // A window never waits for a raster; headless, every picture is whole.
    if (!render(redraw_, !window_)) {
        if (canvas_ && canvas_->busy()) canvas_->prepare(stage_.hiddenList());
        return false;
    }
    redraw_ = false;
    return true;
}

void Runtime::run() {
    Uint64 last = SDL_GetTicks64();
    render(true);
    while (!stage_.quitRequested()) {
        // Asleep until an event comes or the clock has something due: each frame while
        // something animates, a timer's time, or a frame later while a screen waits for
        // its rasters or textures are still to be made.
        const bool animating = stage_.animating();
        const double due = stage_.untilDue();
        int wait = due < 0 ? kLongestSleepMs : std::clamp(int(std::ceil(due)), 1, kLongestSleepMs);
        if (waiting_ || (canvas_ && canvas_->busy())) wait = std::min(wait, int(Stage::kFrameMs));
        SDL_WaitEventTimeout(nullptr, wait);
        handleEvents();
        Uint64 now = SDL_GetTicks64();
        // A stall does not make an animation jump; at rest the clock catches up at once.
        Uint64 step = now - last;
        if (animating) step = std::min<Uint64>(step, 100);
        try {
            stage_.advance(double(step));
        } catch (const std::exception& ex) {
            logError(ex.what());
        }
        last = now;
        present();
    }
}

}  // namespace fr
