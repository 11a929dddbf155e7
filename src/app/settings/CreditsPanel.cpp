/*
 * Reads a list of credits and draws it as one scrolling column. Reading and drawing are separate
 * steps, so the entries can be kept and a new panel made from them each time. While drawing, a
 * cursor holds the top of the next entry, and each entry moves it down by its own height plus a
 * gap.
 */
#include "app/settings/CreditsPanel.h"

#include "app/display/Widgets.h"
#include "app/screens/ScrollPanels.h"
#include "framework/core/TextManager.h"

namespace app {

namespace {

constexpr platform::Rect FIRST_LINE{80, 50, 500, 45};
constexpr double GAP_ABOVE_HEADING = 60;
constexpr double GAP_BELOW_HEADING = 30;
constexpr double GAP_BELOW_NAME = 10;
constexpr double END_MARGIN = 100;

/// These two draw at `top`, and give the height of what they drew.
double addLine(platform::Container& column, double top, std::string_view text, platform::Color color) {
    const auto line =
        column.add<platform::TextField>(FIRST_LINE.width, FIRST_LINE.height, text, mediumFormat());
    line->setColor(color);
    line->setWordWrap(false);
    line->setPosition(FIRST_LINE.x, top);
    // The height of the text itself, not of its 45 unit field, so the spacing follows what is
    // visible.
    return line->textBounds().height;
}

double addImage(platform::Container& column, double top, std::string_view texture) {
    const auto image = column.add<platform::Image>(uiTexture(texture));
    // Shrinks a wide image to the column but never enlarges one: 1000 wide gives 0.5, while 200
    // stays at 1 and is placed at 330 - 100 = 230.
    image->setScale(std::min(1.0, FIRST_LINE.width / image->width()));
    image->setPosition(FIRST_LINE.center().x - image->width() / 2, top);
    return image->height();
}

} // namespace

std::vector<CreditsEntry> readCredits(platform::Record config) {
    std::vector<CreditsEntry> entries;
    for (const platform::Record& entry : config["credits"]["entry"].items()) {
        entries.push_back({.type = entry["type"].integer(),
                           .text = entry["text"].exists() ? framework::getText(entry["text"].text()) : "",
                           .imageTexture = entry["image-texture"].text(),
                           .height = entry["height"].number()});
    }
    return entries;
}

std::shared_ptr<platform::Container> makeCreditsPanel(const std::vector<CreditsEntry>& entries) {
    const auto panel = makeScrollPanel();
    platform::Container& column = panel->content();
    double cursor = FIRST_LINE.y;
    for (const CreditsEntry& entry : entries) {
        switch (entry.type) {
        case CREDITS_ENTRY_TYPE_CATEGORY:
            // A first heading is drawn at 50 + 60 = 110. If its text is 40 high, the next entry
            // starts at 110 + 40 + 30 = 180.
            cursor += GAP_ABOVE_HEADING;
            cursor += addLine(column, cursor, entry.text, ACCENT_COLOR) + GAP_BELOW_HEADING;
            break;
        case CREDITS_ENTRY_TYPE_NAME:
            cursor += addLine(column, cursor, entry.text, platform::WHITE) + GAP_BELOW_NAME;
            break;
        case CREDITS_ENTRY_TYPE_IMAGE:
            cursor += addImage(column, cursor, entry.imageTexture) + GAP_BELOW_NAME;
            break;
        // A space, or any unknown type, draws nothing and just moves the cursor.
        default: cursor += entry.height; break;
        }
    }
    // Measured from what was drawn, so a space at the very end does not lengthen the column.
    panel->setContentLength(column.localBounds().bottom() + END_MARGIN);
    return panel;
}

} // namespace app
