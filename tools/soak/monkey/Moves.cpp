/*
 * Makes the random moves of a Session: touches, keys, time away, odd frame lengths, misbehaving
 * services, restarts and damaged saves. makeRandomMove() draws a row of MOVES by weight, notes its
 * name, calls its function and lets some frames pass. The choices come from the session's dice, so
 * the order of the rolls is part of what a seed means: a roll added, dropped or moved changes the
 * moves after it. Session::step() and relaunch() can replace the player, which ends references to
 * it and to its host.
 */
#include "soak/monkey/Moves.h"

#include "app/game/Game.h"
#include "framework/states/StateManager.h"
#include "platform/display/Stage.h"
#include "platform/services/local/LocalServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/SystemSheets.h"
#include "player/Bot.h"
#include "soak/monkey/Session.h"
#include "soak/readers/JsonMutation.h"

namespace tools::soak {
namespace {

using platform::Conduct;
using platform::DisplayObject;
using platform::Point;
using platform::TouchPhase;

constexpr std::array KEYS{platform::KEY_LEFT, platform::KEY_UP, platform::KEY_RIGHT, int{'A'}};
/// Often none, so that things happen within one frame and in the middle of transitions.
constexpr std::array FRAMES_AFTER_A_MOVE{0, 0, 1, 1, 2, 4, 8, 20};
constexpr std::array SECONDS_AWAY{0.01, 5.0, 3600.0, 4 * 24 * 3600.0};
// All are above 0, which Session::step() would take for the usual length.
constexpr std::array ODD_FRAME_SECONDS{1e-6, 0.05, 0.1, 3.0};
// Half the entries are NORMAL, so a service that was spoilt tends to work again after a later
// change.
constexpr std::array CONDUCTS{Conduct::NORMAL,      Conduct::NORMAL, Conduct::NORMAL, Conduct::NORMAL,
                              Conduct::UNSUPPORTED, Conduct::REFUSE, Conduct::FAIL,   Conduct::SILENT};
constexpr std::array<std::optional<bool>, 4> PROBE_ANSWERS{true, true, false, std::nullopt};
constexpr int LONGEST_BOUT_FRAMES = 700;

bool oneIn(Session& session, std::size_t count) {
    return session.dice().index(count) == 0;
}

int upTo(Session& session, int most) {
    return 1 + static_cast<int>(session.dice().index(most));
}

// Five ids in a row, from the mouse's upwards: upTo() gives 1 to 5, and less 1 that is 0 to 4.
// They are the mouse and fingers 0 to 3 as long as the mouse's id lies just below 0.
// Session::goHome() relies on the same order when it lifts them.
int anyPointer(Session& session) {
    return upTo(session, FINGERS + 1) - 1 + platform::MOUSE_TOUCH_ID;
}

/// On the screen, or a little way off it.
Point anywhere(Session& session) {
    const platform::Size screen = session.host().stage().size();
    // On a screen 320 wide, x runs from -16 to 336. The braces settle that x is rolled before y,
    // which plain function arguments would leave open.
    return {screen.width * session.dice().between(-0.05, 1.05),
            screen.height * session.dice().between(-0.05, 1.05)};
}

/// The middle of a button or a row that a touch would reach, if there is one.
Point onAControl(Session& session) {
    std::vector<const DisplayObject*> controls;
    session.player().forEachShowing([&](const DisplayObject& object) {
        if (dynamic_cast<const platform::Button*>(&object) ||
            dynamic_cast<const platform::ItemRenderer*>(&object)) {
            controls.push_back(&object);
        }
    });
    // Shuffled first, so that the first control within reach is a fair pick and the rest need no
    // test.
    session.dice().shuffle(controls);
    for (const DisplayObject* control : controls) {
        if (session.player().reachable(*control)) {
            session.tell("  on " + control->parent()->name() + '/' + control->name());
            return control->globalBounds().center();
        }
    }
    return anywhere(session);
}

Point anySpot(Session& session) {
    return oneIn(session, 4) ? anywhere(session) : onAControl(session);
}

void tap(Session& session) {
    const Point spot = anySpot(session);
    const int pointer = anyPointer(session);
    session.host().touch(TouchPhase::BEGAN, spot, pointer);
    session.step(upTo(session, 3) - 1);
    session.host().touch(TouchPhase::ENDED, spot, pointer);
}

void tapTwoAtOnce(Session& session) {
    // Both may be the same control. No frame passes between the phases, so the two touches overlap
    // within one frame.
    const std::array spots{onAControl(session), onAControl(session)};
    for (const TouchPhase phase : {TouchPhase::BEGAN, TouchPhase::ENDED}) {
        session.host().touch(phase, spots[0], 0);
        session.host().touch(phase, spots[1], 1);
    }
}

/// One phase alone, in no order: fingers stay down over other moves, and events come twice or not at all.
void fumble(Session& session) {
    constexpr std::array PHASES{TouchPhase::BEGAN, TouchPhase::MOVED, TouchPhase::ENDED};
    const Point spot = anySpot(session);
    const int pointer = anyPointer(session);
    session.host().touch(session.dice().pick(PHASES), spot, pointer);
}

void drag(Session& session) {
    const Point from = anySpot(session);
    const Point to = anywhere(session);
    const int pointer = anyPointer(session);
    const int frames = upTo(session, 12);
    session.host().touch(TouchPhase::BEGAN, from, pointer);
    for (int frame = 1; frame <= frames; ++frame) {
        session.step();
        // With 4 frames the finger is a quarter, half, three quarters and all of the way along.
        // The 1.0 keeps the division from being one of whole numbers.
        session.host().touch(TouchPhase::MOVED, from + (to - from) * (1.0 * frame / frames), pointer);
    }
    session.host().touch(TouchPhase::ENDED, to, pointer);
}

void turnWheel(Session& session) {
    const Point spot = anySpot(session);
    session.host().mouse(TouchPhase::HOVER, spot);
    session.host().wheel(spot, session.dice().between(-10, 10));
}

void flipKey(Session& session) {
    const int key = session.dice().pick(KEYS);
    session.host().key(key, oneIn(session, 2));
}

void pressBackKey(Session& session) {
    session.host().pressKey(platform::KEY_BACK);
}

void leaveAndReturn(Session& session) {
    session.host().deactivate();
    // Goes to the host directly: this frame is neither counted nor checked, and cannot bring a
    // relaunch between leaving and returning.
    session.host().step(session.dice().pick(SECONDS_AWAY));
    session.host().activate();
}

void stutter(Session& session) {
    const int frames = upTo(session, 20);
    session.step(frames, session.dice().pick(ODD_FRAME_SECONDS));
}

void changeAService(Session& session) {
    platform::LocalServices& local = session.host().standIns();
    // The store matters most.
    const std::array<platform::StandIn*, 14> services{
        &local.testStore(),     &local.testStore(),    &local.testStore(),  &local.rewardVideo(),
        &local.offerWall(),     &local.social(),       &local.gameCenter(), &local.scoreService(),
        &local.alert(),         &local.rating(),       &local.webViews(),   &local.analytics(),
        &local.interstitials(), &local.fullScreenAds()};
    platform::StandIn& service = *session.dice().pick(services);
    service.setConduct(session.dice().pick(CONDUCTS));
}

void refundOrReward(Session& session) {
    platform::LocalServices& local = session.host().standIns();
    // A refund needs something owned to pick from. With nothing owned, 1 to 1000 points come from
    // the offer wall instead.
    if (const platform::Skus owned = local.testStore().owned(); !owned.empty()) {
        local.testStore().refund(session.dice().pick(owned));
    } else {
        local.offerWall().addPoints(upTo(session, 1000));
    }
}

void changeNetworkAndDisk(Session& session) {
    session.host().setProbeAnswer(session.dice().pick(PROBE_ANSWERS));
    session.host().stores().failWrites = oneIn(session, 6);
}

void restart(Session& session) {
    // Half the restarts come without a deactivation, as when an application is killed.
    if (oneIn(session, 2)) {
        session.host().deactivate();
    }
    session.relaunch();
}

/// The hash is no secret to whoever has the program, so any save may turn up.
void editSaveAndRestart(Session& session) {
    nlohmann::json save = session.player().storedSave();
    mutateJson(save, session.dice());
    // mutateJson() may replace the whole document, by a number for instance. Then null is passed,
    // and the game starts from the files as they stand.
    session.relaunch(save.is_object() ? save : nullptr);
}

/// Random touches alone would never get far into a run, or sit through a video.
void persevere(Session& session) {
    using Style = player::BotSettings::Style;
    constexpr std::array STYLES{Style::AIMING, Style::AIMING, Style::HOLDING_ALL, Style::IDLE};
    const bool inRun = session.player().state() == app::GAME_STATE_GAMEPLAY;
    const double frameSeconds = oneIn(session, 3) ? 0 : 0.1;
    if (!inRun) {
        // Outside a run it only waits, for 1 to 70 frames, two times in three with a tenth of a
        // second each.
        session.step(upTo(session, LONGEST_BOUT_FRAMES / 10), frameSeconds);
        return;
    }
    player::Bot bot(session.player(), {.style = session.dice().pick(STYLES),
                                       .reactionSeconds = 0,
                                       .touch = oneIn(session, 2),
                                       .usesPowerUps = oneIn(session, 2),
                                       .usesRezKits = oneIn(session, 2)});
    // Sheet and state are looked at before each act, so the bot stops as soon as a system sheet
    // comes up or the run is left.
    for (int left = upTo(session, LONGEST_BOUT_FRAMES); left > 0 && !session.host().sheets().current() &&
                                                        session.player().state() == app::GAME_STATE_GAMEPLAY;
         --left) {
        bot.act();
        session.step(1, frameSeconds);
    }
}

struct Move {
    const char* name;
    void (*make)(Session& session);
    /// How often, against the other moves.
    int inMenus;
    int inRun;
};

// A weight counts against the sum of its column, 1671 in menus and 784 in a run: a tap comes 1000
// times in 1671 in menus, but 200 in 784 in a run. A weight of 0 rules a move out.
constexpr Move MOVES[] = {
    {"tap", tap, 1000, 200},
    {"two taps at once", tapTwoAtOnce, 100, 20},
    {"fumble", fumble, 150, 100},
    {"drag", drag, 100, 20},
    {"wheel", turnWheel, 80, 5},
    {"key", flipKey, 30, 200},
    {"back key", pressBackKey, 40, 10},
    {"leave and return", leaveAndReturn, 30, 10},
    {"odd frames", stutter, 30, 50},
    {"a service changes", changeAService, 50, 5},
    {"refund or reward", refundOrReward, 10, 5},
    {"network and disk change", changeNetworkAndDisk, 10, 5},
    {"restart", restart, 2, 1},
    {"edit the save and restart", editSaveAndRestart, 1, 0},
    {"go home", [](Session& session) { session.goHome(); }, 8, 3},
    {"persevere", persevere, 30, 150},
};

const Move& pickMove(Session& session) {
    const auto weight = session.player().state() == app::GAME_STATE_GAMEPLAY ? &Move::inRun : &Move::inMenus;
    int total = 0;
    for (const Move& move : MOVES) {
        total += move.*weight;
    }
    const Move* move = MOVES;
    // Takes off one weight after another until the roll fits. In menus a roll of 1050 leaves 50
    // after the tap, which is within the 100 of two taps at once. A roll is at least 1, so it
    // never stops at a weight of 0, and at most the total, so it stops before the table ends.
    for (int roll = upTo(session, total); roll > move->*weight; ++move) {
        roll -= move->*weight;
    }
    return *move;
}

} // namespace

void makeRandomMove(Session& session) {
    const Move& move = pickMove(session);
    // Told before it is made, so that a move that throws is in the diary.
    session.tell(move.name);
    move.make(session);
    session.step(session.dice().pick(FRAMES_AFTER_A_MOVE));
}

} // namespace tools::soak
