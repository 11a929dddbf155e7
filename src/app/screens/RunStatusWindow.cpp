/*
 * Fills a sheet with centred headings and result rows taken from the current level and the run's
 * statistics, on a translucent plate. init builds the sheet once, and a derived window can add its
 * subtitle or footnote after that. adjustContent then measures what the sheet holds and fits the
 * plate around it, so lines added later need another layout. Without a current level the title and
 * the rows are left out.
 */
#include "app/screens/RunStatusWindow.h"

#include "app/Constants.h"
#include "app/display/Layout.h"
#include "app/level/LevelManager.h"
#include "app/screens/DialogParts.h"
#include "app/screens/ResultLine.h"
#include "app/stats/GameStatsManager.h"
#include "framework/BuildConfig.h"
#include "framework/construct/products/Product.h"
#include "framework/core/ExtTextField.h"
#include "framework/core/TextManager.h"
#include "framework/util/Util.h"
#include "platform/core/Numbers.h"

namespace app {
namespace {

constexpr platform::Size HEADING{550, 80};
constexpr platform::Color HEADING_HIGHLIGHT = 0xffd24a;
constexpr double PLATE_WIDTH = 600;
constexpr double PLATE_MARGIN = 55;
constexpr double PLATE_ALPHA = 0.88;
constexpr double TITLE_Y = 215;
constexpr double SUBTITLE_Y = 280;
constexpr double FOOTNOTE_Y = 570;
constexpr double FIRST_LINE_Y = 370;
constexpr double LINE_SPACING = 60;
constexpr double LINE_DELAY = 0.15;

/// A run of no more floors or coins than this is not worth a stamp.
constexpr double SMALLEST_RECORD = 10;

/// The statistics have already taken this run in, so a record shows as a tie.
bool isRecord(double value, double best, const LevelStats& level) {
    // A first run has nothing to beat, so it gets no stamp. From the second run on, a value of 40
    // against a best of 40 counts, while 10 against 10 does not, because the value must exceed
    // SMALLEST_RECORD.
    return level.ACC_runs > 1 && best > 0 && value >= best && value > SMALLEST_RECORD;
}

} // namespace

void RunStatusWindow::init(platform::Record data) {
    BackdropWindow::init(data);
    sheet_ = add<platform::Container>();
    sheet_->setName("statsSprite");
    sheet_->setTouchable(false);
    // The plate is the sheet's first child, which keeps it behind every line added later.
    plate_ = makeDialogPanel();
    plate_->setAlpha(PLATE_ALPHA);
    sheet_->addChild(plate_);

    const bool browser = framework::build().isBrowser();
    const Level* level = LevelManager::instance().currentLevel();
    if (level && level->product() && !browser) {
        addHeading(level->product()->title(), TITLE_Y, HEADING_HIGHLIGHT);
    }
    addResultLines();

    setIcon(centerButton(), "play_button_icon");
    setIcon(leftButton(), "home_button_icon");
    setIcon(rightButtonB(), "awards_button_icon");
    setIcon(leftButtonB(), "settings_button_icon");
    rightButtonC().setVisible(!browser);
}

void RunStatusWindow::addResultLines() {
    const Level* level = LevelManager::instance().currentLevel();
    if (!level) {
        return;
    }
    const GameStatsManager& stats = GameStatsManager::instance();
    const LevelStats& best = stats.levelStats(level->id());
    // Floors are compared as a plain distance, and the level's direction is applied only to the
    // figure shown. With a direction of -1, a run of 12 floors is written from -12 but tested for
    // a record as 12.
    const double floors = stats.runDistance() / FLOOR_HEIGHT;
    const int coins = stats.runStandardCurrency();
    const ResultLine::Content lines[] = {
        {.labelName = "distanceLabelTextField",
         .value = framework::formatInt(platform::toInt(floors * level->direction())),
         .record = isRecord(floors, best.MAX_distance / FLOOR_HEIGHT, best)},
        {.labelName = "goldValueLabelTextField",
         .value = framework::formatInt(coins),
         .icon = "game_currency_1_icon_1",
         .record = isRecord(coins, best.MAX_standardCurrency, best)},
        {.labelName = "timeLabelTextField", .value = framework::formatTime(stats.runTime() * 1000)},
    };
    // The three rows stand at 370, 430 and 490 and start 0, 0.15 and 0.3 seconds after the first,
    // so their reveals overlap.
    for (int row = 0; row < std::ssize(lines); ++row) {
        sheet_->add<ResultLine>(lines[row], scheduler(), row * LINE_DELAY)
            ->setY(FIRST_LINE_Y + row * LINE_SPACING);
    }
}

void RunStatusWindow::addHeading(std::string_view text, double y, platform::Color color) {
    const auto heading = sheet_->add<framework::ExtTextField>(HEADING.width, HEADING.height, text,
                                                              FONT_1_LARGE, FONT_1_LARGE_HEIGHT, color);
    // The heading's middle is its pivot and its x stays 0, which is the sheet's centre line.
    heading->alignPivot();
    heading->setY(y);
}

void RunStatusWindow::setSubtitle(std::string_view textId) {
    addHeading(framework::getText(textId), SUBTITLE_Y, platform::WHITE);
}

void RunStatusWindow::setFootnote(std::string_view text) {
    addHeading(text, FOOTNOTE_Y, HEADING_HIGHLIGHT);
}

void RunStatusWindow::adjustContent() {
    BackdropWindow::adjustContent();
    sheet_->setScale(fitFactor());
    // Only x is set: the sheet hangs from the top edge of the screen, and its lines' y values
    // count from there.
    sheet_->setX(stageSize().width / 2);

    // Both ends start at the subtitle's height, so the plate has a sensible place even when the
    // sheet holds no lines.
    double top = SUBTITLE_Y;
    double bottom = SUBTITLE_Y;
    for (const auto& line : sheet_->children()) {
        // The plate's own y comes from the previous layout. If it were counted, the plate would
        // grow upwards by PLATE_MARGIN on every pass.
        if (line != plate_) {
            top = std::min(top, line->y());
            bottom = std::max(bottom, line->y());
        }
    }
    // With a title at 215 and a last row at 490, the plate starts at 160 and is 275 + 110 = 385
    // high. The margin also has to cover half a line, since the y values are the lines' middles.
    plate_->setPosition(-PLATE_WIDTH / 2, top - PLATE_MARGIN);
    plate_->setSize(PLATE_WIDTH, bottom - top + 2 * PLATE_MARGIN);
}

void RunStatusWindow::show(double delay) {
    backdrop().setPosition(0, 0);
    BackdropWindow::show(delay);
}

} // namespace app
