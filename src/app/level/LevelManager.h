#pragma once

#include "app/character/CharacterData.h"
#include "app/level/Level.h"
#include "app/level/Wave.h"
#include "framework/SaveParticipant.h"
#include "platform/core/Singleton.h"

namespace app {

struct WaveStartedData {
    const Level& level;
    const Wave& wave;
    int scenarioId;
    int waveNumber; ///< From 1, and counting on through the repeats of an endless level.
    int totalWaves;
};

/// A wave has been announced; its delay has yet to run.
inline constexpr platform::Event<const WaveStartedData&> EVENT_WAVE_STARTED{"EVENT_WAVE_STARTED"};
/// The last wave of a level that is not endless has been cleared.
inline constexpr platform::Event<> EVENT_LEVEL_COMPLETE{"EVENT_LEVEL_COMPLETE"};

/// Where the waves send their enemies.
class EnemySpawner {
public:
    static constexpr int NO_FREE_QUEUE = -1;

    virtual ~EnemySpawner() = default;

    /// A lane in which the current wave has room, or NO_FREE_QUEUE.
    virtual int getFreeRandomQueue(int excludeQueueId = NO_FREE_QUEUE) = 0;
    /// Must call `wave.enemyDown()` for this enemy, at once or when it dies, unless it puts it back.
    virtual void addEnemy(int characterId, int queueId, Wave& wave) = 0;
};

/// Owns the definitions of levels and characters, and plays the waves of a run one after the other.
class LevelManager final : public platform::EventDispatcher,
                           public platform::Singleton<LevelManager>,
                           public framework::SaveParticipant {
public:
    static constexpr int NO_SCENARIO = -1;

    explicit LevelManager(platform::Random& random) : random_(random) {}

    /// Takes the data file "dat14".
    void init(platform::Record config);
    /// Links each level to the product that unlocks it, once the shop has its catalogue.
    void resolveLevelProducts();

    /// By level id; null where there is none.
    const std::vector<std::unique_ptr<Level>>& levels() const { return levels_; }
    /// Null when there is none.
    Level* level(int id) const;
    const CharacterTable& charactersData() const { return charactersData_; }

    void refreshOwnedScenarios();
    /// The scenarios that the owned levels give.
    const std::vector<int>& ownedScenarios() const { return ownedScenarios_; }
    /// The scenarios whose enemies have been loaded for the coming run. Waves pick only among these.
    const std::vector<int>& validScenarios() const { return validScenarios_; }
    void setValidScenarios(std::vector<int> scenarios) { validScenarios_ = std::move(scenarios); }
    /// Another valid scenario of this wave if it lists any, or else the one in force.
    int getValidRandomScenarioId(const WaveData& waveData);

    /// Readies a run of the level from this wave and scenario. No wave of it allocates after this.
    void setupStart(int levelId, int waveIndex, int scenarioId);
    /// Announces a wave when none is in play, then ends it or spawns one enemy if that is due.
    void update(double now, EnemySpawner& spawner);
    /// Forgets the run.
    void clear();

    /// Null between runs.
    Level* currentLevel() const { return currentLevel_; }
    /// Null between runs and between waves.
    const Wave* currentWave() const { return waveInPlay_ ? &wave_ : nullptr; }
    int waveIndex() const { return waveIndex_; }
    int totalWaves() const;
    /// Whether clearing the wave at `waveIndex` completes the level.
    bool inFinalWave() const;

    void writeSave(platform::Json& save) const override;
    void readSave(platform::Record save) override;
    void erase() override;

private:
    void startWave(double now);
    void endWave();

    platform::Random& random_;
    std::vector<std::unique_ptr<Level>> levels_;
    CharacterTable charactersData_;
    std::vector<int> ownedScenarios_;
    std::vector<int> validScenarios_;
    framework::Distribution<int> candidates_;

    Level* currentLevel_ = nullptr;
    Wave wave_;
    bool waveInPlay_ = false;
    int waveIndex_ = -1;
    int startWaveIndex_ = -1;
    int waveCounter_ = 0;
    int scenarioId_ = NO_SCENARIO;
};

} // namespace app
