/*
 * Checks that characters made from one id share their loaded animation data but not their playback
 * state, and that each load request is reported, even a repeated or unknown one.
 */
#include "app/character/CharacterFactory.h"
#include "support/GameTest.h"

namespace app {
namespace {

using CharacterFactoryTest = GameTest;

TEST_F(CharacterFactoryTest, LoadsEachCharacterOnceAndReportsEveryRequest) {
    boot();
    CharacterFactory& factory = CharacterFactory::instance();
    std::vector<int> reported;
    const auto listener =
        factory.on(EVENT_INITIALIZATION_STEP_COMPLETE, [&](int id) { reported.push_back(id); });
    // An object can be made only after its character has been loaded.
    EXPECT_THROW(factory.createObject(40), std::runtime_error);

    for (const int id : {40, 40, 39, -1, 5000})
        factory.loadCharacter(id);
    // A caller that counts finished steps would wait forever if a repeated or unknown id went
    // unreported.
    EXPECT_THAT(reported, testing::ElementsAre(40, 40, 39, -1, 5000));

    const auto first = factory.createObject(40);
    const auto second = factory.createObject(40);
    first->sprite()->setPlaybackSpeed(2);
    EXPECT_EQ(first->sprite()->scmlData(), second->sprite()->scmlData());
    EXPECT_EQ(second->sprite()->playbackSpeed(), 1);
}

} // namespace
} // namespace app
