#pragma once

#include "app/social/SocialManager.h"
#include "app/stats/GameStatsManager.h"
#include "framework/core/Action.h"

namespace app {

/// The results screen's button that posts the run.
class ActionFacebookPostRun final : public framework::Action {
public:
    void doAction() override { SocialManager::instance().facebookPostRun(); }
};

/// The results screen's button that tweets the run.
class ActionTwitterTweetRun final : public framework::Action {
public:
    void doAction() override { SocialManager::instance().twitterTweetRun(); }
};

/// The results screen's button that takes the best distance to the leaderboard.
class ActionLeaderboardRun final : public framework::Action {
public:
    void doAction() override { GameStatsManager::instance().openLeaderboards(); }
};

} // namespace app
