#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/headless/HeadlessHost.h"

#include <nlohmann/json.hpp>

namespace app {
class App;
}

namespace tools::player {

enum class Build { GOOGLE_PLAY, AMAZON, IOS, BROWSER };

inline constexpr std::array ALL_BUILDS{Build::GOOGLE_PLAY, Build::AMAZON, Build::IOS, Build::BROWSER};

struct Setup {
    Build build = Build::GOOGLE_PLAY;
    /// An empty `os` stands for one that suits the build.
    platform::Device device{"", {"en-US"}};
    std::uint64_t seed = 1;
    /// The save object to start from; null for a new player.
    nlohmann::json save;
    /// The player's files; null for new, empty ones.
    std::shared_ptr<platform::MemoryStores> stores;
    /// Null to draw nothing. It must outlive the player.
    platform::Renderer* renderer = nullptr;
    /// Null for the headless host's own. It must outlive the player.
    const platform::Locale* locale = nullptr;
    /// Called before the application is made, to patch files, say.
    std::function<void(platform::HeadlessHost&)> prepare;
};

/// A scripted player: runs the real game on the headless host, and works it through real touches and keys.
///
/// Whatever it waits for in vain, or cannot reach, throws std::runtime_error saying where the game stood.
class Player {
public:
    static constexpr double PATIENCE_SECONDS = 10;

    /// Starts the application. It shows its splash screen until the host is stepped.
    explicit Player(Setup setup = {});
    ~Player();

    platform::HeadlessHost& host() { return *host_; }

    /// Waits for the main menu.
    void boot();
    /// Closes the application as a user would, starts it again with the same files, and boots.
    void restart();
    /// Sends it to the background and brings it back.
    void interrupt();

    void step() { host_->step(); }
    void run(double seconds) { host_->run(seconds); }
    void waitUntil(std::string_view what, const std::function<bool()>& done,
                   double seconds = PATIENCE_SECONDS);
    /// Until the state is on top and has finished entering.
    void waitForState(std::string_view id, double seconds = PATIENCE_SECONDS);
    /// The id of the top state.
    std::string state() const;
    /// The ids of all stacked states, bottom first.
    std::vector<std::string> stack() const;

    /// The front-most showing object with this name, or null. "bottom/leftButton" looks inside "bottom".
    platform::DisplayObject* find(std::string_view path) const;
    /// The same, for an object that must be there.
    template <typename T = platform::DisplayObject>
    T& get(std::string_view path) const {
        T* found = dynamic_cast<T*>(find(path));
        if (!found) {
            fail("there is no such \"" + std::string(path) + '"');
        }
        return *found;
    }
    /// Visits all that is showing, from back to front.
    void forEachShowing(const std::function<void(platform::DisplayObject&)>& visit) const;
    /// The texts that are showing, labels included, from back to front.
    std::vector<std::string> texts() const;

    /// Whether a touch on the middle of the control would reach it.
    bool reachable(const platform::DisplayObject& control) const;
    bool canReach(std::string_view path) const;
    /// Waits until it would, and gives that point.
    platform::Point reach(std::string_view path);
    void tap(std::string_view path) { host_->tap(reach(path)); }
    void tap(const platform::DisplayObject& control);
    /// Taps, and waits for the state that the tap leads to.
    void tapInto(std::string_view path, std::string_view stateId);
    /// A finger stays on the control until it is released.
    void hold(std::string_view path, int finger = 0);
    void release(int finger = 0);
    void drag(platform::Point from, platform::Point to, double seconds = 0.3);
    void pressBack();

    /// Waits for a system sheet and taps its button with this index.
    void answerSheet(int button);

    /// The save object that has reached the player's files; null when there is none.
    nlohmann::json storedSave() const;
    /// The names of the analytics events that have been sent from these files, oldest first.
    std::vector<std::string> analytics() const;

private:
    void launch();
    [[noreturn]] void fail(const std::string& problem) const;

    Setup setup_;
    std::unique_ptr<platform::HeadlessHost> host_;
    std::unique_ptr<app::App> app_;
    std::map<int, platform::Point> fingers_;
};

/// The content of storage.json for a save with this JSON text and the right hash.
std::string storageFileFor(const std::string& saveText);

} // namespace tools::player
