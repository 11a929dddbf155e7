/*
 * Finds the characters that the target state needs, makes room for them in the pools and loads
 * them one by one. After a short lead-in, begin starts the first load; each completion creates the
 * character's pool and marks the next load as due, and update starts it. After the last one the
 * bar fills by itself and the dialog is popped, whereupon finish enters the target. The single
 * timer_ serves the lead-in, the filling bar and the hand-over in turn, so these phases must not
 * overlap.
 */
#include "app/game/InGameLoading.h"

#include "app/character/CharacterFactory.h"
#include "app/game/Game.h"
#include "app/gameplay/GameplayManager.h"
#include "app/level/LevelManager.h"
#include "app/screens/InGameLoadingWindow.h"
#include "framework/core/Forgeline.h"
#include "framework/states/GameState.h"
#include "framework/states/StateManager.h"
#include "platform/core/Contains.h"
#include "platform/display/Stage.h"

#include <utility>

namespace app {

using framework::Forgeline;
using platform::contains;
using platform::reversed;

namespace {

/// Lets the empty bar be drawn before the first character holds up a frame.
constexpr double LEAD_IN_SECONDS = 0.05;
/// The share of the bar that stands for real work. The rest fills by itself.
constexpr double LOADING_SHARE = 0.75;
constexpr double FILL_SECONDS = 1;
constexpr double FULL_BAR_SECONDS = 0.5;
/// Lets the state machine finish the dialog's pop, raise included.
constexpr double HAND_OVER_SECONDS = 0.01;

platform::TweenScheduler& scheduler() {
    return Forgeline::instance().stage().scheduler();
}

// Without a loading window the progress is dropped, so loading does not depend on one being there.
void showProgress(double progress) {
    if (auto* window = framework::windowOf<InGameLoadingWindow>(GAME_STATE_LOAD_IN_GAME)) {
        window->setProgress(progress);
    }
}

} // namespace

std::vector<int> InGameLoading::validLevelScenarios(const Level& level, const std::vector<int>& owned,
                                                    platform::Random& random) {
    std::vector<int> valid;
    for (const WaveData& wave : reversed(level.wavesData())) {
        for (const auto& [scenario, weight] : reversed(wave.scenarioProbabilities)) {
            if (contains(owned, scenario) && !contains(valid, scenario)) {
                valid.push_back(scenario);
            }
        }
    }
    // With six candidates, the shuffle before the cut makes the four that stay a random choice.
    // With four or fewer, the order of the walk stands and nothing is drawn from `random`.
    if (valid.size() > MAXIMUM_ALLOWED_SCENARIOS_PER_RUN) {
        random.shuffle(valid);
        valid.resize(MAXIMUM_ALLOWED_SCENARIOS_PER_RUN);
    }
    return valid;
}

std::vector<int> InGameLoading::levelCharacters(const Level& level, const std::vector<int>& scenarios) {
    std::vector<int> characters;
    for (const WaveData& wave : reversed(level.wavesData())) {
        for (const auto& [scenario, row] : reversed(wave.enemies)) {
            for (const auto& [characterId, quantity] : reversed(row)) {
                if (contains(scenarios, scenario) && !contains(characters, characterId)) {
                    characters.push_back(characterId);
                }
            }
        }
    }
    return characters;
}

void InGameLoading::begin(platform::Record request) {
    // Both are copied into strings of this object because enterTarget needs them after the dialog
    // has left.
    target_ = request["toState"].text();
    method_ = request["method"].text();
    gatherCharacters();
    fitIntoBudget();
    // Counted after the filter in fitIntoBudget, so the bar measures just the loads to come. It is
    // a divisor in onCharacterLoaded, which an empty list does not reach.
    loadingSteps_ = charactersToLoad_.size();
    if (charactersToLoad_.empty()) {
        Game::states().popState();
        return;
    }
    showProgress(0);
    scheduler().delayCall(timer_, LEAD_IN_SECONDS, [this] {
        // Subscribes before the first load, so that a completion raised from within loadCharacter
        // is not missed.
        loaded_ = CharacterFactory::instance().on(
            EVENT_INITIALIZATION_STEP_COMPLETE, [this](int characterId) { onCharacterLoaded(characterId); });
        loadNext();
    });
}

void InGameLoading::gatherCharacters() {
    LevelManager& levels = LevelManager::instance();
    charactersToLoad_.clear();
    if (target_ == GAME_STATE_GAMEPLAY) {
        Game& game = Game::instance();
        const Level& level = *levels.level(game.chosenLevelId());
        levels.refreshOwnedScenarios();
        // The selection is stored because it can be random: drawing again for the run could give
        // scenarios whose enemies were not loaded here.
        levels.setValidScenarios(
            validLevelScenarios(level, levels.ownedScenarios(), Forgeline::instance().random()));
        charactersToLoad_ = levelCharacters(level, levels.validScenarios());
        // The heroes are appended last, and loadNext takes from the end, so they load before the
        // enemies.
        for (const int heroId : game.chosenCharacterIds()) {
            charactersToLoad_.push_back(heroId);
        }
    } else if (target_ == GAME_STATE_CHARACTER_SELECTION) {
        for (const auto& definition : reversed(levels.charactersData())) {
            if (definition && definition->behaviorType == BEHAVIOR_TYPE_PLAYER) {
                charactersToLoad_.push_back(definition->id);
            }
        }
    }
}

void InGameLoading::fitIntoBudget() {
    CharacterPools& pools = GameplayManager::instance().characterPools();
    // 60 pooled and 20 coming make 80, which still fits; 21 coming would free pools. This needs
    // the unfiltered list, as a character that the filter below drops would otherwise lose its
    // pool here.
    if (exceedsBudget(pools.getTotalCharacterInstances(),
                      pools.getAdditionalCharacterInstances(charactersToLoad_))) {
        pools.disposeCharacterPoolsExcept(charactersToLoad_);
    }
    pools.filterCharactersToLoad(charactersToLoad_);
}

void InGameLoading::update() {
    // The flag is cleared before the load, because a load that completes at once sets it again for
    // the next update. Clearing it afterwards would stall the queue.
    if (std::exchange(loadDue_, false)) {
        loadNext();
    }
}

void InGameLoading::loadNext() {
    const int characterId = charactersToLoad_.back();
    charactersToLoad_.pop_back();
    CharacterFactory::instance().loadCharacter(characterId);
}

void InGameLoading::onCharacterLoaded(int characterId) {
    GameplayManager::instance().characterPools().createCharacterPool(characterId);
    // The finished character has already left the list. With four steps and three still waiting,
    // done is 1 and the bar shows 0.75 * 1 / 4 = 0.1875.
    const auto done = static_cast<double>(loadingSteps_ - charactersToLoad_.size());
    showProgress(LOADING_SHARE * done / static_cast<double>(loadingSteps_));
    loadDue_ = !charactersToLoad_.empty();
    if (!loadDue_) {
        loaded_.cancel();
        fillBarAndLeave();
    }
}

void InGameLoading::fillBarAndLeave() {
    scheduler().add(timer_.reset(FILL_SECONDS + FULL_BAR_SECONDS)
                        .onUpdate([this] {
                            // The timer runs for 1.5 seconds. At 0.5 the bar stands at 0.875, at 1
                            // it is full, and the minimum holds it there for the rest.
                            const double filled = std::min(1.0, timer_.currentTime() / FILL_SECONDS);
                            showProgress(std::lerp(LOADING_SHARE, 1.0, filled));
                        })
                        .onComplete([] { Game::states().popState(); }));
}

void InGameLoading::finish() {
    scheduler().delayCall(timer_, HAND_OVER_SECONDS, [this] { enterTarget(); });
}

// Any other method leaves the states as they are.
void InGameLoading::enterTarget() {
    if (method_ == "push") {
        Game::states().pushState(target_);
    } else if (method_ == "set") {
        Game::states().setState(target_);
    }
}

} // namespace app
