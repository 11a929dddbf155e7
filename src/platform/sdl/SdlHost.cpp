/*
 * Runs an application on SDL's window, input, sound and clocks. Each turn first empties the event
 * queue, which may change whether the host is active or end it, and then steps and paints a frame
 * if the pacer says one is due. An inactive host steps nothing and paints only when a window event
 * has marked the picture as needing repair. Between turns the host sleeps until the next frame, or
 * waits for an event while inactive.
 */
#include "platform/sdl/SdlHost.h"

#include "platform/runtime/SilentMixer.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/services/local/LocalServices.h"

#include <csignal>
#include <thread>

namespace platform {
namespace {

/// Waiting for a slower screen than this would hold the game below its frame rate.
constexpr int SLOWEST_SYNCED_REFRESH_RATE = 59;
/// Not every video driver wakes for a signal, so an inactive host looks up this often.
constexpr int INACTIVE_NAP_MILLISECONDS = 250;

using Milliseconds = std::chrono::duration<double, std::milli>;

} // namespace

// The renderer is built on the window, so it is declared after it and destroyed before it.
// `speakers` stays empty when sound cannot be opened, and `silence` then takes its place.
struct SdlHost::Devices {
    Devices(const std::string& title, Size stage)
        : window(title, stage),
          renderer(window.native(), window.refreshRate() >= SLOWEST_SYNCED_REFRESH_RATE), input(stage) {
        try {
            speakers.emplace();
        } catch (const SdlError& error) {
            SDL_Log("%s. Playing on in silence.", error.what());
        }
    }

    SdlWindow window;
    SdlRenderer renderer;
    SdlInput input;
    std::optional<SdlMixer> speakers;
    SilentMixer silence;
};

SdlHost::SdlHost(const std::string& title, Device device, std::uint64_t seed)
    : Host(std::move(device), seed), services_(std::make_unique<LocalServices>(*this)) {
    // SDL turns SIGINT and SIGTERM into a quit event, but not if it finds them ignored, as SIGINT is in the
    // background jobs of a script.
    std::signal(SIGINT, SIG_DFL);
    // Fingers arrive as events of their own; otherwise SDL would report a touch as mouse events
    // too.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint("SDL_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR", "0");
    // The parameter was moved into the base class, so the stage size has to come from the host's
    // own device.
    devices_ = std::make_unique<Devices>(title, this->device().screen);
}

SdlHost::~SdlHost() {
    // Must happen in this body: the renderer is destroyed with the members, before the base
    // class's destructor runs.
    releaseDisplay();
}

Renderer& SdlHost::renderer() {
    return devices_->renderer;
}

Mixer& SdlHost::mixer() {
    return devices_->speakers ? static_cast<Mixer&>(*devices_->speakers) : devices_->silence;
}

double SdlHost::timer() const {
    // A steady clock does not jump when the system time is set, so frame times can be measured
    // with it.
    return Milliseconds(std::chrono::steady_clock::now() - startTime_).count();
}

double SdlHost::now() const {
    return std::floor(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

void SdlHost::setKeepAwake(bool keepAwake) {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlHost::launchBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        log(LogLevel::ERROR, SdlError("Cannot open " + url).what());
    }
}

void SdlHost::start() {
    SDL_ShowWindow(devices_->window.native());
    SDL_StopTextInput();
    resume();
    dispatch(EVENT_INVOKE);
}

void SdlHost::turn(double slackSeconds) {
    // The exit status is checked before each poll, so events queued behind the one that ended the
    // host stay unread.
    for (SDL_Event event; !exitStatus() && SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    if (exitStatus()) {
        return;
    }
    if (active() && pacer_.timeToNextFrame(seconds()) <= slackSeconds) {
        const double passed = pacer_.beginFrame(seconds(), frameRate());
        // Does nothing while real speakers are in use, because no voice is ever started on
        // `silence` then.
        devices_->silence.advance(passed);
        advanceFrame(passed);
        devices_->window.setHandCursor(wantsHandCursor());
        paint();
    } else if (!active() && needsRepair_) {
        paint();
    }
}

void SdlHost::rest() {
    if (active()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.timeToNextFrame(seconds())));
    } else {
        // Given no event to fill, SDL leaves the one that woke it in the queue, where the next
        // turn finds it.
        SDL_WaitEventTimeout(nullptr, INACTIVE_NAP_MILLISECONDS);
    }
}

void SdlHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        setActive(false);
        exit();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window.event);
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        devices_->renderer.onContextLost();
    }

    // Window events pass through here as well, because the mouse leaving the window ends its
    // hover.
    const SdlInput::Input input = devices_->input.translate(event, devices_->window.size());
    if (const auto* pointer = std::get_if<PointerInput>(&input)) {
        deliverPointer(*pointer);
    } else if (const auto* wheel = std::get_if<WheelInput>(&input)) {
        deliverWheel(wheel->position, wheel->notches);
    } else if (const auto* key = std::get_if<KeyInput>(&input)) {
        deliverKey(key->keyCode, key->down);
    }
}

void SdlHost::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; [[fallthrough]];
    case SDL_WINDOWEVENT_MINIMIZED:
        setActive(false);
        // Lets the turn that handles this event paint once more, although the host is now
        // inactive.
        needsRepair_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; [[fallthrough]];
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // A window that lost the focus and is then restored stays inactive until the focus
        // returns. When already active, resuming is skipped, as it would restart the pacer.
        if (!focusLost_ && !active()) {
            resume();
        }
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: needsRepair_ = true; break;
    default: break;
    }
}

void SdlHost::resume() {
    pacer_.restart(seconds());
    setActive(true);
}

void SdlHost::paint() {
    drawFrame();
    devices_->renderer.present();
    needsRepair_ = false;
}

} // namespace platform
