#pragma once

#include "animation/Animation.h"
#include "animation/RigletMC.h"
#include "app/level/LevelManager.h"
#include "framework/core/Window.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"
#include "platform/ui/List.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/SlicedImage.h"
#include "platform/ui/Slider.h"
#include "support/DisplayTree.h"
#include "support/PictureNames.h"

#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

namespace app::snapshot {

/// A readable account of what a display tree shows, for a reviewer to compare with the screen: one line for
/// each named object, each item of a list and each text, indented by nesting, with its place and size on the
/// screen in whole pixels. What is hidden is named once, without its insides. A figure is named by the
/// sequence it plays and by the character who plays it, and placed by its origin alone, since its outline
/// changes with every frame.
///
/// A named image and a button's icon say which picture of the atlases they show, in brackets; a button's
/// icon and its label are each followed by where they sit in the button's frame; a text, by the rectangle
/// that its lines fill in its box, which shows its alignment and what shrinking left free; an image, or the
/// skin that a button shows, its tint where that is not white; an image or a figure that the screen shows
/// flipped is "mirrored"; a modal window, how much it darkens what lies behind it.
///
///     bottom 12,936 616x160
///       centerButton 240,936 160x160 [play_button_icon] at 42,38
///     scoresButton 310,10 320x76 [store_scoreloop_icon] at 12,10 "Leaderboard" at 74,13
///     idle_stand of character 24 at 540,538 mirrored
///     resetGameWindow 20,308 600x437 darkens 70%
///       messageTextField 70,380 500x400 "Bury all your coins?" lines at 102,176 296x48
///     badge 59,369 64x42 [store_consumable_quantity_on_background]
///     button 15,599 595x168 disabled tint b4b4b4
class Describer {
public:
    std::string text() const { return out_.str(); }

    void heading(const std::string& title) { out_ << "## " << title << '\n'; }
    /// What another describer wrote.
    void append(const std::string& text) { out_ << text; }

    /// `fade` is what the containers around it take from its opacity.
    void describe(const platform::DisplayObject& object, int depth = 0, double fade = 1) {
        tests::walkDisplayTree(
            object, Outer{depth, fade},
            [this](const platform::DisplayObject& each, const Outer& outer) { return visit(each, outer); });
    }

private:
    /// What an object hands down to the ones inside it: how deep their lines stand, and what it and the
    /// containers around it take from their opacity.
    struct Outer {
        int depth;
        double fade;
    };

    /// Writes the object's line if it has one; answers what its insides are handed, or nothing to skip them.
    std::optional<Outer> visit(const platform::DisplayObject& object, const Outer& outer) {
        const double alpha = outer.fade * object.alpha();
        const auto* field = dynamic_cast<const platform::TextField*>(&object);
        if (dynamic_cast<const animation::Animation*>(&object)) {
            figure(object, outer.depth);
            return std::nullopt;
        }
        const bool button = dynamic_cast<const platform::Button*>(&object) != nullptr;
        const bool item = dynamic_cast<const platform::ItemRenderer*>(&object) != nullptr;
        const bool shown = !object.name().empty() || button || item || (field && !field->text().empty());
        if (shown) {
            line(object, outer.depth, alpha);
        }
        if (!object.visible() || button) {
            // A button is told by its label; its skins and icon have no names of their own.
            return std::nullopt;
        }
        return Outer{shown ? outer.depth + 1 : outer.depth, alpha};
    }

    static long whole(double value) { return std::lround(value); }

    static std::string quoted(std::string_view text) {
        std::string result = "\"";
        for (const char c : text) {
            result += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        return result + '"';
    }

    static std::string hex(platform::Color color) {
        std::ostringstream text;
        text << std::hex << std::setw(6) << std::setfill('0') << color;
        return text.str();
    }

    static bool mirrored(const platform::DisplayObject& object) {
        const platform::Matrix matrix = object.globalTransform();
        return matrix.a * matrix.d - matrix.b * matrix.c < 0;
    }

    void tint(platform::Color color) {
        if (color != platform::WHITE) {
            out_ << " tint " << hex(color);
        }
    }

    /// Whether it wrote the name of the picture.
    bool picture(const platform::DisplayObject* object) {
        if (const auto* image = dynamic_cast<const platform::Image*>(object)) {
            if (const std::string_view name = pictures_.of(image->texture()); !name.empty()) {
                out_ << " [" << name << ']';
                return true;
            }
        }
        return false;
    }

    /// The tint of the skin that the button shows.
    void skinTint(const platform::Button& button) {
        using Look = platform::Button::Look;
        for (const Look look : {Look::UP, Look::DOWN, Look::HOVER, Look::SELECTED, Look::DISABLED}) {
            const platform::DisplayObject* skin = button.skin(look);
            if (!skin || !skin->visible()) {
                continue;
            }
            if (const auto* sliced = dynamic_cast<const platform::SlicedImage*>(skin)) {
                tint(sliced->color());
            } else if (const auto* image = dynamic_cast<const platform::Image*>(skin)) {
                tint(image->color());
            }
            return;
        }
    }

    /// The character whose puppet plays the figure, by its id among the game's characters.
    static std::string character(const platform::DisplayObject& figure) {
        const auto* puppet = dynamic_cast<const animation::RigletMC*>(figure.parent());
        if (!puppet) {
            return {};
        }
        if (LevelManager::exists()) {
            for (const auto& definition : LevelManager::instance().charactersData()) {
                if (definition && definition->displayData.rigletMcId == puppet->spriterName()) {
                    return " of character " + std::to_string(definition->id);
                }
            }
        }
        return " of " + puppet->spriterName();
    }

    /// Where a part of a button sits, from the top left corner of the button's frame.
    void placeIn(const platform::Rect& frame, const platform::DisplayObject& part) {
        const platform::Rect box = part.globalBounds();
        out_ << " at " << whole(box.x - frame.x) << ',' << whole(box.y - frame.y);
    }

    /// The rectangle that a text's lines fill, from the top left corner of its box: it shows how the text is
    /// aligned, and how much room shrinking left.
    void linesIn(const platform::Rect& box, const platform::TextField& field) {
        const platform::Rect lines = field.globalTransform().apply(field.textBounds());
        out_ << " lines at " << whole(lines.x - box.x) << ',' << whole(lines.y - box.y) << ' '
             << whole(lines.width) << 'x' << whole(lines.height);
    }

    static const platform::TextField* labelOf(const platform::Button& button) {
        for (const platform::DisplayObjectPtr& child : button.children()) {
            if (const auto* field = dynamic_cast<const platform::TextField*>(child.get())) {
                return field;
            }
        }
        return nullptr;
    }

    void figure(const platform::DisplayObject& object, int depth) {
        out_ << std::string(2 * static_cast<std::size_t>(depth), ' ') << object.name() << character(object);
        if (!object.visible() || !object.parent() || !object.parent()->visible()) {
            out_ << " hidden\n";
            return;
        }
        const platform::Point origin = object.localToGlobal({0, 0});
        out_ << " at " << whole(origin.x) << ',' << whole(origin.y) << (mirrored(object) ? " mirrored" : "")
             << '\n';
    }

    void line(const platform::DisplayObject& object, int depth, double alpha) {
        out_ << std::string(2 * static_cast<std::size_t>(depth), ' ');
        if (const auto* item = dynamic_cast<const platform::ItemRenderer*>(&object);
            item && object.name().empty()) {
            out_ << "item" << item->index();
        } else {
            const bool button = dynamic_cast<const platform::Button*>(&object) != nullptr;
            out_ << (!object.name().empty() ? object.name() : button ? "button" : "text");
        }
        if (!object.visible()) {
            out_ << " hidden\n";
            return;
        }
        const platform::Rect box = object.globalBounds();
        out_ << ' ' << whole(box.x) << ',' << whole(box.y) << ' ' << whole(box.width) << 'x'
             << whole(box.height);
        if (alpha < 1) {
            out_ << " alpha " << whole(alpha * 100) << '%';
        }
        if (const auto* window = dynamic_cast<const framework::Window*>(&object);
            window && whole(window->darkness() * 100) > 0) {
            out_ << " darkens " << whole(window->darkness() * 100) << '%';
        }
        if (const double degrees = object.rotation() * 180 / 3.141592653589793; whole(degrees) != 0) {
            out_ << " turned " << whole(degrees);
        }
        if (const auto* image = dynamic_cast<const platform::Image*>(&object)) {
            picture(image);
            tint(image->color());
            out_ << (mirrored(object) ? " mirrored" : "");
            if (image->fill() < 1) {
                out_ << " filled " << whole(image->fill() * 100) << '%';
            }
        }
        if (const auto* scroller = dynamic_cast<const platform::Scroller*>(&object)) {
            out_ << " scrolled " << whole(scroller->scrollPosition()) << '/'
                 << whole(scroller->maxScrollPosition());
        }
        if (const auto* slider = dynamic_cast<const platform::Slider*>(&object)) {
            out_ << " at " << whole(slider->value() * 100) << '%';
        }
        if (const auto* control = dynamic_cast<const platform::Control*>(&object);
            control && !control->isEnabled()) {
            out_ << " disabled";
        }
        if (const auto* button = dynamic_cast<const platform::Button*>(&object)) {
            out_ << (button->isSelected() ? " selected" : "") << (object.touchable() ? "" : " untouchable");
            if (const platform::DisplayObject* icon = button->icon()) {
                out_ << (picture(icon) ? "" : " icon");
                placeIn(box, *icon);
            }
            skinTint(*button);
        }
        if (const auto* button = dynamic_cast<const platform::Button*>(&object);
            button && !button->label().empty()) {
            out_ << ' ' << quoted(button->label());
            placeIn(box, *labelOf(*button));
        }
        if (const auto* field = dynamic_cast<const platform::TextField*>(&object);
            field && !field->text().empty()) {
            out_ << ' ' << quoted(field->text());
            if (const double share = field->fittedFontSize() / field->format().size;
                whole(share * 100) < 100) {
                out_ << " shrunk to " << whole(share * 100) << '%';
            }
            linesIn(box, *field);
        }
        out_ << '\n';
    }

    std::ostringstream out_;
    PictureNames pictures_;
};

} // namespace app::snapshot
