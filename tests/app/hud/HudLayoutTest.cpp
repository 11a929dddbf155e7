#include "app/hud/FeedbackSystem.h"
#include "app/hud/GLifeBar.h"
#include "app/hud/GPowerUp.h"
#include "app/hud/HUDManager.h"
#include "app/stats/GameStatsManager.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "support/DisplayTree.h"
#include "support/FightTest.h"
#include "support/Golden.h"
#include "support/PictureNames.h"

#include <cmath>
#include <optional>

namespace app {
namespace {

using platform::DisplayObject;

constexpr int ENDLESS_LEVEL = 2;
/// What one run must win to earn the first of its medals for coins.
constexpr int MEDAL_COINS = 500;
constexpr platform::Size TALL_SCREEN{640, 1136};
/// The shapes of a phone of the layout base, of a 3:4 tablet and of a long 9:19.5 phone.
constexpr std::array SCREENS{TALL_SCREEN, platform::Size{1536, 2048}, platform::Size{1080, 2340}};

std::string number(double value, int decimals = 1) {
    const double rounded = std::round(value * std::pow(10, decimals)) / std::pow(10, decimals);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, rounded == 0 ? 0.0 : rounded);
    return text.data();
}

/// One line for each named part of the HUD, back to front: where it stands in units of the layout base, and
/// what the player sees of it and can do with it; a text, where its lines stand. A part inside another is
/// named after both.
class HudSnapshot {
public:
    using Reachable = std::function<bool(const DisplayObject&)>;

    static std::string of(const DisplayObject& hud, platform::Size screen, Reachable reachable) {
        HudSnapshot snapshot(hud, std::move(reachable));
        snapshot.out_ += "screen " + number(screen.width, 0) + " x " + number(screen.height, 0) + ", scale " +
                         number(hud.scaleX(), 4) + ", area " + number(screen.width / hud.scaleX()) + " x " +
                         number(screen.height / hud.scaleY()) + "\n";
        tests::walkDisplayTree(hud, Outer{}, [&snapshot](const DisplayObject& object, const Outer& outer) {
            return snapshot.visit(object, outer);
        });
        return snapshot.out_;
    }

private:
    /// What a part hands down to the parts inside it: the names of the parts around them, and whether the
    /// player sees those.
    struct Outer {
        std::string path;
        bool shown = true;
        bool onIcon = false;
    };

    HudSnapshot(const DisplayObject& hud, Reachable reachable)
        : toHud_(hud.globalTransform().inverted()), reachable_(std::move(reachable)) {
        if (const FeedbackMessage* message = FeedbackSystem::instance().currentMessage())
            icon_ = message->icon.get();
    }

    std::optional<Outer> visit(const DisplayObject& object, const Outer& outer) {
        Outer inner{outer.path, outer.shown && object.visible() && object.alpha() > 0,
                    outer.onIcon || &object == icon_};
        if (const std::string name = nameOf(object, outer); !name.empty() && name != "hud") {
            inner.path += (inner.path.empty() ? "" : ".") + name;
            describe(object, inner.path, inner.shown);
        }
        return inner;
    }

    /// The icon of the message on screen is named after it, and the pictures on it by what they show.
    std::string nameOf(const DisplayObject& object, const Outer& outer) {
        if (!object.name().empty())
            return object.name();
        if (&object == icon_)
            return "feedbackIcon";
        const auto* image = dynamic_cast<const platform::Image*>(&object);
        if (outer.onIcon && image && !pictures_.of(image->texture()).empty())
            return '[' + std::string(pictures_.of(image->texture())) + ']';
        return {};
    }

    std::string place(const DisplayObject& object, const platform::Rect& local) const {
        const platform::Rect box = (toHud_ * object.globalTransform()).apply(local);
        return number(box.x) + ", " + number(box.y) + " size " + number(box.width) + " x " +
               number(box.height);
    }

    void describe(const DisplayObject& object, const std::string& path, bool shown) {
        out_ += path + " at " + place(object, object.localBounds()) + (shown ? " shown" : " hidden");
        if (shown && reachable_(object))
            out_ += " touchable";
        if (const auto* control = dynamic_cast<const platform::Control*>(&object)) {
            if (const platform::Rect area = control->touchArea(); area != control->localBounds())
                out_ += " touches " + place(object, area);
        }
        if (const auto* button = dynamic_cast<const platform::Button*>(&object)) {
            out_ += button->isSelected() ? " glowing" : "";
            out_ += button->isEnabled() ? "" : " disabled";
            if (!button->label().empty())
                out_ += " \"" + button->label() + '"';
        }
        if (const auto* powerUp = dynamic_cast<const GPowerUp*>(&object); powerUp && powerUp->glowing())
            out_ += " glowing";
        if (const auto* bar = dynamic_cast<const GLifeBar*>(&object); bar && bar->progress() < 1)
            out_ += " filled " + number(bar->progress(), 2);
        out_ += object.desaturated() ? " grey" : "";
        if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
            out_ += " \"" + field->text() + '"';
            // Where its lines stand shows how it is aligned in its box.
            if (!field->text().empty())
                out_ += " lines at " + place(object, field->textBounds());
        }
        if (const auto* image = dynamic_cast<const platform::Image*>(&object); image && image->fill() < 1)
            out_ += " filled " + number(image->fill(), 2);
        out_ += '\n';
    }

    platform::Matrix toHud_;
    Reachable reachable_;
    const DisplayObject* icon_ = nullptr;
    PictureNames pictures_;
    std::string out_;
};

class HudLayoutTest : public FightTest {
protected:
    std::string snapshot() const {
        return HudSnapshot::of(*HUDManager::instance().view(), setup.device.screen,
                               [this](const DisplayObject& object) { return player->reachable(object); });
    }
};

// Holds the scale of the HUD on each shape of screen and the place of every control in it, and what the bar
// shows of a power-up that runs (it glows and drains), of one that is ready and of one that has no stock left
// (no gauge, and it takes no touches); and the announcement of an achievement that the run earns, with the
// medal on its banner.
TEST_F(HudLayoutTest, TheHudInTheMiddleOfAFightOnEveryShapeOfScreen) {
    setup.save["powerUps"]["powerUps"][POWER_UP_HOLY_SMITE]["consumableQuantity"] = 0;
    std::string all;
    for (const platform::Size screen : SCREENS) {
        setup.device.screen = screen;
        enterFight();
        use(POWER_UP_ATTACK_BOOST);
        GameStatsManager::instance().addStandardCurrency(MEDAL_COINS);
        player->run(1);
        all += snapshot() + "\n";
    }
    tests::expectMatchesGolden("hud-fight", all);
}

// Holds the wave label and the icon of an endless level.
TEST_F(HudLayoutTest, TheHudOfAnEndlessLevel) {
    boot();
    startRun(ENDLESS_LEVEL, WATCHING);
    player->reach("attackButton1");
    player->run(1);
    tests::expectMatchesGolden("hud-endless", snapshot());
}

// Holds the rez-kit offer: where its buttons stand, what they say with and without a kit in stock, in two
// languages, and that the controls of the fight have gone.
TEST_F(HudLayoutTest, TheRezKitOfferAfterAFall) {
    std::string all;
    for (const char* language : {"en-US", "es-ES"}) {
        for (const int kits : {0, 1}) {
            setup.device.languages = {language};
            enterFight();
            gameplay().rezkits()[0].consumableQuantity = kits;
            letAHeroFall();
            player->run(1.5);
            all += std::string(language) + ", " + std::to_string(kits) +
                   " rez kit(s), 1.5 s after the fall\n" + snapshot() + "\n";
        }
    }
    tests::expectMatchesGolden("hud-fall", all);
}

} // namespace
} // namespace app
