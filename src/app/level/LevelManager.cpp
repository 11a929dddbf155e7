/*
 * Holds the levels by id and runs the waves of the current one. setupStart() chooses level, wave
 * and scenario; each update() then announces a wave, waits out its delay, and spawns at most one
 * enemy or ends the wave. endWave() moves waveIndex_ on, loops an endless level, or marks the
 * level completed and reports it. For scenarios to change between waves, setValidScenarios() has
 * to be called before the run.
 */
#include "app/level/LevelManager.h"

#include "app/Constants.h"
#include "app/character/CharacterDataReader.h"
#include "app/store/StoreManager.h"
#include "framework/util/Util.h"
#include "platform/core/Contains.h"
#include "platform/core/Reversed.h"

#include <nlohmann/json.hpp>

namespace app {

using platform::contains;
using platform::Json;
using platform::Record;
using platform::reversed;

namespace {

constexpr const char* SAVE_SECTION = "levels";

} // namespace

void LevelManager::init(Record config) {
    for (const Record entry : config["levels"]["levels"].items()) {
        if (!entry.exists() || entry["id"].integer() < 0) {
            continue;
        }
        auto level = std::make_unique<Level>(entry);
        const auto index = static_cast<std::size_t>(level->id());
        // The id is the position in levels_, so gaps between ids stay null and every loop over
        // levels_ has to test for that. An id repeated in the data replaces the earlier level.
        framework::expandVector(levels_, index + 1);
        levels_[index] = std::move(level);
    }
    charactersData_ = readCharacters(config["levels"]["characters"]);
}

void LevelManager::resolveLevelProducts() {
    for (framework::Product& product : StoreManager::instance().products()) {
        // A product without a level id reads as -1, for which level() gives null.
        Level* unlocked = level(product.customData["levelId"].integer(-1));
        if (product.type == ITEM_TYPE_LEVEL && unlocked) {
            unlocked->setProduct(&product);
        }
    }
}

Level* LevelManager::level(int id) const {
    return id >= 0 && id < std::ssize(levels_) ? levels_[id].get() : nullptr;
}

void LevelManager::refreshOwnedScenarios() {
    ownedScenarios_.clear();
    // Goes from the highest level id down and keeps the first sighting of each scenario. If level
    // 0 gives {1, 2} and level 1 gives {2, 3}, the result is 3, 2, 1.
    for (const auto& level : reversed(levels_)) {
        if (!level || !level->product() || !level->product()->owned) {
            continue;
        }
        for (const int scenario : reversed(level->givenScenarios())) {
            if (!contains(ownedScenarios_, scenario)) {
                ownedScenarios_.push_back(scenario);
            }
        }
    }
}

int LevelManager::getValidRandomScenarioId(const WaveData& waveData) {
    candidates_.clear();
    for (const auto& entry : reversed(waveData.scenarioProbabilities)) {
        // The scenario in force is left out, so a change happens whenever another valid one is
        // listed.
        if (entry.value != scenarioId_ && contains(validScenarios_, entry.value)) {
            candidates_.push_back(entry);
        }
    }
    const int* chosen = framework::getRandValueFromDistribution(candidates_, random_);
    return chosen ? *chosen : scenarioId_;
}

void LevelManager::setupStart(int levelId, int waveIndex, int scenarioId) {
    currentLevel_ = level(levelId);
    if (currentLevel_) {
        // A wave starts in the middle of a fight, which must not allocate.
        wave_.reserve(currentLevel_->mostEnemyKinds());
    }
    // The counter starts at the index and is raised before each announcement, so a run from index
    // 3 first announces wave 4.
    waveIndex_ = startWaveIndex_ = waveCounter_ = waveIndex;
    scenarioId_ = scenarioId;
}

void LevelManager::update(double now, EnemySpawner& spawner) {
    // After a level that is not endless is completed, waveIndex_ equals totalWaves(), which keeps
    // another wave from starting.
    if (!waveInPlay_ && currentLevel_ && waveIndex_ < totalWaves()) {
        startWave(now);
    }
    // During the delay nothing spawns or ends. A wave without enemies is therefore still
    // announced, and ends once its delay is over.
    if (!waveInPlay_ || now < wave_.startTime()) {
        return;
    }
    if (wave_.wiped()) {
        endWave();
    } else if (wave_.isEnemyTime(now)) {
        // The lane is found before the enemy is drawn, because drawing lowers the stock and sets
        // the next spawn time. With no free lane, both stay as they are and the next update tries
        // again.
        if (const int queueId = spawner.getFreeRandomQueue(); queueId != EnemySpawner::NO_FREE_QUEUE) {
            spawner.addEnemy(wave_.getRandomEnemy(now, random_), queueId, wave_);
        }
    }
}

void LevelManager::startWave(double now) {
    const WaveData& data = currentLevel_->wavesData()[waveIndex_];
    // The first wave keeps the scenario that was handed to setupStart().
    if (waveIndex_ != startWaveIndex_) {
        scenarioId_ = getValidRandomScenarioId(data);
    }
    wave_.init(now + data.delay, data, scenarioId_);
    // Set before the event goes out, so that listeners find the new wave through currentWave().
    waveInPlay_ = true;
    dispatch(EVENT_WAVE_STARTED, {*currentLevel_, wave_, scenarioId_, ++waveCounter_, totalWaves()});
}

void LevelManager::endWave() {
    waveInPlay_ = false;
    if (++waveIndex_ < totalWaves()) {
        return;
    }
    if (currentLevel_->endless()) {
        // Keeps the index inside the level: with 10 waves, 12 becomes 9 and -1 becomes 0.
        waveIndex_ = std::clamp(currentLevel_->endlessWaveRepeatIndex(), 0, totalWaves() - 1);
    } else {
        // The flag is set first, so a listener that saves the game records the completion. Nothing
        // here touches the run after the dispatch, so a listener may also call clear().
        currentLevel_->setCompleted(true);
        dispatch(EVENT_LEVEL_COMPLETE);
    }
}

// The valid scenarios and the completed flags outlast the run.
void LevelManager::clear() {
    currentLevel_ = nullptr;
    waveInPlay_ = false;
    waveIndex_ = startWaveIndex_ = -1;
    waveCounter_ = 0;
    scenarioId_ = NO_SCENARIO;
}

int LevelManager::totalWaves() const {
    return currentLevel_ ? static_cast<int>(currentLevel_->wavesData().size()) : 0;
}

bool LevelManager::inFinalWave() const {
    // Turns false again once that wave is cleared, as waveIndex_ has then moved past the end.
    return currentLevel_ && !currentLevel_->endless() && waveIndex_ == totalWaves() - 1;
}

void LevelManager::writeSave(Json& save) const {
    Json entries = Json::array();
    for (const auto& level : levels_) {
        // Empty ids are written as null. readSave() goes by the id inside each entry, and reads -1
        // from a null one and skips it.
        entries.push_back(level ? Json{{"id", level->id()}, {"completed", level->completed()}} : Json());
    }
    save[SAVE_SECTION] = {{"levels", std::move(entries)}};
}

void LevelManager::readSave(Record save) {
    const std::vector<Record> entries = save[SAVE_SECTION]["levels"].items();
    // Read from the back, so if an id occurs twice the first entry has the last word. Levels that
    // the save does not mention keep their flag.
    for (const Record entry : reversed(entries)) {
        if (Level* saved = level(entry["id"].integer(-1))) {
            saved->setCompleted(entry["completed"].boolean());
        }
    }
}

void LevelManager::erase() {
    for (const auto& level : levels_) {
        if (level) {
            level->setCompleted(false);
        }
    }
}

} // namespace app
