/*
 * Stacks the images of the car in drawing order and keeps the figures that stand among them.
 * `init` picks the layers by kind and leaves the others null, so a call that uses the front, the
 * stains or the cables needs a car that has them. A figure is held twice, as a pointer in
 * `characters_` and as a sprite in `characterLayer_`: the list leads from a sprite back to its
 * slot, whose z-index gives its depth.
 */
#include "app/gameplay/Elevator.h"

#include "app/Constants.h"
#include "app/character/Character.h"
#include "app/gameplay/BloodStains.h"
#include "app/gameplay/ElevatorFront.h"
#include "app/gameplay/PositionSlot.h"
#include "framework/core/AssetManager.h"
#include "framework/core/Forgeline.h"
#include "framework/time/Time.h"
#include "platform/display/TextureAtlas.h"

namespace app {

using platform::Point;

namespace {

struct Part {
    const char* texture;
    Point anchor; ///< As shares of its size.
    Point position;
};

constexpr Part RIGHT_CABLE{"elevator_0_4", {0.5, 1}, {200, -200}};
constexpr Part LEFT_CABLE{"elevator_0_4", {0.5, 1}, {-200, -200}};
constexpr Part HANGING_CABLES{"elevator_0_5", {0.5, 0}, {-120, 25}};
constexpr Part BODY{"elevator_0_0", {0.5, 0.825}, {0, 0}};
constexpr Part LEFT_FITTING{"elevator_0_2", {0, 0}, {-225, -318}};
constexpr Part RIGHT_FITTING{"elevator_0_3", {0, 0}, {110, -295}};

/// The heroes, a full house of enemies and the bodies that are still fading.
constexpr std::size_t MAX_FIGURES = 32;

} // namespace

void Elevator::init(Kind kind) {
    const platform::TextureAtlas& atlas = framework::atlas(ATLAS_1);
    const auto addPart = [&](const Part& part) {
        auto image = add<platform::Image>(atlas.getTexture(part.texture));
        // The anchor is scaled to the image: with 0.825 for y, an image 200 high has its pivot 165
        // down, and that point lands on the part's position.
        image->setPivot(image->width() * part.anchor.x, image->height() * part.anchor.y);
        image->setPosition(part.position);
        return image;
    };

    const bool gameplay = kind == Kind::GAMEPLAY;
    setTouchable(false);
    if (kind != Kind::MENU_WITHOUT_CABLES) {
        addPart(RIGHT_CABLE);
        addPart(LEFT_CABLE);
        hangingCables_ = addPart(HANGING_CABLES);
    }
    addPart(BODY);
    // Later children cover earlier ones, so the stains lie on the body but under the fittings, and
    // the front, added last, hides the figures.
    if (gameplay) {
        stains_ = add<BloodStains>(atlas, framework::Forgeline::instance().random());
    }
    addPart(LEFT_FITTING);
    addPart(RIGHT_FITTING);
    characterLayer_ = add<Container>();
    characterLayer_->reserveChildren(MAX_FIGURES);
    characters_.reserve(MAX_FIGURES);
    if (gameplay) {
        front_ = add<ElevatorFront>(atlas);
    }
}

void Elevator::reset() {
    front_->reset();
    hangingCables_->setRotation(0);
    stains_->reset();
}

void Elevator::addPlayer(Character& character) {
    const PositionSlot& slot = *character.positionSlot();
    character.sprite()->setPosition(standingPoint(character, slot));
    character.sprite()->setScale(slot.orientation, 1);
    addEnemy(character);
}

void Elevator::addEnemy(Character& character) {
    std::erase(characters_, &character);
    // The figure must be in the list before the sort, since `zIndexOf` looks up the owner of each
    // sprite there and uses the result unchecked.
    characters_.push_back(&character);
    characterLayer_->addChild(character.sprite());
    sortCharacters();
}

void Elevator::removeEnemy(Character& character) {
    std::erase(characters_, &character);
    characterLayer_->removeChild(*character.sprite());
}

void Elevator::sortCharacters() {
    characterLayer_->sortChildren(
        [this](const DisplayObject& a, const DisplayObject& b) { return zIndexOf(a) < zIndexOf(b); });
}

int Elevator::zIndexOf(const DisplayObject& sprite) const {
    const auto owner = std::find_if(characters_.begin(), characters_.end(), [&](const Character* character) {
        return character->sprite().get() == &sprite;
    });
    return (*owner)->positionSlot()->zindex;
}

void Elevator::breakFront() {
    front_->startBreaking();
}

void Elevator::update(const framework::Time& time) {
    front_->update(time.deltaTime());
}

bool Elevator::breaking() const {
    // A menu car has no front, so it does not count as breaking and `isReady` holds for it.
    return front_ && front_->breaking();
}

void Elevator::addStains(const Character& character) {
    if (character.displayData().hitType == HIT_TYPE_BLOOD) {
        stains_->splash(character.positionSlot()->position);
    }
}

void Elevator::dispose() {
    if (characterLayer_) {
        // The sprites must leave before the base class disposes of the children that remain.
        characterLayer_->removeChildren();
    }
    characters_.clear();
    Container::dispose();
}

Point standingPoint(const Character& character, const PositionSlot& slot) {
    // The shift is looked up by lane, so one character may stand differently in each.
    return slot.offsetBy(character.data().displacements[slot.queueId]);
}

} // namespace app
