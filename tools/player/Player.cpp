/*
 * Runs the game on a headless host and plays it through touches and keys. launch() makes the host,
 * lets the setup patch it, makes the application on it and activates it. Waiting goes through
 * waitUntil(), which steps the host frame by frame and ends in fail(), an exception, when time
 * runs out. Controls are looked up by name, checked with a hit test and touched at their middle.
 * The files live in the shared stores of setup_, not in the host, so they last when restart()
 * replaces both host and application.
 */
#include "player/Player.h"

#include "app/App.h"
#include "app/BuildSettings.h"
#include "app/game/Game.h"
#include "app/game/SaveGame.h"
#include "framework/core/StorageManager.h"
#include "framework/states/StateManager.h"
#include "platform/core/Reversed.h"
#include "platform/data/Envelope.h"
#include "platform/data/Format.h"
#include "platform/data/Sha256.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/services/local/LocalAnalytics.h"
#include "platform/ui/SystemSheets.h"

#include <sstream>

namespace tools::player {
namespace {

using namespace framework::constants;
using platform::Container;
using platform::DisplayObject;
using platform::Point;
using platform::TouchPhase;

const std::string STORAGE_FILE(framework::StorageManager::FILE_NAME);

// The browser build takes the same store as the default and differs only in its platform.
framework::BuildConfig configOf(Build build) {
    switch (build) {
    case Build::AMAZON: return app::buildConfigFor(PLATFORM_ANDROID, STORE_AMAZON);
    case Build::IOS: return app::buildConfigFor(PLATFORM_IOS, STORE_APPLE_APP_STORE);
    case Build::BROWSER: return app::buildConfigFor(PLATFORM_BROWSER, STORE_GOOGLE_PLAY);
    default: return app::buildConfigFor(PLATFORM_ANDROID, STORE_GOOGLE_PLAY);
    }
}

// Searches depth first, the last child first because it lies in front. The root's own name is not
// compared. Levels may be left out of a path: for "bottom/leftButton", a child called "bottom" is
// searched for "leftButton" at any depth below it, and a child with another name is searched for
// the whole path. An invisible child hides everything inside it.
DisplayObject* findIn(const DisplayObject& root, std::string_view path) {
    const auto* container = dynamic_cast<const Container*>(&root);
    if (!container) {
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    for (const auto& child : platform::reversed(container->children())) {
        if (!child->visible()) {
            continue;
        }
        const bool named = child->name() == path.substr(0, slash);
        if (named && slash == std::string_view::npos) {
            return child.get();
        }
        // When a named child lacks the rest of the path, the search goes on with the siblings
        // behind it, so a second object of the same name still gets its turn.
        if (DisplayObject* found = findIn(*child, named ? path.substr(slash + 1) : path)) {
            return found;
        }
    }
    return nullptr;
}

// A parent comes before its children and they come in list order, which gives back to front. One
// hidden or fully transparent container leaves out its whole subtree.
void visitShowing(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    if (!object.visible() || object.alpha() == 0) {
        return;
    }
    visit(object);
    if (const auto* container = dynamic_cast<Container*>(&object)) {
        for (const auto& child : container->children()) {
            visitShowing(*child, visit);
        }
    }
}

} // namespace

// The hash covers the exact bytes of the save text, so the text is stored as a string inside the
// outer JSON, not as a nested object that could be written out differently. storedSave() has to
// parse twice for the same reason.
std::string storageFileFor(const std::string& saveText) {
    const std::string hash = platform::sha256Hex(platform::asBytes(saveText));
    const std::string sealed =
        platform::envelope::seal(platform::asBytes(hash), app::shippedBuildConfig().cKey, {});
    return nlohmann::json{{app::SaveGame::TEXT_KEY, saveText}, {app::SaveGame::HASH_KEY, sealed}}.dump();
}

// A given save replaces the storage file in the stores, even if they were handed over with one.
// This happens here and not in launch(), so a restart keeps what the game has written since.
Player::Player(Setup setup) : setup_(std::move(setup)) {
    if (!setup_.stores) {
        setup_.stores = std::make_shared<platform::MemoryStores>();
    }
    if (!setup_.save.is_null()) {
        setup_.stores->texts[STORAGE_FILE] = storageFileFor(setup_.save.dump());
    }
    launch();
}

// Defined here because deleting app_ needs the complete app::App, which the header only declares.
// Members are destroyed in reverse order, so the application goes before the host that it refers
// to.
Player::~Player() = default;

void Player::launch() {
    const framework::BuildConfig config = configOf(setup_.build);
    if (setup_.device.os.empty()) {
        setup_.device.os = app::typicalOsFor(config.platform);
    }
    host_ =
        std::make_unique<platform::HeadlessHost>(platform::HeadlessOptions{.device = setup_.device,
                                                                           .seed = setup_.seed,
                                                                           .appFolder = GRAVESHAFT_APP_DIR,
                                                                           .stores = setup_.stores,
                                                                           .renderer = setup_.renderer,
                                                                           .locale = setup_.locale});
    // The hook has to run between the two: the host's files exist by now, and the application has
    // not yet read them.
    if (setup_.prepare) {
        setup_.prepare(*host_);
    }
    app_ = std::make_unique<app::App>(*host_, config);
    host_->activate();
}

void Player::boot() {
    waitForState(GAME_STATE_MAIN_MENU);
}

// The application is destroyed before its host, since it was made on a reference to it. Held
// fingers are forgotten because their touches belonged to the old host.
void Player::restart() {
    host_->deactivate();
    app_.reset();
    host_.reset();
    fingers_.clear();
    launch();
    boot();
}

void Player::interrupt() {
    host_->deactivate();
    host_->step();
    host_->activate();
    host_->step();
}

// The condition is tested before the deadline, so one that already holds returns without a step,
// and one that comes true in the last step still counts. The host's timer is in milliseconds: 10
// seconds put the deadline 10000 ahead. It also gives up at once when the application has exited
// or is in the background.
void Player::waitUntil(std::string_view what, const std::function<bool()>& done, double seconds) {
    const double deadline = host_->timer() + seconds * 1000;
    while (!done()) {
        if (host_->timer() >= deadline || host_->exitStatus() || !host_->active()) {
            fail("waited in vain for " + std::string(what));
        }
        host_->step();
    }
}

void Player::waitForState(std::string_view id, double seconds) {
    waitUntil(
        id, [&] { return state() == id && !app::Game::states().transitioning(); }, seconds);
}

std::string Player::state() const {
    return std::string(app::Game::states().currentStateId());
}

std::vector<std::string> Player::stack() const {
    std::vector<std::string> ids;
    for (const framework::State* stacked : app::Game::states().stack()) {
        ids.push_back(stacked->id());
    }
    return ids;
}

// The overlay lies in front of the stage, so its objects win when both have the name. reachable()
// asks in the same order, and forEachShowing() goes the other way round.
DisplayObject* Player::find(std::string_view path) const {
    DisplayObject* found = findIn(host_->overlay(), path);
    return found ? found : findIn(host_->stage(), path);
}

void Player::forEachShowing(const std::function<void(DisplayObject&)>& visit) const {
    visitShowing(host_->stage(), visit);
    visitShowing(host_->overlay(), visit);
}

std::vector<std::string> Player::texts() const {
    std::vector<std::string> found;
    forEachShowing([&](DisplayObject& object) {
        if (const auto* field = dynamic_cast<platform::TextField*>(&object);
            field && !field->text().empty()) {
            found.push_back(field->text());
        }
    });
    return found;
}

// The hit test may give a part of the control, such as a label on a button, so the parents are
// climbed until the control turns up. If something else covers the middle, the climb ends at null.
// A middle outside the screen does not count even if the hit test finds the control there.
bool Player::reachable(const DisplayObject& control) const {
    const Point middle = control.globalBounds().center();
    const platform::Size screen = host_->stage().size();
    const DisplayObject* hit = host_->overlay().hitTest(middle);
    if (!hit) {
        hit = host_->stage().hitTest(middle);
    }
    while (hit && hit != &control) {
        hit = hit->parent();
    }
    return hit && platform::Rect{0, 0, screen.width, screen.height}.contains(middle);
}

bool Player::canReach(std::string_view path) const {
    const DisplayObject* control = find(path);
    return control && reachable(*control);
}

Point Player::reach(std::string_view path) {
    waitUntil("\"" + std::string(path) + "\" to come within reach", [&] { return canReach(path); });
    // Looked up afresh, as the object may have been replaced while waiting. It cannot be null:
    // canReach() has just found it and no frame has passed since.
    return find(path)->globalBounds().center();
}

void Player::tap(const DisplayObject& control) {
    // The wait steps the game, which may drop the control meanwhile; this keeps the reference
    // valid. The control must therefore be owned by a shared_ptr.
    const auto keepAlive = control.shared_from_this();
    waitUntil("a control to come within reach", [&] { return reachable(control); });
    host_->tap(control.globalBounds().center());
}

void Player::tapInto(std::string_view path, std::string_view stateId) {
    tap(path);
    waitForState(stateId);
}

// The point is kept so that release() lifts the finger where it went down, even if the control has
// moved or gone by then. Releasing a finger that is not held throws std::out_of_range.
void Player::hold(std::string_view path, int finger) {
    fingers_[finger] = reach(path);
    host_->touch(TouchPhase::BEGAN, fingers_[finger], finger);
}

void Player::release(int finger) {
    host_->touch(TouchPhase::ENDED, fingers_.at(finger), finger);
    fingers_.erase(finger);
}

// Spreads the way evenly over the frames: half a second at 60 frames a second makes 30 moves, each
// a thirtieth of the way, the last one at the end point. At least one frame is used, so a very
// short time cannot divide by zero. A step separates the first touch from the first move, and the
// last move from the lift.
void Player::drag(Point from, Point to, double seconds) {
    const int frames = std::max(1, static_cast<int>(seconds * host_->frameRate()));
    host_->touch(TouchPhase::BEGAN, from);
    for (int frame = 1; frame <= frames; ++frame) {
        host_->step();
        host_->touch(TouchPhase::MOVED, from + (to - from) * (static_cast<double>(frame) / frames));
    }
    host_->step();
    host_->touch(TouchPhase::ENDED, to);
    host_->step();
}

void Player::pressBack() {
    host_->pressKey(platform::KEY_BACK);
    host_->step();
}

// Button 1 is the object named "sheetButton1", and the tap waits until it can be reached.
void Player::answerSheet(int button) {
    tap(platform::format("sheetButton%s", button));
}

// Reads the save text out of the outer object and parses that in turn. A file without the text
// falls back to "null", so it gives null just as a missing file does. The hash is not checked.
nlohmann::json Player::storedSave() const {
    const auto file = setup_.stores->texts.find(STORAGE_FILE);
    if (file == setup_.stores->texts.end()) {
        return nullptr;
    }
    return nlohmann::json::parse(
        nlohmann::json::parse(file->second).value(std::string(app::SaveGame::TEXT_KEY), "null"));
}

// The file holds one JSON object on each line. A missing file reads as empty text and gives an
// empty list.
std::vector<std::string> Player::analytics() const {
    const auto file = setup_.stores->texts.find(platform::LocalAnalytics::FILE_NAME);
    std::istringstream lines(file == setup_.stores->texts.end() ? "" : file->second);
    std::vector<std::string> names;
    for (std::string line; std::getline(lines, line);) {
        names.push_back(nlohmann::json::parse(line).at("event"));
    }
    return names;
}

// Adds what usually explains a vain wait: the current state, a system sheet that may be covering
// the controls, and the errors in the host's journal.
void Player::fail(const std::string& problem) const {
    std::string message = problem + ", in state \"" + state() + '"';
    if (const platform::Sheet* sheet = host_->sheets().current()) {
        message += ", under the sheet \"" + sheet->title + '"';
    }
    for (const std::string& error : host_->journal().errors) {
        message += "; the game logged: " + error;
    }
    throw std::runtime_error(message);
}

} // namespace tools::player
