#pragma once

#include "player/ChildProcess.h"

#include <filesystem>
#include <functional>

namespace tools::player {

/// The shipped executable, with a data folder of its own that lasts over restarts. It stays silent, and off
/// every network but loopback.
class RealProgram {
public:
    RealProgram();
    ~RealProgram();

    /// On this X display; with none, it draws offscreen. Returns once the main menu is there.
    void start(const std::string& display = {});
    ChildProcess& process() { return *process_; }

    /// One of the player's files; empty when there is none.
    std::string read(const std::string& file) const;
    void write(const std::string& file, const std::string& text) const;

    /// In real time. Throws when that runs out, or when the program has ended.
    void waitUntil(const std::string& what, const std::function<bool()>& done);

private:
    std::filesystem::path pathOf(const std::string& file) const { return home_ / "graveshaft" / file; }

    std::filesystem::path home_;
    std::optional<ChildProcess> process_;
};

} // namespace tools::player
