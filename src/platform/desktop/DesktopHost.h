#pragma once

#include "platform/desktop/DiskStores.h"
#include "platform/runtime/FolderFiles.h"
#include "platform/sdl/SdlHost.h"

namespace platform {

struct DesktopOptions {
    std::string title;
    /// The folder of the player's files, under $XDG_DATA_HOME.
    std::string dataFolder;
    /// The operating system and model that the device claims to be.
    std::string os;
    /// Whether trace lines are printed. Errors always are.
    bool traces = false;
};

/// The host of the shipped game: a window on a Linux desktop.
class DesktopHost final : public SdlHost {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display.
    explicit DesktopHost(const DesktopOptions& options);
    ~DesktopHost() override;

    /// Activates the application and runs frames until it exits, the window is closed, or SIGINT or SIGTERM
    /// arrives. Returns the exit status.
    int run();

    const AppFiles& files() const override { return files_; }
    LocalStores& stores() override { return stores_; }
    const Locale& locale() const override { return *locale_; }
    void fillWithEntropy(std::span<std::uint8_t> bytes) override;
    std::unique_ptr<UrlProbe> probe(const std::string& url) override;
    void log(LogLevel level, std::string_view line) override;

private:
    FolderFiles files_;
    DiskStores stores_;
    std::unique_ptr<Locale> locale_;
    bool traces_;
};

} // namespace platform
