/*
 * Sets up windows from XML and runs their show and hide animations. Everything visual follows one
 * number, absence_, which a tween moves to 0 when showing and to 1 when hiding; rendering derives
 * the transform, the alpha and the darkening from it. initFromXml() has to come first, after the
 * window has its name and children, because it reads the animations and wires the controls. While
 * animation_ is set, touches do not reach the controls.
 */
#include "framework/core/Window.h"

#include "framework/core/AudioManager.h"
#include "framework/core/ExtButton.h"
#include "framework/core/Forgeline.h"
#include "framework/core/TextManager.h"
#include "platform/core/Numbers.h"
#include "platform/display/Batcher.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <pugixml.hpp>

namespace framework {
namespace {

using platform::Container;
using platform::DisplayObject;

// Walks the XML and the display tree together, matching by name at each level. A name without a
// child gives null, fails both casts and is skipped. Buttons are tested first, so the elements
// inside a button's element are not taken for child controls.
void wireControls(const Container& container, const pugi::xml_node& components) {
    for (const pugi::xml_node& element : components.children()) {
        DisplayObject* child = container.childByName(element.name());
        if (auto* button = dynamic_cast<ExtButton*>(child)) {
            button->initFromXml(element);
        } else if (const auto* group = dynamic_cast<Container*>(child)) {
            wireControls(*group, element);
        }
    }
}

// Groups add nothing to the id: a button "ok" in a group "footer" of the window "shop" gets the
// text "shop.ok". Buttons are not searched, so their inner parts keep their own texts.
void giveTexts(const Container& container, const std::string& section) {
    for (const auto& child : container.children()) {
        const std::string* text = TextManager::instance().findText(section + '.' + child->name());
        if (auto* button = dynamic_cast<platform::Button*>(child.get()); button && text) {
            button->setLabel(*text);
        } else if (auto* field = dynamic_cast<platform::TextField*>(child.get()); field && text) {
            field->setText(*text);
        } else if (const auto* group = dynamic_cast<Container*>(child.get()); group && !button) {
            giveTexts(*group, section);
        }
    }
}

} // namespace

Window::Animation Window::Animation::read(const pugi::xml_node& element, const char* fade,
                                          const std::string& end) {
    // The end is part of the attribute name, as in "scaleFrom" or "slideToX". A missing element or
    // attribute gives the fallback, and a duration of 0 means no animation.
    const auto number = [&](const std::string& name, double fallback) {
        return element.attribute(name.c_str()).as_double(fallback);
    };
    return {number("duration", 0),
            element.attribute(fade).as_bool(),
            number("scale" + end, 1),
            number("rotate" + end, 0),
            {number("slide" + end + 'X', 0), number("slide" + end + 'Y', 0)}};
}

// Blends between the window's own look at absence 0 and the far end at 1, scaling and turning
// about the centre of the stage. Halfway to a scale of 0.5 the factor is 0.75. With a slide of 1
// on a stage 800 wide, the centre is then at 400 + 400 = 800.
void Window::Animation::apply(platform::DrawState& state, double absence, platform::Size stage) const {
    const double factor = std::lerp(1.0, scale, absence);
    const double angle = degrees * absence * platform::PI / 180;
    const double cosine = factor * std::cos(angle);
    const double sine = factor * std::sin(angle);
    const platform::Point center{stage.width / 2, stage.height / 2};
    const platform::Point place =
        center + platform::Point{slide.x * stage.width, slide.y * stage.height} * absence;
    state.transform = platform::Matrix{cosine, sine, -sine, cosine, place.x, place.y} *
                      platform::Matrix{.tx = -center.x, .ty = -center.y} * state.transform;
    state.alpha *= fade ? 1 - absence : 1;
}

void Window::initFromXml() {
    const pugi::xml_node element = Forgeline::instance().windowConfig(name());
    // Added to the present position, so a second call would shift the window again.
    setPosition(x() + element.attribute("x").as_double(), y() + element.attribute("y").as_double());
    modal_ = element.attribute("modal").as_bool();
    darken_ = element.attribute("darken").as_double();
    if (const std::string_view music = element.attribute("music").value(); !music.empty()) {
        music_ = AudioManager::instance().getAudioItemId(music);
    }
    showAnimation_ = Animation::read(element.child("showAnimation"), "fadeIn", "From");
    hideAnimation_ = Animation::read(element.child("hideAnimation"), "fadeOut", "To");
    wireControls(*this, element.child("components"));
    giveTexts(*this, name());
}

void Window::show(double delay) {
    setVisible(true);
    // Starts from the far end even if a hide was under way. hide() does not set this, so a window
    // hidden halfway through its arrival leaves from where it is.
    absence_ = 1;
    if (modal_) {
        Forgeline::instance().stage().touches().cancelAll();
    }
    if (music_) {
        AudioManager::instance().playMusic(*music_);
    }
    dispatch(EVENT_SHOW_STARTED);
    animate(showAnimation_, delay, 0, [this] { dispatch(EVENT_SHOW_FINISHED); });
}

void Window::hide(double delay, bool thenDispose) {
    dispatch(EVENT_HIDE_STARTED);
    animate(hideAnimation_, delay, 1, [this, thenDispose] {
        // A listener may drop the last other reference to the window, and dispose() must still
        // find it alive. This requires the window to be owned by a shared_ptr.
        const auto keepAlive = shared_from_this();
        setVisible(false);
        dispatch(EVENT_HIDE_FINISHED);
        if (thenDispose) {
            dispose();
        }
    });
}

void Window::animate(const Animation& animation, double delay, double absence,
                     std::function<void()> finished) {
    const auto finish = [this, absence, finished = std::move(finished)] {
        // Cleared before the callback, so that listeners see the window at rest. Clearing it
        // afterwards would wipe out an animation that a listener has just started.
        animation_ = nullptr;
        absence_ = absence;
        finished();
    };
    // An animation that is interrupted does not finish: its finished event is not sent, and a
    // pending thenDispose is dropped with it.
    tween_.unschedule();
    // A delay without a duration still goes through the tween, which holds the window at its
    // present absence until the delay is over.
    if (animation.duration <= 0 && delay <= 0) {
        finish();
        return;
    }
    // Only the address is kept, so the animation must outlive the tween; both callers pass a
    // member.
    animation_ = &animation;
    tween_
        .reset(animation.duration,
               absence > 0 ? platform::Transition::EASE_IN : platform::Transition::EASE_OUT)
        .animate(platform::Property::of(absence_), absence)
        .delay(delay)
        .onComplete(finish);
    Forgeline::instance().stage().scheduler().add(tween_);
}

void Window::dispose() {
    // The tween's target and its callback both refer to this window, so it must leave the
    // scheduler first.
    tween_.unschedule();
    Container::dispose();
}

DisplayObject* Window::hitTest(platform::Point local) {
    if (!visible() || !touchable()) {
        return nullptr;
    }
    DisplayObject* hit = Container::hitTest(local);
    // During an animation a hit on a control counts as a hit on the window, so the touch is taken
    // but no control reacts. A modal window also claims misses; others let them through.
    if (hit && !animating()) {
        return hit;
    }
    return hit || modal_ ? this : nullptr;
}

void Window::render(platform::Batcher& batcher, const platform::DrawState& state) {
    const platform::Size screen = stage() ? stage()->size() : platform::Size{};
    if (const double dark = darkness(); dark > 0) {
        // Drawn before the children and without the window's transform, so it covers the whole
        // screen while the window slides or turns. With darken_ at 0.6 and absence_ at 0.5, its
        // alpha is 0.3.
        batcher.addSolid({.alpha = dark}, {0, 0, screen.width, screen.height}, platform::BLACK);
    }
    platform::DrawState animated = state;
    if (animation_) {
        animation_->apply(animated, absence_, screen);
    }
    Container::render(batcher, animated);
}

} // namespace framework
