#include "balance/Career.h"

#include "app/billing/BillingManager.h"
#include "app/game/Game.h"
#include "app/powerups/PowerUpManager.h"
#include "app/stats/GameStatsManager.h"
#include "app/store/StoreManager.h"
#include "balance/Errands.h"

namespace tools::balance {
namespace {

using framework::Product;

constexpr player::BotSettings IN_EARNEST{.touch = true, .usesPowerUps = true, .usesRezKits = true};
constexpr player::BotSettings SPARING{.touch = true};
constexpr player::BotSettings DARING{.touch = true, .fightsBelowHealth = 0.3};

/// A defeat this far into a level is worth another try with the same party.
constexpr double NEAR_MISS = 0.75;

bool affordable(const Product& product) {
    return product.cost <= app::BillingManager::instance().standardCurrencyCredits();
}

/// A hero is wanted as much as an upgrade of a third of the price.
double reluctance(const Product& product) {
    return product.cost * (product.type == app::ITEM_TYPE_CHARACTER ? 1 : 3);
}

/// The heroes and upgrades that are not owned yet, most wanted first.
std::vector<const Product*> wishList() {
    std::vector<const Product*> wishes;
    for (const Product& product : app::StoreManager::instance().products()) {
        if (!product.owned &&
            (product.type == app::ITEM_TYPE_CHARACTER || product.type == app::ITEM_TYPE_POWER_UP_UPGRADE)) {
            wishes.push_back(&product);
        }
    }
    std::stable_sort(wishes.begin(), wishes.end(),
                     [](auto* a, auto* b) { return reluctance(*a) < reluctance(*b); });
    return wishes;
}

/// Where a new hero goes: the middle, or in place of the cheaper one of the sides.
int laneFor(int heroId) {
    using namespace app;
    if (rankIn(QUEUE_CENTER, heroId) >= 0) {
        return QUEUE_CENTER;
    }
    const Party& party = Game::instance().chosenCharacterIds();
    return rankIn(QUEUE_LEFT, party[QUEUE_LEFT]) < rankIn(QUEUE_RIGHT, party[QUEUE_RIGHT]) ? QUEUE_LEFT
                                                                                           : QUEUE_RIGHT;
}

std::vector<const Product*> openAchievements() {
    std::vector<const Product*> open;
    for (const Product& product : app::GameStatsManager::instance().achievements().products()) {
        if (product.type == framework::ITEM_TYPE_ACHIEVEMENT && !product.earned) {
            open.push_back(&product);
        }
    }
    return open;
}

/// The achievement for killing a boss with every hero nearly dead.
bool isCloseCall(const Product* achievement) {
    return achievement->category == app::ACHIEVEMENT_CATEGORY_KILL_BOSS_WITH_HEALTH &&
           achievement->customData["range"].integer() == 0;
}

} // namespace

Career::Career(int seed) : player_({.seed = static_cast<std::uint64_t>(seed)}) {
    player_.boot();
}

Milestones Career::live() {
    for (std::size_t place = 0; place < CAMPAIGN.size(); ++place) {
        winLevel(CAMPAIGN[place].id);
        milestones_.levelWon[place] = minutes();
    }
    milestones_.runsToFinish = runs_;

    if (minutes() < PATIENCE_MINUTES) {
        huntAchievements();
    }
    milestones_.end = minutes();
    milestones_.purchasesLeft = static_cast<int>(wishList().size());
    for (const Product* achievement : openAchievements()) {
        milestones_.achievementsLeft.push_back(achievement->title());
    }
    return milestones_;
}

// After a defeat the player earns coins in the endless level: once after a near miss, else until there is a
// new hero. The last of these runs pays for the supplies of the next try.
void Career::winLevel(int levelId) {
    while (minutes() < PATIENCE_MINUTES) {
        const Outcome attempt = run(levelId, IN_EARNEST);
        bool stronger = invest();
        if (attempt.won) {
            return;
        }
        while (levelId != CAMPAIGN.front().id) {
            run(ENDLESS.front().id, SPARING);
            if (stronger || attempt.progress >= NEAR_MISS || wishList().empty()) {
                break;
            }
            stronger = invest();
        }
        restock();
    }
}

// Most of them come by themselves in the endless levels. The two that ask for a boss are easiest in the first
// level.
void Career::huntAchievements() {
    while (!openAchievements().empty() && minutes() < PATIENCE_MINUTES) {
        for (const Named& level : ENDLESS) {
            restock();
            run(level.id, IN_EARNEST);
            invest();
        }
        const auto open = openAchievements();
        if (std::any_of(open.begin(), open.end(), isCloseCall)) {
            const Party regulars = app::Game::instance().chosenCharacterIds();
            run(CAMPAIGN.front().id, SPARING);
            field(NEW_PARTY);
            run(CAMPAIGN.front().id, DARING);
            field(regulars);
        }
    }
}

Outcome Career::run(int levelId, player::BotSettings settings) {
    enterLevel(player_, levelId);
    player::Bot bot(player_, settings);
    const Outcome outcome = fightOut(bot);
    leaveResults(player_);
    ++runs_;
    return outcome;
}

bool Career::invest() {
    bool stronger = false;
    for (const Product* wish : wishList()) {
        const bool hero = wish->type == app::ITEM_TYPE_CHARACTER;
        if (!affordable(*wish)) {
            break;
        }
        if (hero) {
            const int heroId = wish->id - HERO_PRODUCTS;
            fieldHero(player_, laneFor(heroId), heroId);
            milestones_.runsToFirstHero = milestones_.runsToFirstHero ? milestones_.runsToFirstHero : runs_;
            stronger = true;
        } else {
            buyInShop(player_, wish->id);
        }
    }
    return stronger;
}

void Career::restock() {
    for (const Named& powerUp : POWER_UPS) {
        if (app::PowerUpManager::instance().getPowerUp(powerUp.id)->consumableQuantity() == 0 &&
            affordable(*app::StoreManager::instance().products().find(powerUp.id))) {
            buyInShop(player_, powerUp.id);
        }
    }
}

void Career::field(const Party& party) {
    for (int lane = 0; lane < app::QUEUE_COUNT; ++lane) {
        fieldHero(player_, lane, party[lane]);
    }
}

double Career::minutes() {
    return player_.host().timer() / 60'000;
}

} // namespace tools::balance
