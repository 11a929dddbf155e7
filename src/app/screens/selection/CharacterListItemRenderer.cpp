/*
 * Fills a hero's card with figures and a posed actor on loan from the character pools. showItem()
 * swaps the actor each time the card is shown or refreshed, and releaseItem() hands it back, so a
 * card holds one actor at most.
 */
#include "app/screens/selection/CharacterListItemRenderer.h"

#include "app/character/Character.h"
#include "app/gameplay/GameplayManager.h"
#include "app/screens/selection/StatsPlaque.h"
#include "app/screens/selection/Thumbnails.h"

#include <utility>

namespace app {

namespace {

constexpr double HERO_SKIN_TOP = 52;
constexpr platform::Point FEET{150, 230};
constexpr double HERO_PLAQUE_TOP = 252;
constexpr double HERO_PRICE_TOP = 330;
/// Just enough for a sprite to take the first pose of its animation.
constexpr double POSING_SECONDS = 0.001;

} // namespace

// The models are kept by reference, so the vector must outlive the card.
CharacterListItemRenderer::CharacterListItemRenderer(const std::vector<HeroCardModel>& models)
    : Card({.skinTop = HERO_SKIN_TOP,
            .priceTop = HERO_PRICE_TOP,
            .disabledSkinAlpha = 0.1,
            .disabledTitleAlpha = 0.2}),
      models_(models), pools_(GameplayManager::instance().characterPools()),
      plaque_(std::make_shared<StatsPlaque>()) {
    addPart(plaque_, HERO_PLAQUE_TOP);
}

void CharacterListItemRenderer::showItem() {
    Card::showItem();
    plaque_->setFigures(std::to_string(model().health), std::to_string(model().attack));
    plaque_->setVisible(model().enabled());
    // The old actor goes back first; overwriting figure_ would lose it to the pool.
    releaseItem();
    figure_ = pools_.take(model().characterId);
    if (figure_) {
        poseFigure();
    }
}

void CharacterListItemRenderer::releaseItem() {
    if (figure_) {
        // Clearing figure_ in the same step makes a second call harmless.
        pools_.giveBack(*std::exchange(figure_, nullptr));
    }
}

void CharacterListItemRenderer::poseFigure() {
    const HeroThumbnail& thumbnail = *model().thumbnailData;
    const double scaleX = thumbnail.scaleX * model().direction;
    animation::RigletMC& sprite = *figure_->sprite();
    sprite.setAlpha(1);
    sprite.setScale(scaleX, thumbnail.scaleY);
    // A mirrored sprite needs its sideways shift mirrored too: with dx 10 it stands at x 160
    // facing right, but at 140 when scaleX is negative.
    sprite.setPosition(FEET + platform::Point{scaleX < 0 ? -thumbnail.dx : thumbnail.dx, thumbnail.dy});
    sprite.stop();
    figure_->triggerAnimation(model().characterAnimation);
    // Must follow the trigger, or the step would not show the new animation's pose.
    sprite.advanceTime(POSING_SECONDS);
    pictureLayer().addChild(figure_->sprite());
}

} // namespace app
