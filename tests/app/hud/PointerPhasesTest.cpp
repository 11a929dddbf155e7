#include "platform/display/Stage.h"
#include "platform/sdl/SdlInput.h"
#include "support/FightTest.h"

#include <cmath>
#include <optional>

namespace app {
namespace {

using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int LANE = QUEUE_LEFT;
/// Where a sliding finger goes: the button of another lane.
constexpr std::string_view ELSEWHERE = "attackButton2";
/// Longer than any hero's pause between blows, and its blow.
constexpr double ATTACK_PATIENCE_SECONDS = 1.5;

/// One thing that a finger or the mouse does. Both reach the game as SDL's events, which the desktop and the
/// browser alike turn into the host's input: so the mouse hovers when it moves with no button down.
enum class Step {
    FINGER_DOWN,
    FINGER_SLIDES_AWAY,
    FRAME, ///< Nothing moves: a finger that is down rests.
    FINGER_UP,
    MOUSE_OVER,
    MOUSE_DOWN,
    MOUSE_DRAGS_AWAY,
    MOUSE_UP,
    MOUSE_LEAVES_WINDOW,
};

struct Gesture {
    std::string_view what;
    std::vector<Step> steps;
    bool holds; ///< Whether the lane is held afterwards, so that its hero attacks.
};

const std::vector<Gesture> GESTURES{
    {"a finger comes down", {Step::FINGER_DOWN}, true},
    {"a finger rests", {Step::FINGER_DOWN, Step::FRAME, Step::FRAME}, true},
    {"a finger slides onto another lane", {Step::FINGER_DOWN, Step::FINGER_SLIDES_AWAY}, true},
    {"a finger lifts", {Step::FINGER_DOWN, Step::FRAME, Step::FINGER_UP}, false},
    {"a finger lifts on another lane", {Step::FINGER_DOWN, Step::FINGER_SLIDES_AWAY, Step::FINGER_UP}, false},
    {"the mouse hovers", {Step::MOUSE_OVER, Step::FRAME}, false},
    {"the mouse hovers and leaves", {Step::MOUSE_OVER, Step::FRAME, Step::MOUSE_LEAVES_WINDOW}, false},
    {"the mouse hovers over a finger",
     {Step::FINGER_DOWN, Step::MOUSE_OVER, Step::MOUSE_LEAVES_WINDOW},
     true},
    {"the mouse is pressed", {Step::MOUSE_OVER, Step::MOUSE_DOWN, Step::FRAME}, true},
    {"the mouse drags onto another lane", {Step::MOUSE_OVER, Step::MOUSE_DOWN, Step::MOUSE_DRAGS_AWAY}, true},
    {"the mouse is let go", {Step::MOUSE_OVER, Step::MOUSE_DOWN, Step::MOUSE_UP, Step::FRAME}, false},
};

class PointerPhasesTest : public FightTest {
protected:
    void perform(Step step, Point on) {
        const Point away = player->reach(ELSEWHERE);
        switch (step) {
        case Step::FINGER_DOWN: finger(SDL_FINGERDOWN, finger_ = on); break;
        case Step::FINGER_SLIDES_AWAY: finger(SDL_FINGERMOTION, finger_ = away); break;
        case Step::FRAME: player->step(); break;
        case Step::FINGER_UP: finger(SDL_FINGERUP, finger_); break;
        case Step::MOUSE_OVER: mouseMotion(on); break;
        case Step::MOUSE_DOWN: mouseButton(SDL_MOUSEBUTTONDOWN); break;
        case Step::MOUSE_DRAGS_AWAY: mouseMotion(away); break;
        case Step::MOUSE_UP: mouseButton(SDL_MOUSEBUTTONUP); break;
        case Step::MOUSE_LEAVES_WINDOW:
            send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}});
            break;
        }
    }

    /// Lifts whatever is still down and takes the mouse away, then lets the hero finish its blow and the
    /// stamina fill up.
    void letGo() {
        perform(Step::FINGER_UP, {});
        mouseButton(SDL_MOUSEBUTTONUP);
        perform(Step::MOUSE_LEAVES_WINDOW, {});
        gameplay().clearPlayerAttacks();
        player->run(ATTACK_PATIENCE_SECONDS);
        gameplay().setStamina(1);
    }

    /// Whether the hero of the lane strikes within the time it needs between blows.
    bool heroAttacks() {
        const double before = hero(LANE).lastAttackTime();
        const double end = runClock() + ATTACK_PATIENCE_SECONDS;
        while (hero(LANE).lastAttackTime() == before && runClock() < end)
            player->step();
        return hero(LANE).lastAttackTime() != before;
    }

private:
    static constexpr SDL_TouchID SCREEN = 1;

    void send(const SDL_Event& event) {
        // The window shows the stage at its own size.
        const platform::Size window = player->host().stage().size();
        if (!input_)
            input_.emplace(window);
        const platform::SdlInput::Input input = input_->translate(event, window);
        if (const auto* pointer = std::get_if<platform::PointerInput>(&input))
            player->host().touch(pointer->phase, pointer->position, pointer->id);
    }
    void finger(Uint32 type, Point at) {
        const platform::Size window = player->host().stage().size();
        send({.tfinger = {.type = type,
                          .touchId = SCREEN,
                          .x = static_cast<float>(at.x / window.width),
                          .y = static_cast<float>(at.y / window.height)}});
    }
    void mouseMotion(Point to) {
        mouse_ = to;
        send({.motion = {.type = SDL_MOUSEMOTION, .x = pixel(to.x), .y = pixel(to.y)}});
    }
    void mouseButton(Uint32 type) {
        send({.button = {
                  .type = type, .button = SDL_BUTTON_LEFT, .x = pixel(mouse_.x), .y = pixel(mouse_.y)}});
    }
    static Sint32 pixel(double stage) { return static_cast<Sint32>(std::lround(stage)); }

    std::optional<platform::SdlInput> input_;
    Point mouse_;
    Point finger_;
};

// Each gesture is made on the hero's tall strip and on its button. Only a finger or a pressed mouse button
// holds the lane, from the moment it comes down until it lifts, wherever it has gone since; a mouse that
// merely passes over a hero never makes it strike, nor lets go of a lane that a finger holds.
TEST_F(PointerPhasesTest, OnlyAFingerOrAPressedButtonHoldsALaneUntilItLifts) {
    enterFight();
    for (const std::string_view control : {"attackArea0", "attackButton0"}) {
        for (const Gesture& gesture : GESTURES) {
            SCOPED_TRACE(std::string(gesture.what) + " on " + std::string(control));
            const Point on = player->reach(control);
            for (const Step step : gesture.steps)
                perform(step, on);
            if (gesture.holds)
                EXPECT_THAT(heldLanes(), ElementsAre(LANE));
            else
                EXPECT_THAT(heldLanes(), IsEmpty());
            EXPECT_EQ(heroAttacks(), gesture.holds);
            letGo();
        }
    }
}

} // namespace
} // namespace app
