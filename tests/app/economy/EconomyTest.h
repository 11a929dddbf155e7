/*
 * Gives the economy tests a booted game's billing, store and statistics through short static
 * accessors, together with the catalogue ids that several tests share. The accessors ask for the
 * singletons on each call and keep nothing.
 */
#pragma once

#include "app/billing/BillingManager.h"
#include "app/stats/GameStatsManager.h"
#include "app/store/StoreManager.h"
#include "support/GameTest.h"

namespace app {

/// The whole game, with short ways to its money and products.
class EconomyTest : public GameTest {
protected:
    // Products of the shop's catalogue.
    static constexpr int MEDIKITS = 0;
    static constexpr int FIRST_UPGRADE = 10;
    static constexpr int REZ_KIT = 30;
    static constexpr int START_AHEAD = 32;
    static constexpr int COIN_DOUBLER = 35;
    static constexpr int SMALLEST_PACK = 40;
    static constexpr int FIRST_PRICED_HERO = 103;

    static BillingManager& billing() { return BillingManager::instance(); }
    static StoreManager& store() { return StoreManager::instance(); }
    static GameStatsManager& stats() { return GameStatsManager::instance(); }

    // The id must be in the running build's catalogue, since find() answers null for an unknown
    // one.
    static framework::Product& product(int id) { return *store().products().find(id); }
    static int cost(int id) { return static_cast<int>(product(id).cost); }
    static int coins() { return billing().standardCurrencyCredits(); }
};

} // namespace app
