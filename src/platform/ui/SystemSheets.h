#pragma once

#include "platform/core/Event.h"

#include <deque>
#include <string>

namespace platform {

class BitmapFont;
class Container;
class Stage;

/// A modal alert of the system's, as opposed to a dialog of the game's.
struct Sheet {
    std::string title;
    std::string text;
    /// Named "sheetButton0", "sheetButton1", ... on the overlay. The back key answers `cancelButton`, if any.
    std::vector<std::string> buttons;
    int cancelButton = -1;
    /// Called between frames with the index of the button, after the sheet has gone.
    std::function<void(int button)> onAnswer;
};

/// Shows sheets above the game, one at a time and in the order asked for. It never blocks the loop.
class SystemSheets {
public:
    using Id = int;

    explicit SystemSheets(Stage& overlay);
    ~SystemSheets();

    /// Sheets wait until the application has lent them a font. Null takes it back and drops all sheets.
    void setFont(std::shared_ptr<const BitmapFont> font);
    const std::shared_ptr<const BitmapFont>& font() const { return font_; }

    Id show(Sheet sheet);
    /// Takes a sheet away unanswered. Whoever is about to be destroyed must dismiss the sheets it asked for.
    void dismiss(Id id);
    /// The sheet on screen, or null.
    const Sheet* current() const;

    /// For the host: the back key was pressed while a sheet shows.
    void cancel();
    /// For the host, between frames: reports an answer, and puts up the next sheet.
    void update();

private:
    struct Entry {
        Id id = 0;
        Sheet sheet;
    };

    void takeDown();

    Stage& overlay_;
    std::shared_ptr<const BitmapFont> font_;
    std::deque<Entry> queue_;
    std::shared_ptr<Container> view_;
    int answer_ = -1;
    Id lastId_ = 0;
};

} // namespace platform
