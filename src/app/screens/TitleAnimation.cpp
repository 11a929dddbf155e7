/*
 * Plays the title sequence: a hand and then the logo burst from the ground, a zombie rises, and a
 * falling lift car removes it and brings in the subtitle. The constructor builds the parts once,
 * and start puts them back in their opening poses and queues the script on one scheduler.
 * advanceTime must be called for anything to move. What rises or falls sits in a container clipped
 * at the ground line, with the cracks and the subtitle drawn over it.
 */
#include "app/screens/TitleAnimation.h"

#include "app/Constants.h"
#include "app/character/CharacterFactory.h"
#include "app/gameplay/Elevator.h"
#include "framework/BuildConfig.h"
#include "framework/core/AssetManager.h"
#include "framework/core/AudioManager.h"
#include "platform/core/Numbers.h"

namespace app {
namespace {

using platform::PI;
using platform::Point;
using platform::Transition;
using platform::VAlign;

// The rectangle ends at y 0, which makes that the ground line: whatever lies at a positive y
// inside the container is hidden.
constexpr platform::Rect ABOVE_GROUND{-512, -1024, 1024, 1024};
constexpr double ZOMBIE_SCALE = 1.5;
constexpr double CAR_SCALE = 0.8;

// The script, in seconds from the start.
constexpr double HAND_SPLITS_GROUND = 0.1;
constexpr double LOGO_RISES = 1.4;
constexpr double LOGO_SPLITS_GROUND = 1.5;
constexpr double ZOMBIE_RISES = 2;
constexpr double ZOMBIE_GROANS = 3;
constexpr double CAR_FALLS = 3.4;

// And how long things take.
constexpr double HAND_WOBBLE_SECONDS = 1;
constexpr double LOGO_WOBBLE_SECONDS = 1.3;
constexpr double RISE_SECONDS = 0.6;
constexpr double SPLIT_SECONDS = 0.75;
constexpr double FALL_SECONDS = 1;
constexpr double SUBTITLE_SECONDS = 0.2;

struct Pose {
    Point position;
    double rotation = 0;
    double scaleY = 1;
};

// Images stand on their bottom edge, so a y of 250 sinks the hand well below the ground. At
// HAND_OUT its lowest 35 units remain buried.
constexpr Pose HAND_BURIED{{115, 250}, PI / 20, 0.5};
constexpr Point HAND_OUT{133, 35};
constexpr Point HAND_ON_LOGO{133, -340};
constexpr Pose LOGO_BURIED{{0, 470}, PI / 6, 1.5};
constexpr Point LOGO_OUT{0, -210};
constexpr Pose CRACK_CLOSED{{0, 10}, 0, 0.5};
constexpr Point GRAVE{-50, 20};
constexpr Point CAR_IN_SKY{0, -1000};
constexpr double CAR_LANDED_Y = 50;
constexpr double CAR_TILT = PI / 30;
constexpr Point SUBTITLE{-100, -200};

// The pieces start around the hand's x of 115, and their negative y velocities throw them upwards.
constexpr TitleDebris::TokenParameters HAND_DEBRIS[] = {
    {.x = 80, .scale = 0.7, .startRotation = 0.4, .endRotation = 3.6, .velocity = {-100, -600}},
    {.x = 115, .scale = 1, .startRotation = 0.2, .endRotation = 5.3, .velocity = {30, -900}},
    {.x = 150, .scale = 0.9, .startRotation = -0.7, .endRotation = -2, .velocity = {150, -650}},
};

constexpr TitleDebris::TokenParameters GROUND_DEBRIS[] = {
    {.x = -220, .scale = 0.7, .startRotation = 5.1, .endRotation = 0.2, .velocity = {-80, -600}},
    {.x = -150, .scale = 1, .startRotation = 0.2, .endRotation = -4.3, .velocity = {10, -500}},
    {.x = -50, .scale = 0.9, .startRotation = 0.7, .endRotation = 5.4, .velocity = {-10, -450}},
    {.x = 0, .scale = 1, .startRotation = -2.5, .endRotation = -0.9, .velocity = {30, -850}},
    {.x = 50, .scale = 0.6, .startRotation = -6.4, .endRotation = -0.8, .velocity = {50, -650}},
    {.x = 150, .scale = 1, .startRotation = 0.7, .endRotation = 6.1, .velocity = {-20, -490}},
    {.x = 220, .scale = 0.8, .startRotation = 5.6, .endRotation = 0.8, .velocity = {40, -700}},
};

platform::DisplayObjectPtr addImage(platform::Container& parent, std::string_view name,
                                    VAlign pivot = VAlign::BOTTOM) {
    auto image = parent.add<platform::Image>(framework::texture(ATLAS_1, name));
    image->alignPivot(platform::HAlign::CENTER, pivot);
    return image;
}

void strike(platform::DisplayObject& object, const Pose& pose) {
    object.setPosition(pose.position);
    object.setRotation(pose.rotation);
    object.setScale(1, pose.scaleY);
}

void play(std::string_view sound) {
    auto& audio = framework::AudioManager::instance();
    audio.playSound(audio.getAudioItemId(sound));
}

} // namespace

TitleAnimation::TitleAnimation() {
    setName("title");
    setTouchable(false);
    setVisible(false);
    const auto aboveGround = add<Container>();
    aboveGround->setClipRect(ABOVE_GROUND);

    // The character's data is loaded before an object is made from it.
    CharacterFactory::instance().loadCharacter(CHARACTER_ID_RISING_ZOMBIE);
    zombie_ = CharacterFactory::instance().createObject(CHARACTER_ID_RISING_ZOMBIE);
    zombie_->sprite()->setScale(ZOMBIE_SCALE);
    zombie_->sprite()->setPosition(GRAVE);
    aboveGround->addChild(zombie_->sprite());

    const auto car = aboveGround->add<Elevator>();
    car->init(Elevator::Kind::MENU_WITHOUT_CABLES);
    car->setScale(CAR_SCALE);
    car->setRotation(CAR_TILT);
    car->setName("car");
    car_ = car;

    // The logo is added before the hand and the debris, so both are drawn in front of it.
    logo_.image = addImage(*aboveGround, "game_title_big");
    logo_.image->setName("logo");
    hand_.image = addImage(*aboveGround, "game_title_hand");
    hand_.image->setName("hand");
    debris_ = aboveGround->add<TitleDebris>();
    debris_->setName("debris");
    // The cracks belong to the title itself, because the clip would cut off the part of them below
    // the ground line.
    hand_.crack = addImage(*this, "game_title_land_hand");
    hand_.crack->setName("handCrack");
    logo_.crack = addImage(*this, "game_title_land_logo");
    logo_.crack->setName("logoCrack");
    subtitle_ = addImage(*this, "game_subtitle_big", VAlign::CENTER);
    subtitle_->setName("subtitle");
    subtitle_->setPosition(SUBTITLE);
    // In the browser the subtitle stays hidden; its alpha is still animated, with nothing to see.
    subtitle_->setVisible(!framework::build().isBrowser());
}

TitleAnimation::~TitleAnimation() = default;

void TitleAnimation::start() {
    // Clearing first lets the sequence be restarted halfway without old tweens pulling at the same
    // objects. It also hides the title, so setVisible has to follow.
    stop();
    setVisible(true);
    subtitle_->setAlpha(0);
    startHand();
    startLogo();
    startZombie();
    startCar();
}

void TitleAnimation::stop() {
    // The purge drops delayed calls as well as tweens, so no groan or crash comes from a title
    // that has been stopped.
    scheduler_.purge();
    debris_->clear();
    setVisible(false);
}

void TitleAnimation::advanceTime(double seconds) {
    scheduler_.advanceTime(seconds);
    // The debris is not on the scheduler and needs the time passed on separately.
    debris_->advanceTime(seconds);
}

void TitleAnimation::startHand() {
    strike(*hand_.image, HAND_BURIED);
    hand_.wobble.reset(*hand_.image, HAND_WOBBLE_SECONDS, Transition::EASE_OUT_ELASTIC);
    scheduler_.add(hand_.wobble.moveTo(HAND_OUT.x, HAND_OUT.y).scaleTo(1).rotateTo(0));
    hand_.rise.reset(*hand_.image, RISE_SECONDS, Transition::EASE_OUT);
    // The wobble ends at 1 second and the rise begins at 1.4, so the two never move the hand at
    // once. The rise shares its start, length and easing with the logo's, so both arrive together
    // at 2 seconds.
    scheduler_.add(hand_.rise.moveTo(HAND_ON_LOGO.x, HAND_ON_LOGO.y).delay(LOGO_RISES));
    splitGround(hand_, HAND_BURIED.position.x, HAND_SPLITS_GROUND, [this] {
        debris_->burst(HAND_DEBRIS);
        play("title_debris_1");
    });
}

void TitleAnimation::startLogo() {
    strike(*logo_.image, LOGO_BURIED);
    logo_.rise.reset(*logo_.image, RISE_SECONDS, Transition::EASE_OUT);
    scheduler_.add(logo_.rise.moveTo(LOGO_OUT.x, LOGO_OUT.y).delay(LOGO_RISES));
    // A second tween runs beside the rise because size and angle swing elastically for 1.3
    // seconds, while the position eases out in 0.6. They change different properties and so do not
    // collide.
    logo_.wobble.reset(*logo_.image, LOGO_WOBBLE_SECONDS, Transition::EASE_OUT_ELASTIC);
    scheduler_.add(logo_.wobble.scaleTo(1).rotateTo(0).delay(LOGO_RISES));
    // Stretched and tilted as it is, a corner of it would show above the ground.
    logo_.image->setVisible(false);
    logo_.rise.onStart([this] { logo_.image->setVisible(true); });
    splitGround(logo_, LOGO_BURIED.position.x, LOGO_SPLITS_GROUND, [this] {
        debris_->burst(GROUND_DEBRIS);
        play("title_debris_2");
    });
}

void TitleAnimation::splitGround(Eruption& eruption, double x, double delay, std::function<void()> onSplit) {
    platform::DisplayObject& crack = *eruption.crack;
    strike(crack, CRACK_CLOSED);
    // The shared pose has an x of 0, so the crack is moved under its own eruption afterwards.
    crack.setX(x);
    crack.setVisible(false);
    eruption.split.reset(crack, SPLIT_SECONDS, Transition::EASE_OUT_ELASTIC).scaleTo(1).delay(delay);
    // The crack appears when the delay is over, and onSplit runs at that same moment, which keeps
    // debris and sound in step with it.
    scheduler_.add(eruption.split.onStart([&crack, onSplit = std::move(onSplit)] {
        crack.setVisible(true);
        onSplit();
    }));
}

void TitleAnimation::startZombie() {
    zombie_->sprite()->setVisible(false);
    // The zombie joins the scheduler only after the wait, so its animation cannot run on while it
    // is hidden. The trigger follows reset and stop, which would otherwise undo it, and the sprite
    // is shown last.
    scheduler_.delayCall(zombieRise_, ZOMBIE_RISES, [this] {
        zombie_->reset();
        zombie_->sprite()->stop();
        zombie_->triggerAnimation(ANIM_TRIGGER_RAISE_GRAVE);
        zombie_->sprite()->setVisible(true);
        scheduler_.add(*zombie_);
    });
    scheduler_.delayCall(zombieGroan_, ZOMBIE_GROANS, [] { play("zombie_1"); });
}

void TitleAnimation::startCar() {
    car_->setVisible(false);
    // This spot is still inside the clip, whose top is at -1024, so the car is kept hidden until
    // its fall begins.
    car_->setPosition(CAR_IN_SKY);
    // The fall starts at 3.4 seconds and takes 1, so crash runs at about 4.4 and the subtitle is
    // fully there at about 4.6.
    carFall_.reset(*car_, FALL_SECONDS, Transition::EASE_IN).moveYTo(CAR_LANDED_Y).delay(CAR_FALLS);
    scheduler_.add(carFall_.onStart([this] { car_->setVisible(true); }).onComplete([this] { crash(); }));
}

void TitleAnimation::crash() {
    play("elevator_blast");
    play("blood_splat_4");
    zombie_->sprite()->setVisible(false);
    // Hiding the sprite alone would leave the character on the scheduler, still being advanced.
    zombie_->unschedule();
    debris_->burst(GROUND_DEBRIS);
    scheduler_.add(subtitleFade_.reset(*subtitle_, SUBTITLE_SECONDS, Transition::EASE_OUT).fadeTo(1));
}

} // namespace app
