#include "app/hud/GLifeBar.h"
#include "app/hud/GPowerUp.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/FightTest.h"

#include <array>
#include <cstdio>

namespace app {
namespace {

using platform::DisplayObject;

/// A read-out of the HUD, and what it shows as a run appears and when its controls have come up.
struct Readout {
    std::string_view path;
    std::string_view asTheRunAppears;
    std::string_view withTheControls;
};

constexpr std::string_view HIDDEN = "hidden";

/// Texts are quoted, gauges give the share of them that is filled, and a power-up its stock, its gauge and
/// whether it takes a touch. The first run has spent one attack boost.
const std::vector<Readout> READOUTS{
    {"coinCounter", "\"0\"", "\"0\""},
    {"waveLabel", "\"\"", "\"Wave 1/6\""},
    {"endlessIcon", HIDDEN, HIDDEN},
    {"heroLifeBar0", HIDDEN, "1.00"},
    {"heroLifeBar1", HIDDEN, "1.00"},
    {"heroLifeBar2", HIDDEN, "1.00"},
    {"staminaBar/gauge", HIDDEN, "1.00"},
    {"staminaBar/warningGlow", HIDDEN, HIDDEN},
    {"powerUp0", HIDDEN, "\"3\" 1.00 touchable"},
    {"powerUp1", HIDDEN, "\"2\" 1.00 touchable"},
    {"powerUp2", HIDDEN, "\"3\" 1.00 touchable"},
    {"powerUp3", HIDDEN, "\"3\" 1.00 touchable"},
    {"feedbackText", HIDDEN, HIDDEN},
    {"countdown", HIDDEN, HIDDEN},
    {"rezkitDismissButton", HIDDEN, HIDDEN},
    {"rezkitUseButton", HIDDEN, HIDDEN},
};

class HudBetweenRunsTest : public FightTest {
protected:
    /// What the player sees of it: a text, how full a gauge is, or how a power-up stands.
    std::string read(std::string_view path) const {
        const DisplayObject* object = player->find(path);
        if (!object)
            return std::string(HIDDEN);
        if (const auto* field = dynamic_cast<const platform::TextField*>(object))
            return '"' + field->text() + '"';
        if (const auto* bar = dynamic_cast<const GLifeBar*>(object))
            return twoDecimals(bar->progress());
        if (const auto* powerUp = dynamic_cast<const GPowerUp*>(object))
            return stockOf(*powerUp) + ' ' + twoDecimals(1 - powerUp->progress()) +
                   (powerUp->glowing() ? " glowing" : "") + (player->reachable(*powerUp) ? " touchable" : "");
        if (const auto* image = dynamic_cast<const platform::Image*>(object))
            return twoDecimals(image->fill());
        return "shown";
    }

    void expectStartValues(std::string_view Readout::*moment) const {
        for (const Readout& readout : READOUTS)
            EXPECT_EQ(read(readout.path), readout.*moment) << readout.path;
    }

private:
    static std::string twoDecimals(double value) {
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%.2f", value);
        return text.data();
    }

    std::string stockOf(const GPowerUp& powerUp) const {
        for (const auto& child : powerUp.children()) {
            if (const auto* field = dynamic_cast<const platform::TextField*>(child.get()))
                return '"' + field->text() + '"';
        }
        return "no stock";
    }
};

// A first run wins coins, spends stamina, uses a power-up whose effect is still running when a hero falls,
// and ends under the rez-kit offer, which stays on the HUD under the results. From the menu, the second run
// must start with none of it left over.
TEST_F(HudBetweenRunsTest, ASecondRunStartsWithEveryReadoutAsTheFirstDid) {
    enterFight();
    gameplay().rezkits()[0].consumableQuantity = 1;
    bot->change({});
    bot->playUntil("coins to be won", [this] { return read("coinCounter") != "\"0\""; });
    bot->change(WATCHING);
    use(POWER_UP_ATTACK_BOOST);
    gameplay().setStamina(0.25);
    player->run(1);
    letAHeroFall();
    ASSERT_EQ(read("rezkitUseButton"), "shown");
    player->waitForState(GAME_STATE_LEVEL_END);
    player->tapInto("bottom/leftButton", GAME_STATE_MAIN_MENU);

    bot->startRun(0);
    {
        SCOPED_TRACE("as the second run appears");
        expectStartValues(&Readout::asTheRunAppears);
    }
    player->reach("attackButton1");
    SCOPED_TRACE("when its controls have come up");
    expectStartValues(&Readout::withTheControls);
}

} // namespace
} // namespace app
