/*
 * Draws one level card by adding a picture, a lock line, a padlock and a completed mark to the
 * common Card. The parts are made once in the constructor, and showItem() refills them from the
 * model at the current index. The models are held by reference, so they must outlive the renderer.
 */
#include "app/screens/selection/LevelListItemRenderer.h"

#include "app/display/Widgets.h"

namespace app {

namespace {

constexpr double SKIN_TOP = 65;
constexpr double LOCK_LINE_TOP = 180;
/// It wraps within the frame.
constexpr platform::Size LOCK_LINE_BOX{176, 120};
constexpr double LOCK_ICON_TOP = 305;
constexpr double COMPLETED_MARK_TOP = 345;
constexpr double PRICE_TOP = 380;
/// Darkens the picture of a locked level, so that the lock line can be read on it.
constexpr platform::Color LOCKED_TINT = 0x585068;

} // namespace

LevelListItemRenderer::LevelListItemRenderer(const std::vector<LevelCardModel>& models)
    : Card({.skinTop = SKIN_TOP, .priceTop = PRICE_TOP, .disabledSkinAlpha = 0.7, .disabledTitleAlpha = 1}),
      models_(models), picture_(pictureLayer().add<platform::Image>()),
      lockIcon_(makeImage("item_lock_1_icon")),
      lockLine_(std::make_shared<platform::TextField>(LOCK_LINE_BOX.width, LOCK_LINE_BOX.height, "",
                                                      smallFormat())),
      completedMark_(makeImage("level_complete_icon")) {
    picture_->setName("picture");
    picture_->setPosition(skinCenter());
    // The box runs from 180 to 300 and the text sits at its bottom, so even a single line ends
    // just above the padlock at 305.
    lockLine_->setVAlign(platform::VAlign::BOTTOM);
    lockIcon_->setName("lockIcon");
    completedMark_->setName("completedMark");
    addPart(lockLine_, LOCK_LINE_TOP);
    addPart(lockIcon_, LOCK_ICON_TOP);
    addPart(completedMark_, COMPLETED_MARK_TOP);
}

void LevelListItemRenderer::showItem() {
    Card::showItem();
    // An unowned level without a lock text gets neither padlock nor tint. White is the neutral
    // tint and must be set again, because the card may have shown a locked level before.
    const bool showsLock = !model().owned() && !model().lockText.empty();
    picture_->setTexture(model().iconTexture);
    picture_->alignPivot();
    picture_->setColor(showsLock ? LOCKED_TINT : platform::WHITE);
    lockLine_->setText(model().lockText);
    lockLine_->setVisible(showsLock);
    lockIcon_->setVisible(showsLock);
    completedMark_->setVisible(model().completed);
}

} // namespace app
