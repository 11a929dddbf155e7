#pragma once

#include "framework/SaveParticipant.h"
#include "platform/core/Singleton.h"

namespace framework {
struct TransitionData;
}

namespace app {

/// Offers the promotion pack over the shop, the more window or the results, and buys it if the player
/// accepts.
///
/// Its counts last for one launch: they are not saved, and a game reset leaves them alone. The game shows no
/// adverts between screens, though it keeps the network's cache warm.
class PromotionsManager final : public platform::Singleton<PromotionsManager>,
                                public framework::SaveParticipant {
public:
    /// The showing of each kind of screen that brings the offer, however recent the last one was.
    static constexpr int MANDATORY_SHOP_SHOW_PROMO_PACK_SUGGESTION = 2;
    static constexpr int MANDATORY_LEVEL_END_SHOW_PROMO_PACK_SUGGESTION = 2;
    /// In milliseconds. After this long, any showing brings it.
    static constexpr double MIN_TIME_INTERVAL_BETWEEN_PROMO_PACK_SUGGESTIONS = 300000;

    void init();

    /// Whatever the player has bought, and whatever the save says.
    static constexpr bool adsRemoved() { return true; }

    void readSave(platform::Record) override {}
    void writeSave(platform::Json& save) const override;

private:
    void cacheInterstitials();
    void onEnterFinished(const framework::TransitionData& transition);
    void considerOffer(bool mandatory);

    int shopShows_ = 0;
    int levelEndShows_ = 0;
    double lastSuggestionTime_ = 0;
    platform::Subscriptions subscriptions_;
};

} // namespace app
