#pragma once

#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/data/Record.h"
#include "platform/tween/Tween.h"

namespace app {

class Level;

/// Loads the characters that the next screen needs, one a frame, behind the loading dialog.
class InGameLoading {
public:
    /// Beyond this many pooled actors, the pools that the next screen does not need are freed first.
    static constexpr int MAXIMUM_ALLOWED_CHARACTER_INSTANCES = 80;
    /// Limits how many kinds of enemy a run has to load.
    static constexpr std::size_t MAXIMUM_ALLOWED_SCENARIOS_PER_RUN = 4;

    /// Whether pooling this many more actors beside those already pooled goes beyond the budget.
    static bool exceedsBudget(int pooled, int coming) {
        return pooled + coming > MAXIMUM_ALLOWED_CHARACTER_INSTANCES;
    }

    /// The owned scenarios that the level's waves may be played in, walked from the last wave to the first
    /// and within a wave from its last entry; a few of them in random order if there are more than a run may
    /// use.
    static std::vector<int> validLevelScenarios(const Level& level, const std::vector<int>& owned,
                                                platform::Random& random);
    /// The enemies that the level's waves send in these scenarios, walked from the last wave to the first,
    /// and within a wave from the highest scenario and character id down. Each once.
    static std::vector<int> levelCharacters(const Level& level, const std::vector<int>& scenarios);

    /// The dialog has entered. `request` is its data: the state to reach ("toState"), and how ("method").
    void begin(platform::Record request);
    /// Loads a character if one is due.
    void update();
    /// The dialog has left: goes on to the requested state.
    void finish();

private:
    void gatherCharacters();
    void fitIntoBudget();
    void loadNext();
    void onCharacterLoaded(int characterId);
    void fillBarAndLeave();
    void enterTarget();

    std::string target_;
    std::string method_;
    std::vector<int> charactersToLoad_; ///< Taken from the end.
    std::size_t loadingSteps_ = 0;
    bool loadDue_ = false;
    platform::Subscription loaded_;
    platform::Tween timer_;
};

} // namespace app
