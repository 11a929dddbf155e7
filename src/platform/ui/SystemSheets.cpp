/*
 * Shows queued alerts one at a time over a dimmed stage. `show` only appends; `update` builds a
 * view for the front entry once there is a font. A button or `cancel` then writes an index to
 * `answer_`, and the next `update` takes the view down, drops the entry and calls the callback.
 * While `view_` is set it belongs to `queue_.front()`, so the view must go before its entry does.
 */
#include "platform/ui/SystemSheets.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/Button.h"

#include <utility>

namespace platform {

namespace {

/// Laid out for a stage of this size, and scaled to fit the real one.
constexpr Size DESIGN{640, 1136};
// Lengths from here on are in units of the design stage, since `fit` scales the whole panel.
constexpr double PANEL_WIDTH = 560;
constexpr double MARGIN = 30;
constexpr double TITLE_SIZE = 38;
constexpr double TITLE_ROOM = 100;
constexpr double TEXT_SIZE = 29;
constexpr double TEXT_ROOM = 720;
constexpr double BUTTON_SIZE = 32;
constexpr double BUTTON_HEIGHT = 88;
constexpr double RULE = 2;
constexpr std::size_t MOST_BUTTONS_IN_A_ROW = 2;

constexpr double DIM_ALPHA = 0.6;
constexpr Color PANEL_COLOR = 0xf4f2f6;
constexpr Color RULE_COLOR = 0xcfcad6;
constexpr Color PRESSED_COLOR = 0xddd8e4;
constexpr Color TITLE_COLOR = 0x1c1020;
constexpr Color TEXT_COLOR = 0x3d3446;
constexpr Color BUTTON_COLOR = 0x1f62c4;

/// Adds a centred paragraph and gives the y below it.
double addParagraph(Container& panel, const std::string& text, const TextFormat& format, double top,
                    double room) {
    if (text.empty()) {
        return top;
    }
    const auto field = panel.add<TextField>(PANEL_WIDTH - 2 * MARGIN, room, text, format);
    field->setVAlign(VAlign::TOP);
    field->setTouchable(false);
    field->setPosition(MARGIN, top);
    // The measured height counts, not `room`, so a short text leaves no gap. This relies on the
    // text starting at the top of its field.
    return top + field->textBounds().height + MARGIN / 2;
}

/// Adds the buttons, side by side or stacked, and gives the y below them.
double addButtons(Container& panel, const std::vector<std::string>& labels, const TextFormat& format,
                  double top, int& answer) {
    // Two labels give two columns, three give one. No labels give 0, which is never divided by
    // because the loop does not run.
    const std::size_t columns = labels.size() <= MOST_BUTTONS_IN_A_ROW ? labels.size() : 1;
    // Added before the buttons so that it lies behind them: the gaps of `RULE` they leave show as
    // lines.
    const auto rules = panel.add<Quad>(PANEL_WIDTH, 0, RULE_COLOR);
    rules->setY(top);
    double bottom = top;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Two columns give a stride of 281 and buttons 279 wide, at x 0 and 281, so the last ends
        // exactly at 560.
        const double stride = (PANEL_WIDTH + RULE) / static_cast<double>(columns);
        const std::size_t row = i / columns;
        const auto button = panel.add<Button>();
        button->setName("sheetButton" + std::to_string(i));
        button->setSkin(Button::Look::UP, std::make_shared<Quad>(1, 1, PANEL_COLOR));
        button->setSkin(Button::Look::DOWN, std::make_shared<Quad>(1, 1, PRESSED_COLOR));
        button->setSize(stride - RULE, BUTTON_HEIGHT);
        button->setLabelFormat(format);
        button->setLabel(labels[i]);
        button->setUseHandCursor(true);
        button->setPosition(static_cast<double>(i % columns) * stride,
                            top + RULE + static_cast<double>(row) * (BUTTON_HEIGHT + RULE));
        // `i` is copied, but `answer` is the caller's variable and must outlive the button.
        button->listen(*button, EVENT_TRIGGERED, [&answer, i] { answer = static_cast<int>(i); });
        bottom = button->y() + BUTTON_HEIGHT;
    }
    rules->setHeight(bottom - top);
    return bottom;
}

/// The dimmed screen with the sheet's panel in its middle.
std::shared_ptr<Container> buildView(Stage& overlay, const Sheet& sheet,
                                     const std::shared_ptr<const BitmapFont>& font, int& answer) {
    auto view = overlay.add<Container>();
    view->setName("systemSheet");
    Quad& dim = *view->add<Quad>(0, 0, BLACK);
    dim.setName("dim");
    dim.setAlpha(DIM_ALPHA);

    Container& panel = *view->add<Container>();
    // The paper goes in first to lie behind the rest, and gets its height once the contents are
    // measured.
    const auto paper = panel.add<Quad>(PANEL_WIDTH, 0, PANEL_COLOR);
    double y = addParagraph(panel, sheet.title, {font, TITLE_SIZE, TITLE_COLOR}, MARGIN, TITLE_ROOM);
    y = addParagraph(panel, sheet.text, {font, TEXT_SIZE, TEXT_COLOR}, y, TEXT_ROOM);
    y = addButtons(panel, sheet.buttons, {font, BUTTON_SIZE, BUTTON_COLOR}, y + MARGIN / 2, answer);
    paper->setHeight(y);
    panel.setPivot(PANEL_WIDTH / 2, y / 2);

    const auto fit = [&overlay, &dim, &panel] {
        const Size stage = overlay.size();
        dim.setSize(stage.width, stage.height);
        // The smaller ratio keeps the whole panel in view: a stage of 1280 by 1136 gives min(2, 1)
        // = 1.
        panel.setScale(std::min(stage.width / DESIGN.width, stage.height / DESIGN.height));
        panel.setPosition(stage.width / 2, stage.height / 2);
    };
    fit();
    view->listen(overlay, EVENT_RESIZE, fit);
    return view;
}

} // namespace

SystemSheets::SystemSheets(Stage& overlay) : overlay_(overlay) {}

SystemSheets::~SystemSheets() {
    // The buttons write to `answer_`, so the view may not outlive this object.
    takeDown();
}

void SystemSheets::setFont(std::shared_ptr<const BitmapFont> font) {
    font_ = std::move(font);
    if (!font_) {
        takeDown();
        queue_.clear();
    }
}

SystemSheets::Id SystemSheets::show(Sheet sheet) {
    queue_.push_back({++lastId_, std::move(sheet)});
    return lastId_;
}

void SystemSheets::dismiss(Id id) {
    // Testing `view_` first also ensures that the queue has a front. An id that is still waiting
    // leaves the view alone, and an unknown one changes nothing.
    if (view_ && queue_.front().id == id) {
        takeDown();
    }
    std::erase_if(queue_, [id](const Entry& entry) { return entry.id == id; });
}

const Sheet* SystemSheets::current() const {
    return view_ ? &queue_.front().sheet : nullptr;
}

void SystemSheets::cancel() {
    // A button pressed since the last update wins over the back key. A `cancelButton` of -1 leaves
    // the sheet up.
    if (view_ && answer_ < 0) {
        answer_ = current()->cancelButton;
    }
}

void SystemSheets::update() {
    // Answer and sheet are taken out first because `dismiss` resets the one and erases the other.
    // The callback runs after that, so it may call `show`, and that sheet can come up in this same
    // update.
    if (const int answer = answer_; answer >= 0) {
        const Sheet answered = std::move(queue_.front().sheet);
        dismiss(queue_.front().id);
        if (answered.onAnswer) {
            answered.onAnswer(answer);
        }
    }
    if (!view_ && font_ && !queue_.empty()) {
        view_ = buildView(overlay_, queue_.front().sheet, font_, answer_);
    }
}

void SystemSheets::takeDown() {
    // A press that was not yet reported is dropped, or it would answer the next sheet.
    answer_ = -1;
    if (const auto view = std::exchange(view_, nullptr)) {
        view->dispose();
    }
}

} // namespace platform
