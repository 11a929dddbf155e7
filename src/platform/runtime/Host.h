#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AppFiles;
class Batcher;
class Locale;
class LocalStores;
class Mixer;
class Random;
class Renderer;
class Services;
class Stage;
class SystemSheets;
class UrlProbe;
struct PointerInput;

inline constexpr Event<> EVENT_ACTIVATE{"activate"};
inline constexpr Event<> EVENT_DEACTIVATE{"deactivate"};
inline constexpr Event<> EVENT_INVOKE{"invoke"};
/// Before a frame's work, with its seconds: the place for answers that arrive between frames.
inline constexpr Event<double> EVENT_FRAME_STARTED{"frameStarted"};
/// After a frame's work, before it is drawn.
inline constexpr Event<> EVENT_FRAME_ENDED{"frameEnded"};

struct Device {
    std::string os;                     ///< Operating system and model.
    std::vector<std::string> languages; ///< Tags, the preferred one first.
    Size screen{640, 1136};             ///< In pixels; also the size of the stage.

    /// "Android" or "iOS", going by `os`; empty for anything that is no phone or tablet.
    std::string_view manufacturer() const;
};

/// Whether it is an http or https address, the only kinds that may be handed to a browser.
bool isWebAddress(std::string_view url);

enum class LogLevel { TRACE, ERROR };

/// Everything outside the game: the device, time, chance, pictures, sound and files.
///
/// This base owns the two display lists and the order of a frame; a back end supplies the devices and feeds
/// it input and time.
class Host : public EventDispatcher {
public:
    ~Host() override;

    const Device& device() const { return device_; }
    /// The game's display list.
    Stage& stage() { return *stage_; }
    /// The system's own display list, drawn above the game and asked for touches first.
    Stage& overlay() { return *overlay_; }
    SystemSheets& sheets() { return *sheets_; }
    Random& random() { return *random_; }

    virtual Renderer& renderer() = 0;
    virtual Mixer& mixer() = 0;
    virtual const AppFiles& files() const = 0;
    virtual LocalStores& stores() = 0;
    virtual const Locale& locale() const = 0;
    virtual Services& services() = 0;

    /// Writes one of the player's files; false when it cannot. A full or locked disk fails every file again
    /// and again, so it is logged only once until all that failed have been written.
    bool store(std::string_view name, std::string_view text);

    /// Milliseconds since the program started.
    virtual double timer() const = 0;
    /// Milliseconds since the Unix epoch.
    virtual double now() const = 0;
    /// Unpredictable bytes, for cipher vectors and ids. Never drawn from `random()`.
    virtual void fillWithEntropy(std::span<std::uint8_t> bytes) = 0;

    virtual std::unique_ptr<UrlProbe> probe(const std::string& url) = 0;
    /// Hands an http or https address to the system browser; anything else opens nothing.
    void openUrl(const std::string& url);
    /// Calls a function of the hosting web page. False where there is no page or no such function.
    virtual bool callPage(const std::string& function, const std::vector<std::string>& arguments);
    virtual void setKeepAwake(bool keepAwake) = 0;
    virtual void log(LogLevel level, std::string_view line) = 0;

    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond; }

    bool active() const { return active_; }
    /// Asks the loop to end. No further frame runs, and the first status given is the one that counts.
    void exit(int status = 0);
    std::optional<int> exitStatus() const { return exitStatus_; }

protected:
    /// However long a stall, the game is never stepped by more than this.
    static constexpr double LONGEST_STEP_SECONDS = 0.1;

    Host(Device device, std::uint64_t seed);

    virtual void launchBrowser(const std::string& url) = 0;

    /// Sends EVENT_ACTIVATE or EVENT_DEACTIVATE when that changes anything. A host starts inactive.
    void setActive(bool active);
    void resizeScreen(Size screen);
    void deliverPointer(const PointerInput& input);
    void deliverWheel(Point position, double notches);
    void deliverKey(int keyCode, bool down);
    /// One frame of work, without the drawing. Nothing happens while inactive or after `exit`.
    void advanceFrame(double seconds);
    void drawFrame();
    bool wantsHandCursor() const;
    /// Lets go of all that is on display. A back end calls it before it destroys its renderer.
    void releaseDisplay();

private:
    Device device_;
    std::unique_ptr<Random> random_;
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Stage> overlay_;
    std::unique_ptr<SystemSheets> sheets_;
    std::unique_ptr<Batcher> batcher_;
    std::vector<std::string> unwrittenFiles_;
    double frameRate_ = 60;
    bool active_ = false;
    std::optional<int> exitStatus_;
};

} // namespace platform
