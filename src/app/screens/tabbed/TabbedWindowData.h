#pragma once

#include <string>
#include <vector>

namespace framework {
class ICustomContentHandler;
class IListDataHandler;
} // namespace framework

namespace app {

/// One tab. At most one of its handlers is set; with neither, it has no panel.
struct TabData {
    int id = -1;
    bool filler = false; ///< Only pads the bar.
    bool back = false;   ///< Closes the window.
    std::string titleText;
    std::string iconTexture;
    framework::IListDataHandler* listHandler = nullptr;
    framework::ICustomContentHandler* customHandler = nullptr;
    std::string contentCategory;
};

struct TabbedWindowData {
    std::string titleText;
    std::vector<TabData> tabs;
    bool showBalance = false;
    bool showGetMoreCurrencyButton = false;
    bool showScoresButton = false; ///< Gives way to the get-more button.
};

} // namespace app
