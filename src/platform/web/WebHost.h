#pragma once

#include "platform/runtime/FolderFiles.h"
#include "platform/sdl/SdlHost.h"
#include "platform/web/PageLocale.h"
#include "platform/web/PageStores.h"

#include <functional>

namespace platform {

struct WebOptions {
    std::string title;
    /// What the keys of the player's files begin with in local storage.
    std::string storePrefix;
};

/// The host of the browser build: the canvas of a page, which has downloaded the application's files for it.
class WebHost final : public SdlHost {
public:
    using ApplicationFactory = std::function<std::shared_ptr<void>(Host&)>;

    /// Makes a host and its application, and returns: the browser's animation frames run them from then on.
    /// The page is told when the application exits or throws.
    static void launch(const WebOptions& options, const ApplicationFactory& makeApplication);

    const AppFiles& files() const override { return files_; }
    LocalStores& stores() override { return stores_; }
    const Locale& locale() const override { return locale_; }
    void fillWithEntropy(std::span<std::uint8_t> bytes) override;
    std::unique_ptr<UrlProbe> probe(const std::string& url) override;
    bool callPage(const std::string& function, const std::vector<std::string>& arguments) override;
    void log(LogLevel level, std::string_view line) override;

private:
    explicit WebHost(const WebOptions& options);

    void launchBrowser(const std::string& url) override;
    void followBrowser();
    /// Returns whether another frame is wanted.
    bool onAnimationFrame();
    void onVisibilityChanged(bool visible);

    FolderFiles files_{"/"};
    PageStores stores_;
    PageLocale locale_;
    bool traces_;
    std::string lastError_;
    std::shared_ptr<void> application_;
};

} // namespace platform
