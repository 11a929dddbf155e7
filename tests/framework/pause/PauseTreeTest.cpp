/*
 * Tests how PauseManager passes pauses down a tree of objects. The fixture puts `run` under
 * `game`, and some tests add `sound` under `run`. Pausing a node locks it together with what is
 * below it, and the lock opens with the node that closed it, which the tests call its key.
 */
#include "framework/pause/PauseManager.h"

#include <gmock/gmock.h>

namespace framework {
namespace {

struct Thing : Pausable {
    bool paused() const override { return held; }
    void pause() override {
        held = true;
        onPause();
    }
    void resume() override { held = false; }

    bool held = false;
    // Called from within pause, after `held` is set, so a test can call back into the tree while a
    // pause is still spreading.
    std::function<void()> onPause = [] {};
};

class PauseTreeTest : public testing::Test {
protected:
    PauseTreeTest() {
        tree.addObject(game);
        tree.addObject(run, &game);
    }

    Thing game;
    Thing run;
    Thing sound;
    PauseManager tree;
};

TEST_F(PauseTreeTest, ANodeThatIsLockedByItsOwnKeyOutlastsItsParentsPause) {
    // Locks run by its own key while the pause of game is under way, before game's pause has
    // reached it.
    game.onPause = [&] { tree.pause(run); };
    tree.pause(game);
    tree.resume(game);
    EXPECT_FALSE(game.held);
    EXPECT_TRUE(run.held);
    tree.resume(run);
    EXPECT_FALSE(run.held);
}

TEST_F(PauseTreeTest, ANodeThatIsResumedUnderALockedParentWaitsForTheParent) {
    tree.addObject(sound, &run);
    tree.pause(run);
    tree.pause(game);
    tree.resume(run);
    // The resume of run is accepted but has no visible effect until game, the outer lock, opens.
    EXPECT_TRUE(run.held && sound.held);
    tree.resume(game);
    EXPECT_FALSE(run.held || sound.held);
}

TEST_F(PauseTreeTest, ASecondKeyIsNeitherObeyedNorRemembered) {
    tree.pause(game);
    // run is locked by game's key, so neither this resume nor the later pause of run changes
    // anything, and one resume of game frees it.
    tree.resume(run);
    EXPECT_TRUE(run.held);
    tree.pause(run);
    tree.resume(game);
    EXPECT_FALSE(run.held);
}

TEST_F(PauseTreeTest, ANewcomerStartsPausedAndOnlyWhatTheTreePausedIsResumed) {
    // run is already held before the tree pauses it, so the tree must leave it held on resume.
    run.held = true;
    tree.pause(run);
    tree.addObject(sound, &run);
    EXPECT_TRUE(sound.held);
    tree.resume(run);
    EXPECT_FALSE(sound.held);
    EXPECT_TRUE(run.held);
}

TEST_F(PauseTreeTest, RemovalReachesChildrenFirstAndLeavesThemAsTheyAre) {
    tree.addObject(sound, &run);
    // Adding an object twice under the same parent is refused with null.
    EXPECT_EQ(tree.addObject(sound, &run), nullptr);
    tree.pause(game);
    std::vector<Pausable*> removed;
    tree.removeChildrenOf(game, [&](Pausable& object) { removed.push_back(&object); });
    tree.resume(game);

    EXPECT_THAT(removed, testing::ElementsAre(&sound, &run));
    EXPECT_TRUE(run.held && sound.held);
    // run has lost its node, so nothing can be added under it.
    EXPECT_EQ(tree.addObject(sound, &run), nullptr);
}

TEST_F(PauseTreeTest, AnObjectAddedUnderASecondParentIsKnownByItsNewerNode) {
    tree.addObject(sound, &game);
    PauseNode* newer = tree.addObject(sound, &run);
    EXPECT_EQ(tree.getNode(sound), newer);
}

} // namespace
} // namespace framework
