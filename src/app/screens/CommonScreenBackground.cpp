/*
 * Builds the menu scene from a picture, two zombies and two colour bands, and moves it as a whole.
 * init only creates the parts, so adjustContent has to follow before they fit the stage. One
 * scheduler drives both the zombies and the glide, and update alone advances it, so a glide begun
 * by moveTo stands still until a window passes its frames on.
 */
#include "app/screens/CommonScreenBackground.h"

#include "app/Constants.h"
#include "app/character/CharacterFactory.h"
#include "app/display/Layout.h"
#include "app/screens/DialogParts.h"
#include "framework/core/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace app {
namespace {

constexpr int ZOMBIE_ID = 24;
constexpr double GLIDE_SECONDS = 2;
// The bands continue the picture's top and bottom edges while it is moved.
constexpr double BAND_HEIGHT = 1024;
constexpr platform::Color SKY = 0x6C0023;
constexpr platform::Color GROUND = 0x592D0A;

struct Extra {
    platform::Point place; ///< From the middle of the screen's left edge.
    platform::Point scale;
    double playbackSpeed;
};

// The negative x scale mirrors the first zombie. On a stage 960 high at scale 1 it stands at (540,
// 450), as 960 / 2 - 30 = 450.
constexpr std::array<Extra, 2> ZOMBIES{{{{540, -30}, {-0.6, 0.6}, 0.6}, {{120, 200}, {1, 1}, 0.8}}};

} // namespace

CommonScreenBackground::CommonScreenBackground() = default;

CommonScreenBackground::~CommonScreenBackground() = default;

void CommonScreenBackground::init() {
    setName("backdrop");
    setTouchable(false);
    picture_ = add<platform::Image>(framework::texture(ATLAS_3, "screen_background_2"));

    CharacterFactory& factory = CharacterFactory::instance();
    factory.loadCharacter(ZOMBIE_ID);
    for (const Extra& extra : ZOMBIES) {
        Character& zombie = *zombies_.emplace_back(factory.createObject(ZOMBIE_ID));
        zombie.reset();
        zombie.triggerAnimation(ANIM_TRIGGER_IDLE_STAND);
        zombie.sprite()->setPlaybackSpeed(extra.playbackSpeed);
        addChild(zombie.sprite());
        scheduler_.add(zombie);
    }

    // Added after the zombies, so the bands cover what reaches past the picture's edges. Their
    // width stays 0 until adjustContent.
    bandBelow_ = add<platform::Quad>(0, BAND_HEIGHT, GROUND);
    bandAbove_ = add<platform::Quad>(0, BAND_HEIGHT, SKY);
    for (const auto& opaque : {picture_, bandBelow_, bandAbove_}) {
        opaque->setBlendMode(platform::BlendMode::NONE);
    }
}

void CommonScreenBackground::adjustContent() {
    const double scale = fillFactor();
    placeCentered(*picture_, scale);
    // Read after the picture is placed, so the scale is included. A top at -40 and a height of
    // 1040 put the upper band at -1064 and the lower one at 1000.
    const platform::Rect picture = picture_->bounds();
    bandAbove_->setWidth(picture.width);
    bandAbove_->setY(picture.y - BAND_HEIGHT);
    bandBelow_->setWidth(picture.width);
    bandBelow_->setY(picture.bottom());
    for (std::size_t i = 0; i < zombies_.size(); ++i) {
        platform::DisplayObject& sprite = *zombies_[i]->sprite();
        sprite.setPosition(platform::Point{0, stageSize().height / 2} + ZOMBIES[i].place * scale);
        sprite.setScale(ZOMBIES[i].scale.x * scale, ZOMBIES[i].scale.y * scale);
    }
}

void CommonScreenBackground::setPosition(double x, double y) {
    // Without this, the next update would carry the backdrop on towards the old target.
    glide_.unschedule();
    Container::setPosition(x, y);
}

void CommonScreenBackground::moveTo(double x, double y, std::function<void()> callback) {
    scheduler_.add(glide_.reset(*this, GLIDE_SECONDS, platform::Transition::EASE_OUT)
                       .moveTo(x, y)
                       .onComplete(std::move(callback)));
}

} // namespace app
