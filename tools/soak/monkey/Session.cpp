/*
 * Plays one seeded session: it picks a device, a build and a save, makes random moves until enough
 * frames have passed, and then finds the way back to the main menu. step() counts the frames,
 * draws some, checks the invariants after each and starts a new launch if the game has quit.
 * setup_ and its stores outlive each Player, which is how a relaunch finds the same files. What is
 * thrown during play() leaves it with the frame and the stack of states added.
 */
#include "soak/monkey/Session.h"

#include "app/game/Game.h"
#include "framework/core/StorageManager.h"
#include "framework/states/StateManager.h"
#include "platform/data/Format.h"
#include "platform/ui/SystemSheets.h"
#include "player/Bot.h"
#include "soak/monkey/Moves.h"

#include <ostream>

namespace tools::soak {
namespace {

constexpr int FRAMES_TO_A_DRAWING = 16;
constexpr int LONGEST_WAY_HOME_FRAMES = 3000;
constexpr int FRAMES_BETWEEN_TRIES = 5;

/// The controls that lead back, the best first. Where there is none, the back key does.
constexpr std::array WAYS_BACK{"sheetButton0", "button1", "tabBar/tab0", "bottom/leftButton"};
constexpr std::array LANGUAGES{"en-US", "es", "pt-BR", "de-DE"};
/// Phones and tablets, of every size of graphics.
constexpr std::array<platform::Size, 5> SCREENS{
    {{640, 1136}, {320, 480}, {240, 320}, {1080, 2400}, {1536, 2048}}};
constexpr std::array STARTING_COINS{0, 400, 20'000, 1'000'000, INT_MAX};

/// A third of the players are new. The others own every level, and half of those have yet to be taught.
nlohmann::json pickSave(platform::Random& dice) {
    const std::size_t kind = dice.index(3);
    if (kind == 0) {
        return nullptr;
    }
    nlohmann::json save = player::veteranSave();
    save["tutorial"]["enabled"] = kind == 1;
    save["billing"]["standardCurrencyCredits"] = dice.pick(STARTING_COINS);
    return save;
}

player::Setup pickSetup(std::uint64_t seed, platform::Random& dice) {
    return {.build = player::ALL_BUILDS[seed % player::ALL_BUILDS.size()],
            .device = {"", {dice.pick(LANGUAGES)}, dice.pick(SCREENS)},
            .seed = seed,
            .stores = std::make_shared<platform::MemoryStores>()};
}

} // namespace

// dice_ has to be declared before setup_, whose initializer already rolls it.
Session::Session(std::uint64_t seed, std::ostream* diary)
    : dice_(seed), diary_(diary), setup_(pickSetup(seed, dice_)) {
    relaunch(pickSave(dice_));
}

Session::Session(std::uint64_t seed, const std::string& storageFile)
    : dice_(seed), setup_(pickSetup(seed, dice_)) {
    // Must be in place before the launch. No save is rolled here, so the rolls for the moves start
    // earlier than they do after the other constructor.
    setup_.stores->texts[std::string(framework::StorageManager::FILE_NAME)] = storageFile;
    relaunch();
}

void Session::relaunch(nlohmann::json save) {
    // The old launch ends before the next begins, as both would use the same stores and the one
    // Game::instance().
    player_.reset();
    setup_.save = std::move(save);
    setup_.renderer = &renderer_;
    player_ = std::make_unique<player::Player>(setup_);
    // Gives the next launch another seed. The build stays, as pickSetup() took it from the
    // session's first seed.
    ++setup_.seed;
    ++launches_;
    invariants_ = {};
}

void Session::play(int frames) {
    try {
        for (const int end = frames_ + frames; frames_ < end;) {
            makeRandomMove(*this);
        }
        goHome();
    } catch (const std::exception& error) {
        throw std::runtime_error(platform::format("%s (%s)", error.what(), whereabouts()));
    }
}

void Session::step(int count, double seconds) {
    for (int frame = 0; frame < count; ++frame) {
        host().step(seconds > 0 ? seconds : 1 / host().frameRate());
        if (++frames_ % FRAMES_TO_A_DRAWING == 0) {
            host().draw();
        }
        // Comes before the look at the exit status below: a failed exit throws here, so only a
        // successful one leads to a relaunch.
        invariants_.check(*player_);
        if (const std::string state = player_->state(); !state.empty()) {
            visited_.insert(state);
        }
        if (host().exitStatus()) {
            tell("the player has quit");
            relaunch();
        }
    }
}

void Session::goHome() {
    // Lifts whatever fumble() and the like left down, the mouse included, at a point off the
    // screen.
    for (int finger = platform::MOUSE_TOUCH_ID; finger < FINGERS; ++finger) {
        host().touch(platform::TouchPhase::ENDED, {-1, -1}, finger);
    }
    const int deadline = frames_ + LONGEST_WAY_HOME_FRAMES;
    // The state alone is not enough: the transition must be over and the menu's center button
    // within reach.
    while (player_->state() != app::GAME_STATE_MAIN_MENU || app::Game::states().transitioning() ||
           !player_->canReach("bottom/centerButton")) {
        if (frames_ >= deadline) {
            throw std::runtime_error("there is no way back to the main menu");
        }
        stepTowardsHome();
        step(FRAMES_BETWEEN_TRIES);
    }
    ++homecomings_;
}

void Session::stepTowardsHome() {
    const bool onlyWaiting =
        player_->state() == app::GAME_STATE_MAIN_MENU || app::Game::states().transitioning();
    // In a transition, or in a menu that is not ready yet, waiting is enough, unless a system
    // sheet is up, which has to be answered.
    if (onlyWaiting && !host().sheets().current()) {
        return;
    }
    for (const char* control : WAYS_BACK) {
        if (player_->canReach(control)) {
            tell(control);
            const platform::Point spot = player_->reach(control);
            host().touch(platform::TouchPhase::BEGAN, spot);
            host().touch(platform::TouchPhase::ENDED, spot);
            return;
        }
    }
    host().pressKey(platform::KEY_BACK);
}

void Session::tell(const std::string& line) {
    // std::endl flushes each line, so the diary is complete even if the process dies right after.
    if (diary_) {
        *diary_ << frames_ << ' ' << player_->state() << ": " << line << std::endl;
    }
}

std::string Session::whereabouts() const {
    std::string stack;
    // There is no player if the next one failed to start in relaunch().
    for (const std::string& state : player_ ? player_->stack() : std::vector<std::string>()) {
        stack += ' ' + state;
    }
    return platform::format("frame %s, states:%s", frames_, stack);
}

} // namespace tools::soak
