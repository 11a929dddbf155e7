#pragma once

#include "app/ads/AdManager.h"
#include "app/billing/BillingManager.h"
#include "app/character/CharacterFactory.h"
#include "app/game/StateReactions.h"
#include "app/gameplay/GameplayManager.h"
#include "app/hud/FeedbackSystem.h"
#include "app/hud/HUDManager.h"
#include "app/level/LevelManager.h"
#include "app/powerups/PowerUpManager.h"
#include "app/promotions/PromotionsManager.h"
#include "app/rate/RateManager.h"
#include "app/screens/CommonScreenBackground.h"
#include "app/screens/WindowsFactory.h"
#include "app/screens/selection/Thumbnails.h"
#include "app/screens/tabbed/TabbedWindowsFactory.h"
#include "app/settings/SettingsManager.h"
#include "app/social/SocialManager.h"
#include "app/stats/GameStatsManager.h"
#include "app/store/StoreManager.h"
#include "app/tutorial/Tutorial.h"
#include "framework/SaveParticipant.h"
#include "framework/core/Forgeline.h"
#include "framework/pause/PauseManager.h"
#include "framework/states/GameStateManager.h"

namespace app {

/// The game's managers, made in this order and destroyed in the reverse. Everything else reaches them through
/// their `instance()`; the start-up steps give them their data.
struct Managers {
    using Participants = std::vector<framework::SaveParticipant*>;

    framework::PauseManager pauseTree;
    framework::GameStateManager states;

    BillingManager billing;
    StoreManager store;

    RateManager rate;
    PromotionsManager promotions;
    AdManager ads;
    SocialManager social;

    CharacterFactory characters;

    LevelManager levels{framework::Forgeline::instance().random()};
    GameplayManager gameplay;
    StateReactions reactions;

    FeedbackSystem feedback;
    PowerUpManager powerUps;
    HUDManager hud;
    Tutorial tutorial;

    GameStatsManager stats;

    Thumbnails thumbnails;
    SettingsManager settings;
    TabbedWindowsFactory tabbedWindows;

    WindowsFactory dialogs;
    std::shared_ptr<CommonScreenBackground> backdrop = std::make_shared<CommonScreenBackground>();

    /// The sections of the save, in the order in which they are read and written.
    Participants saveOrder();
    /// The sections that a game reset erases, in the order in which it does.
    Participants resetOrder();
    /// The stock of a new player.
    void giveStarterItems();
};

} // namespace app
