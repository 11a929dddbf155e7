/*
 * Builds one row of results and chains its reveal: the label slides in after the delay, then the
 * value, an optional icon and an optional stamp fade in one by one. The constructor schedules only
 * the label's tween; revealNext hangs each further tween on the one before it. The order of the
 * calls is therefore the order in which the parts appear.
 */
#include "app/screens/ResultLine.h"

#include "app/Constants.h"
#include "framework/core/AssetManager.h"
#include "framework/core/ExtTextField.h"
#include "framework/core/TextManager.h"
#include "platform/display/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/SlicedImage.h"

namespace app {
namespace {

using framework::ExtTextField;
using platform::HAlign;
using platform::VAlign;

constexpr platform::Size TEXT_BOX{300, 80};
constexpr double LABEL_START_X = -330;
constexpr double VALUE_X = 30;
constexpr double ICON_GAP = 6;
constexpr double LINE_SLIDE_SECONDS = 0.25;
constexpr double FADE_SECONDS = 0.05;

constexpr platform::Size STAMP{80, 40};
constexpr double STAMP_CAP = 16;
constexpr double STAMP_MIDDLE = 4;
constexpr double STAMP_MARGIN = 8;
constexpr double STAMP_GAP = 15;
constexpr double STAMP_RIGHTMOST = BASE_RESOLUTION_WIDTH / 2;
constexpr double STAMP_START_SCALE = 1.2;

std::shared_ptr<ExtTextField> addText(platform::Container& line, std::string_view text, HAlign align) {
    auto field =
        line.add<ExtTextField>(TEXT_BOX.width, TEXT_BOX.height, text, FONT_1_LARGE, FONT_1_LARGE_HEIGHT);
    field->setHAlign(align);
    // The pivot lies on the side the text is aligned to, so a label at x 0 ends at the centre line
    // and a value at 30 starts just right of it.
    field->alignPivot(align, VAlign::CENTER);
    return field;
}

} // namespace

ResultLine::ResultLine(const Content& content, platform::TweenScheduler& scheduler, double delay) {
    setTouchable(false);
    const auto label = addText(*this, "", HAlign::RIGHT);
    label->setName(content.labelName);
    label->setX(LABEL_START_X);
    label->setAlpha(0);
    scheduler.add(steps_[0]
                      .reset(*label, LINE_SLIDE_SECONDS, platform::Transition::EASE_OUT)
                      .moveXTo(0)
                      .fadeTo(1)
                      .delay(delay));

    const auto value = addText(*this, content.value, HAlign::LEFT);
    value->setX(VALUE_X);
    revealNext(*value);
    if (!content.icon.empty()) {
        const auto icon = add<platform::Image>(framework::texture(ATLAS_1, content.icon));
        icon->alignPivot(HAlign::LEFT, VAlign::CENTER);
        icon->setX(VALUE_X);
        // The icon takes the value's place and pushes it right: an icon 50 wide moves the value to
        // 30 + 50 + 6 = 86. The stamp's position is worked out from this later x.
        value->setX(VALUE_X + icon->width() + ICON_GAP);
        revealNext(*icon);
    }
    if (content.record) {
        addStamp(value->x() + value->textBounds().right() + STAMP_GAP);
    }
}

platform::Tween& ResultLine::revealNext(platform::DisplayObject& part) {
    part.setAlpha(0);
    // The label holds step 0, and the value, icon and stamp take up to three more, which fills the
    // array. A fifth part would make at() throw.
    platform::Tween& step = steps_.at(lastStep_ + 1).reset(part, FADE_SECONDS).fadeTo(1);
    steps_[lastStep_++].then(step);
    return step;
}

void ResultLine::addStamp(double x) {
    const auto stamp = add<platform::Button>();
    stamp->setName("recordStamp");
    stamp->setSkin(platform::Button::Look::UP,
                   platform::SlicedTexture::horizontal(framework::texture(ATLAS_1, "record_stamp"), STAMP_CAP,
                                                       STAMP_MIDDLE));
    stamp->setHeight(STAMP.height);
    stamp->setMinWidth(STAMP.width);
    stamp->setPadding({.right = STAMP_MARGIN, .left = STAMP_MARGIN});
    stamp->setLabelFormat(framework::textFormat(FONT_2_SMALL, FONT_2_SMALL_HEIGHT));
    stamp->setLabel(framework::getText("gameplay.t0017"));
    // The label can widen the button beyond its minimum, so the pivot is centred only once the
    // text is set.
    stamp->alignPivot();
    // The left edge is held back so that the stamp ends by STAMP_RIGHTMOST, and half the width
    // then leads to the centred pivot. With a limit of 300 and a width of 80, an x of 250 becomes
    // 220 and the pivot lands at 260. The width is read before the stamp is enlarged.
    stamp->setX(std::min(x, STAMP_RIGHTMOST - stamp->width()) + stamp->width() / 2);
    stamp->setScale(STAMP_START_SCALE);
    revealNext(*stamp).scaleTo(1);
}

} // namespace app
