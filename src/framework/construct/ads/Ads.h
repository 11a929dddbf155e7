#pragma once

#include "platform/core/Event.h"

namespace platform {
class OfferWall;
}

namespace framework {

struct TransitionData;

/// Pays coins for reward videos and for points from the offer wall, and keeps the game quiet while either is
/// on screen. Sends EVENT_SAVE_CHANGED with each payment.
class Ads : public platform::EventDispatcher {
public:
    void init();

    /// Shows the advert behind a free-coins product.
    virtual void process(int productId) = 0;
    /// Asks the offer wall, where there is one, for points that are waiting to be paid out.
    void checkTapjoyPoints();

protected:
    void showVideo();
    void showOfferWall();

private:
    void listenToVideos();
    void listenToOfferWall();
    void muteAudio();
    void restoreAudio();
    void payForPoints(int points);
    void pay(int coins);
    void fillNotice(const TransitionData& transition);

    platform::OfferWall* offerWall_ = nullptr;
    /// The coins that the next notice tells of.
    int pendingFeedbackReward_ = 0;
    bool enableAudioAfterAd_ = false;
    platform::Subscriptions subscriptions_;
};

} // namespace framework
