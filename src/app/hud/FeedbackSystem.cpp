/*
 * Queues lines of text by priority and shows them one at a time, reusing the message objects
 * through a pool. addMessage() files a message; update() drops those that have waited too long,
 * then either puts up the next or takes down the current one, so a successor appears at a later
 * update. init() must come first, since the clock and the view are used without a check.
 */
#include "app/hud/FeedbackSystem.h"

#include "app/Constants.h"
#include "app/hud/HudParts.h"
#include "framework/time/Time.h"

namespace app {
namespace {

constexpr std::size_t POOL_SIZE = 20;
constexpr std::size_t POOL_GROWTH = 10;
constexpr std::size_t USUAL_TEXT_LENGTH = 80;
constexpr double MESSAGE_FONT_SIZE = 44;
constexpr platform::Rect TEXT_BOX{0, 160, BASE_RESOLUTION_WIDTH, 98};
constexpr double TEXT_MARGIN = 12;

std::shared_ptr<FeedbackMessage> makeMessage() {
    auto blank = std::make_shared<FeedbackMessage>();
    blank->message.reserve(USUAL_TEXT_LENGTH);
    return blank;
}

} // namespace

FeedbackSystem::FeedbackSystem() : pool_(POOL_SIZE, POOL_GROWTH, makeMessage) {
    messages_.reserve(POOL_SIZE);
}

void FeedbackSystem::init(const framework::Time& gameTime) {
    gameTime_ = &gameTime;
    width_ = TEXT_BOX.width;
    view_ = std::make_shared<platform::Container>();
    view_->setTouchable(false);
    view_->setVisible(false);
    textField_ = hud::addLine(*view_, TEXT_BOX, MESSAGE_FONT_SIZE);
    textField_->setName("feedbackText");
    textField_->setWordWrap(true);
}

int FeedbackSystem::addMessage(std::string_view text, platform::DisplayObjectPtr icon, int priority,
                               double duration, double queueWaitingTimeout) {
    if (priority == MESSAGE_PRIORITY_NOW)
        takeDown();

    MessagePtr added = pool_.getObject();
    added->id = nextMessageId_;
    added->message = text;
    added->icon = std::move(icon);
    added->priority = priority;
    added->duration = duration;
    added->queueWaitingTimeout = queueWaitingTimeout;
    added->addTime = gameTime_->time();
    // The queue runs from high to low priority, and a new message goes in front of the first that
    // is strictly lower, so equals keep their order of arrival. With 1000, 500 and 0 waiting,
    // another 500 lands between the 500 and the 0.
    const auto behind = std::find_if(messages_.begin(), messages_.end(), [priority](const auto& waiting) {
        return waiting->priority < priority;
    });
    messages_.insert(behind, std::move(added));
    return nextMessageId_++;
}

void FeedbackSystem::update() {
    const double now = gameTime_->time();
    for (MessagePtr& waiting : messages_) {
        const double patience = waiting->queueWaitingTimeout;
        // Recycling leaves a null in the queue for the erase below to sweep out; erasing here
        // would upset the loop.
        if (patience != MESSAGE_NO_TIMEOUT && waiting->addTime + patience < now)
            recycle(std::move(waiting));
    }
    std::erase(messages_, nullptr);

    if (!current_ && !messages_.empty())
        showNext();
    else if (current_ && now > current_->startTime + current_->duration)
        takeDown();
}

void FeedbackSystem::reset() {
    for (MessagePtr& waiting : messages_)
        recycle(std::move(waiting));
    // The queue is emptied before takeDown() dispatches its event, so a message that a listener
    // adds in answer is kept.
    messages_.clear();
    takeDown();
}

void FeedbackSystem::recycle(MessagePtr message) {
    // A pooled message would otherwise keep its icon alive.
    message->icon = nullptr;
    pool_.returnObject(std::move(message));
}

void FeedbackSystem::showNext() {
    current_ = std::move(messages_.front());
    messages_.erase(messages_.begin());
    current_->startTime = gameTime_->time();

    // An icon takes its width off the right end: with a width of 640 and an icon of 100, room is
    // 540 and the text gets 516, starting at 12.
    double room = width_;
    if (const platform::DisplayObjectPtr& icon = current_->icon) {
        icon->setRotation(0);
        icon->setVisible(true);
        room -= icon->width();
        icon->setPosition(room, TEXT_BOX.y + MESSAGE_FONT_SIZE - icon->height() / 2);
        view_->addChildAt(icon, 0);
    }
    textField_->setX(TEXT_MARGIN);
    textField_->setWidth(room - 2 * TEXT_MARGIN);
    textField_->setText(current_->message);
    view_->setVisible(true);
    dispatch(EVENT_MESSAGE_SHOWN, *current_);
}

void FeedbackSystem::takeDown() {
    if (!current_)
        return;
    // current_ is emptied before the event, so listeners find no current message. Recycling waits
    // until after it, as they are still handed this one.
    MessagePtr message = std::move(current_);
    if (message->icon)
        view_->removeChild(*message->icon);
    view_->setVisible(false);
    dispatch(EVENT_MESSAGE_HIDDEN, *message);
    recycle(std::move(message));
}

} // namespace app
