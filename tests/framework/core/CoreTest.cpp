/*
 * Exercises the core's shared services and its windows through their public calls. A test starts
 * the core with its own window and text XML, then asks the singletons for things, touches the host
 * or steps it, and checks the outcome. Lookups that fail must throw a DataError naming what was
 * asked for, and storage is checked through the text that reaches the host's stores.
 */
#include "framework/CoreFixture.h"
#include "framework/core/AssetManager.h"
#include "framework/core/AudioManager.h"
#include "framework/core/ExtButton.h"
#include "framework/core/Fonts.h"
#include "framework/core/StorageManager.h"
#include "framework/core/TextManager.h"
#include "framework/core/Window.h"
#include "platform/data/DataError.h"

namespace framework {
namespace {

using CoreTest = CoreFixture;
using platform::TouchPhase;
using testing::HasSubstr;

TEST_F(CoreTest, AskingForSomethingMissingNamesIt) {
    start("");
    const std::function<void()> requests[] = {
        [] { getText("ghost"); },
        [] { atlas("ghost"); },
        [] { dataFile("ghost"); },
        [] { textFormat("ghost", 10); },
        [] { AssetManager::instance().queueExternalLibraries({"ghost"}); },
        [] { AudioManager::instance().getAudioItemId("ghost"); },
        [] { ClassRegistry::instance().create<Action>("ghost"); },
        [] {
            const auto window = std::make_shared<Window>();
            window->setName("ghost");
            window->initFromXml();
        },
    };
    for (const auto& request : requests) {
        EXPECT_THAT(request, testing::ThrowsMessage<platform::DataError>(HasSubstr("ghost")));
    }
    // "game" is registered, but as a GameBase, so asking for it as an Action fails as well.
    EXPECT_THROW(ClassRegistry::instance().create<Action>("game"), platform::DataError);
}

TEST_F(CoreTest, TextsBreakLinesAndALanguageCannotSteerThePath) {
    // In the raw string \n is a backslash and a letter; the lookup has to return a real line
    // break. The dotted key a.b follows the nesting of the elements.
    start("", R"(<a><b text="one\ntwo"/></a>)");
    EXPECT_EQ(getText("a.b"), "one\ntwo");

    // The file lies exactly where the path would lead if the language were pasted between
    // "cfg/text." and ".xml". The refusal therefore comes from the name and not from an absent
    // file.
    host.patchedFiles().put("cfg/text./../secret.xml", "<text/>");
    EXPECT_FALSE(TextManager::instance().hasLanguage("/../secret"));
    EXPECT_THROW(TextManager::instance().setLanguage("/../secret"), platform::DataError);
}

TEST_F(CoreTest, AModalWindowTakesAllTouchesFromTheMomentItStartsToShow) {
    start(
        R"(<dialog modal="true" darken="0.7"><showAnimation duration="1" fadeIn="true" scaleFrom="0"/></dialog>)");
    int taps = 0;
    const auto button = GameBase::instance().add<ExtButton>();
    button->setSize(100, 100);
    const auto counting = button->on(platform::EVENT_TRIGGERED, [&] { ++taps; });
    const auto dialog = std::make_shared<Window>();
    dialog->setName("dialog");
    dialog->initFromXml();

    // The touch begins on the button before the dialog exists on screen and ends after show, so it
    // must not count as a tap.
    host.touch(TouchPhase::BEGAN, {50, 50});
    GameBase::instance().addChild(dialog);
    dialog->show();
    host.touch(TouchPhase::ENDED, {50, 50});
    // This tap falls within the one-second show animation, the next one after its end.
    host.tap({50, 50});
    host.run(2);
    host.tap({50, 50});
    EXPECT_EQ(taps, 0);

    dialog->hide();
    // The dialog has no hide animation, so the button must react again directly after hide.
    host.tap({50, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(CoreTest, AWindowLabelsItsNamedButtonsAtAnyDepthAndIsDisposedWhenItsHideAsks) {
    start("<panel/>", R"(<panel><ok text="Fine"/><go text="Onwards"/></panel>)");
    const auto panel = std::make_shared<Window>();
    panel->setName("panel");
    const auto ok = panel->add<ExtButton>("ok");
    const auto bar = panel->add<platform::Container>();
    bar->setName("bar");
    // `go` sits one level deeper than `ok`, while its text is listed directly under panel: labels
    // go by name, not by nesting.
    const auto go = bar->add<ExtButton>("go");
    const auto other = panel->add<ExtButton>("other");
    other->setLabel("as it was");
    panel->initFromXml();
    EXPECT_EQ(ok->label(), "Fine");
    EXPECT_EQ(go->label(), "Onwards") << "a button inside a group of the window gets its text too";
    EXPECT_EQ(other->label(), "as it was") << "a control without a text keeps its own";

    panel->hide(0, false);
    // The three children are ok, bar and other; go belongs to bar.
    EXPECT_EQ(panel->numChildren(), 3);
    panel->hide(0, true);
    EXPECT_EQ(panel->numChildren(), 0) << "a hide that is asked to dispose the window releases its content";
}

TEST_F(CoreTest, WhatAFrameStoresIsWrittenTogetherAndAFailedWriteIsTriedAgainWithTheNext) {
    start("");
    StorageManager& storage = StorageManager::instance();
    // Reads the store anew at every call, so it shows what has really been written so far.
    const auto file = [&] { return host.stores().texts["storage.json"]; };
    storage.storeValue("a", "1");
    storage.storeValue("b", "1");
    host.step();
    EXPECT_EQ(host.stores().writes, 1);
    EXPECT_EQ(file(), R"({"a":"1","b":"1"})");

    host.stores().failWrites = true;
    storage.storeValue("a", "2");
    // A whole second of frames passes but one error is logged, so a failed write is not repeated
    // frame by frame.
    host.run(1);
    EXPECT_EQ(file(), R"({"a":"1","b":"1"})");
    EXPECT_EQ(host.journal().errors.size(), 1);

    host.stores().failWrites = false;
    // Storing b causes the next write, which also carries the value of a that failed before.
    storage.storeValue("b", "2");
    host.step();
    EXPECT_EQ(file(), R"({"a":"2","b":"2"})");
}

} // namespace
} // namespace framework
