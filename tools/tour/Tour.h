#pragma once

#include "app/Constants.h"
#include "player/Player.h"

#include <filesystem>

namespace tools::tour {

class Tour;

/// A player whose game is drawn, and who can take pictures of it.
class Scene : public player::Player {
public:
    Scene(Tour& tour, player::Setup setup, std::string suffix);

    /// Writes <chapter>-<name><suffix>.png.
    void shoot(std::string_view name);

private:
    Tour& tour_;
    std::string suffix_;
};

/// Plays scenes for the chapters, keeps their pictures, and reports on each.
///
/// A chapter is a file chapters/<Name>.cpp that defines `void tools::tour::tour<Name>(Tour&)`.
class Tour {
public:
    using Script = std::function<void(Scene&)>;

    explicit Tour(std::filesystem::path folder);
    ~Tour();

    void beginChapter(std::string_view name) { chapter_ = name; }

    /// Starts a game, on its splash screen, and plays the script. `suffix` tells its pictures from others'.
    void play(const player::Setup& setup, const Script& script, const std::string& suffix = {});
    /// The same in English, Spanish and Portuguese, on a tablet and on a very small phone.
    void playEverywhere(const player::Setup& setup, const Script& script);

    /// How many scenes broke off.
    int failures() const { return failures_; }

private:
    friend class Scene;
    struct Screen;

    void takePicture(Scene& scene, const std::string& name);

    std::filesystem::path folder_;
    std::string chapter_;
    std::unique_ptr<Screen> screen_;
    int failures_ = 0;
};

} // namespace tools::tour
