#pragma once

#include "framework/construct/social/Social.h"
#include "platform/core/Singleton.h"

namespace app {

/// Words the game's posts and tweets, those about the last run included, and starts their flows.
class SocialManager final : public platform::Singleton<SocialManager>, public framework::Social {
public:
    void actionTriggered(int id) override;

    /// These two do nothing in the browser build.
    void facebookPostRun();
    void twitterTweetRun();
};

} // namespace app
