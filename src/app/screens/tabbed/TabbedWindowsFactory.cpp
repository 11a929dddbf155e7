/*
 * Turns configuration records into window descriptions and creates windows from them on request.
 * init() must come first: it reads each description into a map by id, resolving titles to texts
 * and handler names to the managers that supply content. createObject() then looks an id up and
 * gives the new window a reference to the stored description, not a copy.
 */
#include "app/screens/tabbed/TabbedWindowsFactory.h"

#include "app/screens/tabbed/TabbedWindow.h"
#include "app/settings/SettingsManager.h"
#include "app/social/SocialManager.h"
#include "app/stats/GameStatsManager.h"
#include "app/store/StoreManager.h"
#include "framework/core/TextManager.h"

namespace app {

namespace {

/// What a manager can fill a tab with.
struct ContentHandlers {
    framework::IListDataHandler* lists = nullptr;
    framework::ICustomContentHandler* custom = nullptr;
};

// An unknown name gives two nulls, which leaves the tab without a panel. Names are matched
// exactly, including case.
ContentHandlers handlersNamed(std::string_view name) {
    if (name == "STORE") {
        return {.lists = &StoreManager::instance()};
    }
    if (name == "ACHIEVEMENTS" || name == "STATS") {
        return {.lists = &GameStatsManager::instance(), .custom = &GameStatsManager::instance()};
    }
    if (name == "SOCIAL") {
        return {.lists = &SocialManager::instance()};
    }
    if (name == "SETTINGS") {
        return {.custom = &SettingsManager::instance()};
    }
    return {};
}

std::string titleOf(platform::Record record) {
    const std::string id = record["title-text"].text();
    // An empty id is passed on as an empty title, without a text lookup.
    return id.empty() ? id : framework::getText(id);
}

TabData readTab(platform::Record record) {
    const std::string type = record["content-type"].text();
    const ContentHandlers handlers = handlersNamed(record["content-handler"].text());
    // The content type picks one of the manager's handlers, so a tab never gets both, even from
    // "STATS", which offers two. A type the manager does not support, such as "CUSTOM" with
    // "STORE", gives neither.
    return {.id = record["id"].integer(-1),
            .filler = record["filler"].isOne(),
            .back = record["back"].isOne(),
            .titleText = titleOf(record),
            .iconTexture = record["icon-texture"].text(),
            .listHandler = type == "MANAGED_LIST" ? handlers.lists : nullptr,
            .customHandler = type == "CUSTOM" ? handlers.custom : nullptr,
            .contentCategory = record["content-category"].text()};
}

TabbedWindowData readWindow(platform::Record record) {
    TabbedWindowData window;
    window.titleText = titleOf(record);
    window.showBalance = record["show-balance"].isOne();
    window.showGetMoreCurrencyButton = record["show-get-more-currency-button"].isOne();
    window.showScoresButton = record["show-scores"].isOne();
    for (const platform::Record& tab : record["tab"].items()) {
        window.tabs.push_back(readTab(tab));
    }
    return window;
}

} // namespace

void TabbedWindowsFactory::init(platform::Record config) {
    for (const platform::Record& window : config["tabbed-windows"]["tabbed-window"].items()) {
        // A repeated id replaces the earlier description.
        windows_[window["id"].text()] = readWindow(window);
    }
}

std::shared_ptr<framework::ManagedWindow> TabbedWindowsFactory::createObject(std::string_view id) {
    // Adding entries to a std::map does not move the existing ones, so an open window's reference
    // stays valid as long as its entry does. An unknown id gives null.
    const auto found = windows_.find(id);
    return found == windows_.end() ? nullptr : std::make_shared<TabbedWindow>(found->second);
}

} // namespace app
