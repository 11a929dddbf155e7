/*
 * Turns the report's lines into text fields in a scroll panel, from top to bottom. A pen holds the
 * height of the next line: each line places its text from it and then moves it on, a heading
 * further than a row. The final pen position sets how far the panel scrolls.
 */
#include "app/stats/StatsPanel.h"

#include "app/display/Widgets.h"
#include "app/screens/ScrollPanels.h"
#include "framework/core/ExtTextField.h"

namespace app {

using platform::HAlign;
using Kind = StatsLine::Kind;

namespace {

constexpr double TOP_MARGIN = 20;
constexpr double BOTTOM_MARGIN = 200;
constexpr double LINE_STEP = 50;
constexpr double SPACE_ABOVE_HEADING = 10;
constexpr double SPACE_BELOW_HEADING = 20;
constexpr double HEADING_HEIGHT = 70;
// Taller than LINE_STEP, so the fields of neighbouring rows overlap by 10.
constexpr double ROW_HEIGHT = 60;

/// The horizontal place of a column of text.
struct Column {
    double x;
    double width;
    HAlign align;
};

// Labels end at 15 + 405 = 420 and values begin at 450, which leaves a gutter of 30 between them.
constexpr Column LABELS{15, 405, HAlign::RIGHT};
constexpr Column VALUES{450, 160, HAlign::LEFT};

/// A text that is too long for its column shrinks, so every line has the same height on every screen.
std::shared_ptr<platform::TextField> makeText(std::string_view text, Kind kind, const Column& column,
                                              double y) {
    const bool plain = kind == Kind::ROW;
    auto field = std::make_shared<framework::ExtTextField>(
        column.width, plain ? ROW_HEIGHT : HEADING_HEIGHT, text, FONT_1_LARGE,
        kind == Kind::HEADING ? FONT_1_LARGE_HEIGHT : FONT_1_MEDIUM_HEIGHT,
        plain ? platform::WHITE : ACCENT_COLOR);
    field->setHAlign(column.align);
    field->setWordWrap(false);
    field->setTouchable(false);
    field->setPosition(column.x, y);
    return field;
}

} // namespace

std::shared_ptr<platform::Container> layoutStats(const std::vector<StatsLine>& lines) {
    const auto panel = makeScrollPanel();
    double pen = TOP_MARGIN;
    for (const StatsLine& line : lines) {
        if (line.kind == Kind::ROW) {
            panel->content().addChild(makeText(line.label, line.kind, LABELS, pen));
            panel->content().addChild(makeText(line.value, line.kind, VALUES, pen));
        } else {
            // Both kinds of heading have only a label here; a value set on one is not drawn. With
            // the pen at 20 the heading stands at 30, and the next line starts from 20 + 10 + 20 +
            // 50 = 100.
            panel->content().addChild(makeText(line.label, line.kind, LABELS, pen + SPACE_ABOVE_HEADING));
            pen += SPACE_ABOVE_HEADING + SPACE_BELOW_HEADING;
        }
        pen += LINE_STEP;
    }
    panel->setContentLength(pen + BOTTOM_MARGIN);
    return panel;
}

} // namespace app
