#pragma once

#include "framework/SaveParticipant.h"
#include "platform/services/RatingPrompt.h"

namespace framework {

/// Asks the player to rate the game, once the rating component says that it is time.
class Rate : public SaveParticipant {
public:
    void init();

    void readSave(platform::Record save) override;
    void writeSave(platform::Json& save) const override;

protected:
    /// Counts a launch, and asks if that meets the conditions.
    void onLaunch();

private:
    /// The component has no prompt for Amazon's store, so there we ask and remember for ourselves.
    void showAmazonAlert();
    void onAmazonAnswer(const std::string& button);

    /// Null where it is not supported.
    platform::RatingPrompt* component_ = nullptr;
    platform::RatingPrompt::Texts texts_;
    bool rateNever_ = false;
    platform::Subscription alert_;
};

} // namespace framework
