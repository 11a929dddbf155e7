// The characters on their own: all of them side by side, and a film strip of each rig's animations.

#include "app/character/CharacterFactory.h"
#include "app/game/Game.h"
#include "app/level/LevelManager.h"
#include "framework/core/Fonts.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tour/Tour.h"

namespace tools::tour {
namespace {

using namespace app;
using platform::Point;
using platform::Size;

/// A character that moves by each rig.
constexpr std::pair<std::string_view, int> RIGS[] = {
    {"swing", 0},  {"gun", 1},     {"overhead", 2}, {"thrust", 3}, {"hoist", 4},
    {"duel", 6},   {"whirl", 11},  {"zombie", 20},  {"riser", 21}, {"hulk", 22},
    {"brute", 23}, {"porter", 25}, {"runner", 41},  {"boss", 45},
};

// Also the device's screen in tourCast, so the unscaled paper fills the picture exactly.
constexpr Size PICTURE{2000, 1500};
constexpr platform::Color PAPER = 0x4a4260;
constexpr platform::Color GROUND = 0x2b2438;
constexpr double GROUND_THICKNESS = 3;
constexpr double CAPTION_HEIGHT = 40;
/// For what the last figure of a row holds out.
constexpr double RIGHT_MARGIN = 120;

constexpr int SHEET_COLUMNS = 10;
constexpr Size SHEET_CELL{210, 350};
constexpr int STRIP_FRAMES = 8;
constexpr int STRIPS_SIDE_BY_SIDE = 2;
constexpr Size STRIP_CELL{250, 360};

/// A grid of figures that covers the game for as long as it lives.
class Board {
public:
    // The grounds and figures get containers of their own because shoot scales those two and
    // leaves the paper at full size.
    Board(Scene& scene, int columns, Size cell) : scene_(scene), columns_(columns), cell_(cell) {
        Game::instance().setVisible(false);
        page_ = scene.host().stage().add<platform::Container>();
        page_->add<platform::Quad>(PICTURE.width, PICTURE.height, PAPER);
        grounds_ = page_->add<platform::Container>();
        figures_ = page_->add<platform::Container>();
    }

    // The members outlive this body, so the page is disposed while the actors whose sprites it
    // holds still exist.
    ~Board() { page_->dispose(); }

    /// Stands a new actor in the next cell.
    Character& add(int characterId, std::string_view caption) {
        const int index = static_cast<int>(actors_.size());
        const int row = index / columns_;
        // The left end of the cell's ground line, with the caption's height left below it. On the
        // sheet, index 12 is column 2 of row 1, so the corner is at 420, 2 * 350 - 40 = 660.
        const Point corner{index % columns_ * cell_.width, (row + 1) * cell_.height - CAPTION_HEIGHT};
        grounds_->add<platform::Quad>(cell_.width, GROUND_THICKNESS, GROUND)->setPosition(corner);
        figures_
            ->add<platform::TextField>(cell_.width, CAPTION_HEIGHT, caption,
                                       framework::textFormat(FONT_2_SMALL, FONT_2_SMALL_HEIGHT))
            ->setPosition(corner);
        // The width is that of a full row even if fewer cells are taken; the height ends at the
        // newest row.
        extent_ = {columns_ * cell_.width + RIGHT_MARGIN, corner.y + CAPTION_HEIGHT};

        CharacterFactory::instance().loadCharacter(characterId);
        // The board owns the actor. The reference handed out stays good as the vector grows, since
        // only the pointers move.
        Character& actor = *actors_.emplace_back(CharacterFactory::instance().createObject(characterId));
        actor.sprite()->setPosition(corner.x + cell_.width / 2, corner.y);
        figures_->addChild(actor.sprite());
        return actor;
    }

    void shoot(std::string_view name) {
        // Needs at least one add, which sets the extent. Strips are 16 * 250 + 120 = 4120 wide, a
        // scale of about 0.49; up to 8 rows the width decides, and from 9 rows (3240 high, about
        // 0.46) the height does.
        const double scale = std::min(PICTURE.width / extent_.width, PICTURE.height / extent_.height);
        grounds_->setScale(scale);
        figures_->setScale(scale);
        scene_.shoot(name);
    }

private:
    Scene& scene_;
    int columns_;
    Size cell_;
    Size extent_;
    std::shared_ptr<platform::Container> page_;
    std::shared_ptr<platform::Container> grounds_;
    std::shared_ptr<platform::Container> figures_;
    std::vector<std::unique_ptr<Character>> actors_;
};

void shootSheet(Scene& scene) {
    Board board(scene, SHEET_COLUMNS, SHEET_CELL);
    // Empty entries are skipped and take no cell, so a figure's place does not tell its id; the
    // caption does.
    for (const auto& data : LevelManager::instance().charactersData()) {
        if (data)
            board.add(data->id, std::to_string(data->id)).triggerAnimation(ANIM_TRIGGER_IDLE_STAND);
    }
    board.shoot("sheet");
}

// Every clip adds exactly STRIP_FRAMES figures, so two clips share a row and the third starts the
// next one.
void shootStrips(Scene& scene, std::string_view rig, int characterId) {
    Board board(scene, STRIP_FRAMES * STRIPS_SIDE_BY_SIDE, STRIP_CELL);
    CharacterFactory::instance().loadCharacter(characterId);
    // Stands on no board. It lends its list of clips, and has to live as long as the loop over
    // them.
    const auto model = CharacterFactory::instance().createObject(characterId);
    for (const animation::AnimationData& clip : model->sprite()->scmlData()->animationDatas()) {
        for (int frame = 0; frame < STRIP_FRAMES; ++frame) {
            animation::RigletMC& puppet = *board.add(characterId, frame == 0 ? clip.name : "").sprite();
            puppet.setAnimationByName(clip.name);
            puppet.play();
            // Spreads the frames from the clip's start to its very end, hence the 7 and not 8: a
            // totalTime of 1400 gives 0, 0.2, 0.4 and so on up to 1.4.
            puppet.advanceTime(clip.totalTime / 1000.0 * frame / (STRIP_FRAMES - 1));
        }
    }
    board.shoot("rig-" + std::string(rig));
}

} // namespace

// All boards share one scene, so an exception at one rig also costs the strips of those after it.
void tourCast(Tour& tour) {
    player::Setup setup;
    setup.device.screen = PICTURE;
    tour.play(setup, [](Scene& scene) {
        scene.boot();
        shootSheet(scene);
        for (const auto& [rig, characterId] : RIGS)
            shootStrips(scene, rig, characterId);
    });
}

} // namespace tools::tour
