#pragma once

#include "platform/display/BitmapFont.h"
#include "platform/ui/Control.h"

#include <array>

namespace platform {

class TextField;
struct SlicedTexture;
struct Touch;

/// Sent by a button when a finger that pressed it lifts over it.
inline constexpr Event<> EVENT_TRIGGERED{"triggered"};

/// A skinned button with an icon and a label, each optional. Untouchable, it serves as an icon-and-text
/// label.
///
/// It is as large as its UP skin, or as its content if that is larger. Given a width, it shrinks a label that
/// would not fit.
class Button : public Control {
public:
    /// A look without a skin of its own falls back to SELECTED while selected, and then to UP.
    enum class Look { UP, DOWN, HOVER, SELECTED, DISABLED };
    enum class IconPosition { LEFT, TOP, RIGHT };

    Button();

    /// The skin is stretched to the button's size. Null removes it.
    void setSkin(Look look, DisplayObjectPtr skin);
    void setSkin(Look look, const Texture& texture);
    void setSkin(Look look, const SlicedTexture& slices);
    /// The usual pair.
    template <typename Skin>
    void setSkins(const Skin& up, const Skin& down) {
        setSkin(Look::UP, up);
        setSkin(Look::DOWN, down);
    }
    DisplayObject* skin(Look look) const;

    /// Null removes it. Set it again after changing its size.
    void setIcon(DisplayObjectPtr icon);
    void setIcon(const Texture& texture);
    DisplayObject* icon() const { return icon_.get(); }
    void setIconPosition(IconPosition position);

    const std::string& label() const;
    void setLabel(std::string_view label);
    void setLabelFormat(TextFormat format);

    /// Between icon and label.
    void setGap(double gap);
    void setPadding(const Padding& padding);
    void setAlign(HAlign horizontal, VAlign vertical);
    void setMinWidth(double width);
    /// Shifts the icon or the label from where the alignment puts it.
    void setIconOffset(Point offset);
    void setLabelOffset(Point offset);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    bool isPressed() const { return look_ == Look::DOWN; }

protected:
    Size measure() const override;
    void layout() override;
    void setStage(Stage* stage) override;

private:
    static constexpr std::size_t LOOK_COUNT = 5;

    /// The sizes of the icon, the label and both together.
    struct Content {
        Size icon;
        Size label;
        Size whole;
    };

    Content measureContent() const;
    void layoutContent();
    void onTouch(const Touch& touch);
    void show(Look look);

    std::array<DisplayObjectPtr, LOOK_COUNT> skins_;
    Size skinSize_;
    DisplayObjectPtr icon_;
    std::shared_ptr<TextField> label_;
    IconPosition iconPosition_ = IconPosition::LEFT;
    double gap_ = 0;
    double minWidth_ = 0;
    Padding padding_;
    HAlign hAlign_ = HAlign::CENTER;
    VAlign vAlign_ = VAlign::CENTER;
    Point iconOffset_;
    Point labelOffset_;
    bool selected_ = false;
    Look look_ = Look::UP;
    std::optional<int> touchId_;
};

} // namespace platform
