/*
 * Stacks a backdrop, one panel for each tab, a header and a tab bar, and shows one panel at a
 * time. init() builds everything in drawing order, and adjustContent() then fits it to the stage.
 * Panels and tabs share one index, so the bar's selected index finds both the panel to show and
 * the data that says whether the tab closes the window.
 */
#include "app/screens/tabbed/TabbedWindow.h"

#include "app/display/Layout.h"
#include "app/display/Widgets.h"
#include "app/screens/tabbed/MTabBar.h"
#include "app/screens/tabbed/ProductList.h"
#include "app/screens/tabbed/TabbedHeader.h"
#include "framework/construct/products/ContentHandlers.h"
#include "framework/states/GameStateManager.h"
#include "platform/display/Quad.h"

namespace app {

namespace {

constexpr double TAB_BAR_TOP = 100;
constexpr double TAB_BAR_HEIGHT = 128;
constexpr double PANEL_TOP = TAB_BAR_TOP + TAB_BAR_HEIGHT;
constexpr platform::Color TOP_BAND_COLOR = 0x6C0023;
constexpr platform::Color BOTTOM_BAND_COLOR = 0x592D0A;
/// Subdues the picture, since some panels write straight onto it.
constexpr platform::Color BACKDROP_TINT = 0x70667e;

// A list handler takes precedence over a custom one. The list receives the stage width in design
// units: 1280 at a fill factor of 2 is 640.
platform::DisplayObjectPtr makePanel(const TabData& tab) {
    if (tab.listHandler) {
        return std::make_shared<ProductList>(tab.listHandler->getListCollection(tab.contentCategory),
                                             stageSize().width / fillFactor());
    }
    return tab.customHandler ? tab.customHandler->getContent(tab.contentCategory) : nullptr;
}

} // namespace

void TabbedWindow::init(platform::Record /*data*/) {
    topBand_ = add<platform::Quad>(0, 0, TOP_BAND_COLOR);
    bottomBand_ = add<platform::Quad>(0, 0, BOTTOM_BAND_COLOR);
    const auto picture = add<platform::Image>(framework::texture(ATLAS_3, "screen_background_2"));
    picture->setColor(BACKDROP_TINT);
    picture->alignPivot();
    backdrop_ = picture;
    // Has to run before the panels are added, so that panels, header and tabs keep their own
    // blending.
    for (const auto& layer : children()) {
        layer->setBlendMode(platform::BlendMode::NONE);
    }

    for (const TabData& tab : data_.tabs) {
        // A null panel is stored as well, or the later panels would no longer line up with their
        // tabs.
        if (const auto& panel = panels_.emplace_back(makePanel(tab))) {
            panel->setVisible(false);
            addChild(panel);
        }
    }
    // The panels are not clipped: what scrolls out of them goes beneath these two.
    header_ = add<TabbedHeader>(data_);
    tabBar_ = add<MTabBar>(data_.tabs);
    // The bar chose its first tab while it was being built, before this listener existed, so the
    // first panel is shown by a direct call.
    listen(*tabBar_, platform::EVENT_CHANGE, [this] { onTabChanged(); });
    showSelectedPanel();
}

void TabbedWindow::adjustContent() {
    const platform::Size screen = stageSize();
    const double scale = fillFactor();

    backdrop_->setScale(scale);
    backdrop_->setPosition(screen.width / 2, screen.height / 2);
    // The centred picture leaves equal strips above and below. On a screen 1280 high, a picture
    // 1000 high starts at 140, so each band is 140 high and the lower one begins at 1140. A
    // picture taller than the screen starts above 0, and the bands get no height.
    const double uncovered = std::max(0.0, backdrop_->bounds().y);
    topBand_->setSize(screen.width, uncovered);
    bottomBand_->setSize(screen.width, uncovered);
    bottomBand_->setY(screen.height - uncovered);

    header_->setScale(scale);
    // Sizes are given before scaling: 960 at a scale of 1.5 is a span of 640.
    header_->setSpan(screen.width / scale);
    tabBar_->setScale(scale);
    tabBar_->setY(TAB_BAR_TOP * scale);
    tabBar_->setSize(screen.width / scale, TAB_BAR_HEIGHT);
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        if (panels_[index]) {
            layoutPanel(*panels_[index], data_.tabs[index]);
        }
    }
}

void TabbedWindow::layoutPanel(platform::DisplayObject& panel, const TabData& tab) const {
    const platform::Size screen = stageSize();
    // Rows adapt to a narrow screen. Custom content needs the full design width, so there it shrinks instead.
    const double scale = tab.listHandler ? fillFactor() : widthFactor();
    panel.setScale(scale);
    // The top follows the fill factor even for custom panels, because the header and tab bar above
    // are scaled by it.
    panel.setY(PANEL_TOP * fillFactor());
    if (dynamic_cast<platform::Scroller*>(&panel)) {
        // The height reaches down to the screen's bottom edge, in the panel's own units: with 900
        // left below its top and a scale of 1.5, it is 600.
        panel.setSize(screen.width / scale, (screen.height - panel.y()) / scale);
    }
}

void TabbedWindow::showSelectedPanel() {
    // The panel being left is scrolled back, so it starts at the top when next opened. On the
    // first call currentPanel_ is null, and the cast gives null too.
    if (auto* scroller = dynamic_cast<platform::Scroller*>(currentPanel_)) {
        scroller->setScrollPosition(0);
    }
    if (currentPanel_) {
        currentPanel_->setVisible(false);
    }
    currentPanel_ = panels_.empty() ? nullptr : panels_[tabBar_->selectedIndex()].get();
    if (currentPanel_) {
        currentPanel_->setVisible(true);
    }
}

void TabbedWindow::onTabChanged() {
    showSelectedPanel();
    // Closing comes last, and nothing here touches the window after popState().
    if (data_.tabs[tabBar_->selectedIndex()].back) {
        framework::GameStateManager::instance().popState();
    }
}

} // namespace app
