#pragma once

#include "framework/core/ObjectPool.h"
#include "platform/core/Singleton.h"
#include "platform/display/Container.h"

namespace framework {
class Time;
}

namespace platform {
class TextField;
}

namespace app {

/// A line for the player, waiting or on screen. Times are seconds of the game's clock.
struct FeedbackMessage {
    int id = -1;
    std::string message;
    platform::DisplayObjectPtr icon;
    int priority = 0;
    double duration = 0;
    double queueWaitingTimeout = 0;
    double addTime = 0;
    double startTime = -1;
};

inline constexpr platform::Event<const FeedbackMessage&> EVENT_MESSAGE_SHOWN{"EVENT_MESSAGE_SHOWN"};
inline constexpr platform::Event<const FeedbackMessage&> EVENT_MESSAGE_HIDDEN{"EVENT_MESSAGE_HIDDEN"};

/// Shows short messages across the top of a run, one at a time and the most urgent first.
class FeedbackSystem final : public platform::EventDispatcher, public platform::Singleton<FeedbackSystem> {
public:
    /// Takes down the message on screen, but then waits behind all others.
    static constexpr int MESSAGE_PRIORITY_NOW = -1;
    static constexpr int MESSAGE_PRIORITY_LOW = 0;
    static constexpr int MESSAGE_PRIORITY_MEDIUM = 500;
    static constexpr int MESSAGE_PRIORITY_HIGH = 1000;
    static constexpr int DEFAULT_PRIORITY = MESSAGE_PRIORITY_MEDIUM;
    static constexpr double DEFAULT_MESSAGE_DURATION = 3;
    static constexpr double MESSAGE_NO_TIMEOUT = -1;

    FeedbackSystem();

    /// Once the fonts are there. Messages are timed by a clock that goes on while a run is paused.
    void init(const framework::Time& gameTime);
    /// Takes the width of the HUD.
    void adjustContent(double width) { width_ = width; }

    /// Gives the message's id. One that has waited longer than its timeout is dropped unseen.
    int addMessage(std::string_view text, platform::DisplayObjectPtr icon = nullptr,
                   int priority = DEFAULT_PRIORITY, double duration = DEFAULT_MESSAGE_DURATION,
                   double queueWaitingTimeout = MESSAGE_NO_TIMEOUT);
    void update();
    /// Drops every message.
    void reset();

    /// Null when none is on screen.
    const FeedbackMessage* currentMessage() const { return current_.get(); }
    /// The layer that the HUD shows.
    const std::shared_ptr<platform::Container>& view() const { return view_; }

private:
    using MessagePtr = std::shared_ptr<FeedbackMessage>;

    void recycle(MessagePtr message);
    void showNext();
    void takeDown();

    const framework::Time* gameTime_ = nullptr;
    std::shared_ptr<platform::Container> view_;
    std::shared_ptr<platform::TextField> textField_;
    double width_ = 0;
    framework::ObjectPool<FeedbackMessage> pool_;
    std::vector<MessagePtr> messages_;
    MessagePtr current_;
    int nextMessageId_ = 0;
};

} // namespace app
