/*
 * Feeds hand-made SDL events through `SdlInput::translate` and checks the pointer, key and wheel
 * input that comes out. The stage of 200 by 400 is shown in a window of 200 by 200, so a window
 * point maps to ((x - 50) * 2, y * 2) on the stage. `send` sorts results into `pointers` and
 * `keys` in order of arrival and drops the rest, which is why the wheel test calls `translate`
 * itself.
 */
#include "platform/sdl/SdlInput.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// The stage is shown at half size, between bars 50 wide.
class SdlInputTest : public testing::Test {
protected:
    void send(const SDL_Event& event) {
        const SdlInput::Input result = input.translate(event, {200, 200});
        if (const auto* pointer = std::get_if<PointerInput>(&result)) {
            pointers.push_back(*pointer);
        } else if (const auto* key = std::get_if<KeyInput>(&result)) {
            keys.push_back(*key);
        }
    }

    // Mind the names: `which` is the mouse button here, while the event's own `.which` field takes
    // `device`.
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 device = 0) {
        send({.button = {.type = type, .which = device, .button = which, .x = x, .y = y}});
    }
    void motion(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void finger(Uint32 type, SDL_FingerID id, float x, SDL_TouchID device = 7) {
        send({.tfinger = {.type = type, .touchId = device, .fingerId = id, .x = x, .y = 0.5F}});
    }
    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        send({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
    }

    SdlInput input{{200, 400}};
    std::vector<PointerInput> pointers;
    std::vector<KeyInput> keys;
};

TEST_F(SdlInputTest, RollingTheWheelTowardsThePlayerScrollsOnwards) {
    // The wheel event below sets no position, so the point reported with it, (20, 40), comes from
    // this motion.
    motion(60, 20);
    const auto result = input.translate({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}}, {200, 200});
    EXPECT_THAT(std::get<WheelInput>(result), FieldsAre(Point{20, 40}, 2));
}

TEST_F(SdlInputTest, TheMouseHoversAndDragsInStageUnits) {
    motion(60, 20);
    button(SDL_MOUSEBUTTONDOWN, 60, 20);
    // Lies on the left bar, but the button is held, so the drag goes on outside the stage at (10 -
    // 50) * 2 = -80. The motion after the release is on the bar too, and there it ends the hover.
    motion(10, 20);
    button(SDL_MOUSEBUTTONUP, 10, 20);
    motion(20, 20);

    EXPECT_THAT(pointers, ElementsAre(FieldsAre(MOUSE_TOUCH_ID, TouchPhase::HOVER, Point{20, 40}),
                                      FieldsAre(MOUSE_TOUCH_ID, TouchPhase::BEGAN, Point{20, 40}),
                                      FieldsAre(MOUSE_TOUCH_ID, TouchPhase::MOVED, Point{-80, 40}),
                                      FieldsAre(MOUSE_TOUCH_ID, TouchPhase::ENDED, Point{-80, 40}),
                                      FieldsAre(MOUSE_TOUCH_ID, TouchPhase::HOVER_ENDED, Point{-60, 40})));
}

TEST_F(SdlInputTest, EachFingerKeepsItsIdUntilItIsLifted) {
    constexpr SDL_FingerID FIRST = 1;
    // Equals `FIRST` in its lower 32 bits, so the two fingers would be taken for one if the id
    // were narrowed.
    constexpr SDL_FingerID SECOND = FIRST + (SDL_FingerID{1} << 40);
    finger(SDL_FINGERDOWN, FIRST, 0.25F);
    finger(SDL_FINGERDOWN, SECOND, 0.5F);
    finger(SDL_FINGERUP, FIRST, 0.25F);
    finger(SDL_FINGERMOTION, SECOND, 0.625F);

    EXPECT_THAT(pointers, ElementsAre(FieldsAre(0, TouchPhase::BEGAN, Point{0, 200}),
                                      FieldsAre(1, TouchPhase::BEGAN, Point{100, 200}),
                                      FieldsAre(0, TouchPhase::ENDED, Point{0, 200}),
                                      FieldsAre(1, TouchPhase::MOVED, Point{150, 200})));
}

TEST_F(SdlInputTest, EchoesOtherButtonsAndPressesOnTheBarsAreNoTouches) {
    // SDL can report a touch as a mouse event and a mouse press as a touch. Either echo would
    // count one press twice.
    button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 0, 0.5F, SDL_MOUSE_TOUCHID);
    button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT);
    // Window x = 10 is on the bar. As this press is not taken, the release over the stage must not
    // be reported either; the finger at 0.1 * 200 = 20 below is the same case.
    button(SDL_MOUSEBUTTONDOWN, 10, 100);
    button(SDL_MOUSEBUTTONUP, 100, 100);
    finger(SDL_FINGERDOWN, 1, 0.1F);
    finger(SDL_FINGERUP, 1, 0.5F);

    EXPECT_THAT(pointers, testing::IsEmpty());
}

TEST_F(SdlInputTest, ArrowsAndEscapeGiveKeyCodesWithoutRepeats) {
    for (const SDL_Keycode code : {SDLK_LEFT, SDLK_UP, SDLK_RIGHT, SDLK_a}) {
        key(SDL_KEYDOWN, code);
        // The repeat flag is set, so no second entry may appear for the key. `SDLK_a` gives none
        // even when first pressed.
        key(SDL_KEYDOWN, code, 1);
    }
    key(SDL_KEYUP, SDLK_ESCAPE);

    EXPECT_THAT(keys, ElementsAre(FieldsAre(37, true), FieldsAre(38, true), FieldsAre(39, true),
                                  FieldsAre(KEY_BACK, false)));
}

} // namespace
} // namespace platform
