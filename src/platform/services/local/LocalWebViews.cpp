/*
 * Builds the panel that stands where a web page would be, with an explanation above the middle and
 * the address as a link below it. Loading only stores and shows the address; nothing is fetched.
 * Pressing the link sends a location-changing event, and unless a listener cancels it the panel
 * turns into the page that was reached.
 */
#include "platform/services/local/LocalWebViews.h"

#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Host.h"
#include "platform/ui/Button.h"

namespace platform {
namespace {

constexpr Phrase EXPLANATION{
    "Local stand-in for a web page.\nFollow the link to see the real one in your browser.",
    "Simulación local de una página web.\nSigue el enlace para ver la real en tu navegador.",
    "Simulação local de uma página da web.\nSiga o link para ver a real no seu navegador."};
/// What the view says once it has gone where a link led, which the game never lets it do.
constexpr Phrase FOLLOWED{"Local stand-in for a web page.\nThe view itself went to this address.",
                          "Simulación local de una página web.\nLa propia vista fue a esta dirección.",
                          "Simulação local de uma página da web.\nA própria vista foi a este endereço."};

/// The page is laid out at this width, and scaled to its viewport.
constexpr double PAGE_WIDTH = 576;
constexpr double MARGIN = 36;
// 576 less two margins of 36 leaves 504.
constexpr double BLOCK_WIDTH = PAGE_WIDTH - 2 * MARGIN;
constexpr double BLOCK_HEIGHT = 210;
constexpr double EXPLANATION_SIZE = 30;
constexpr double LINK_SIZE = 25;

constexpr Color PAPER_COLOR = 0xf4f2f6;
constexpr Color TEXT_COLOR = 0x3d3446;
constexpr Color LINK_COLOR = 0x1f62c4;
constexpr Color LINK_BOX_COLOR = 0xe1e9f7;
constexpr Color LINK_PRESSED_COLOR = 0xc7d6f0;

/// An address has no blanks to wrap at, so its lines end after a separator.
std::string brokenIntoLines(std::string_view url) {
    constexpr std::size_t LINE_LENGTH = 34;
    std::string lines;
    while (url.size() > LINE_LENGTH) {
        // The search covers positions 0 to 34, and when it finds no separator min turns npos into
        // 34. A separator last found at 19 ends the line after 20 characters; with none, the line
        // takes 35. At least one character goes each time, so the loop ends.
        const std::size_t end = std::min(url.find_last_of("/?&", LINE_LENGTH), LINE_LENGTH) + 1;
        lines.append(url.substr(0, end)).push_back('\n');
        url.remove_prefix(end);
    }
    return lines.append(url);
}

// Lays everything out in page units inside one scaled container on the host's overlay. The view
// owns that container's time on screen, from constructor to destructor.
class AddressPanel final : public WebView {
public:
    AddressPanel(Host& host, const Rect& viewport, const std::string& explanation, std::string followed)
        : panel_(host.overlay().add<Container>()), followed_(std::move(followed)) {
        const double scale = viewport.width / PAGE_WIDTH;
        // Half the page's height in page units. A viewport of 288 by 400 has scale 0.5, so the
        // page is 576 by 800 and its middle is at 400.
        const double middle = viewport.height / scale / 2;
        const auto& font = host.sheets().font();
        panel_->setPosition(viewport.x, viewport.y);
        panel_->setScale(scale);
        panel_->add<Quad>(PAGE_WIDTH, 2 * middle, PAPER_COLOR);
        explanation_ = panel_->add<TextField>(BLOCK_WIDTH, BLOCK_HEIGHT, explanation,
                                              TextFormat{font, EXPLANATION_SIZE, TEXT_COLOR});
        // The block ends exactly at the middle, where the link's box begins.
        explanation_->setPosition(MARGIN, middle - BLOCK_HEIGHT);

        const auto link = panel_->add<Button>();
        link_ = link;
        link->setName("webLink");
        link->setSkin(Button::Look::UP, std::make_shared<Quad>(1, 1, LINK_BOX_COLOR));
        link->setSkin(Button::Look::DOWN, std::make_shared<Quad>(1, 1, LINK_PRESSED_COLOR));
        link->setSize(BLOCK_WIDTH, BLOCK_HEIGHT);
        link->setPosition(MARGIN, middle);
        link->setUseHandCursor(true);
        link->listen(*link, EVENT_TRIGGERED, [this] {
            Navigation navigation{url_};
            dispatch(EVENT_LOCATION_CHANGING, navigation);
            // The listeners have run by the time dispatch returns, so cancelled already holds
            // their decision.
            if (!navigation.cancelled) {
                follow(navigation.url);
            }
        });

        // Added after the button so that the text lies over the link's box. It belongs to the
        // panel, not to the button, and so stays visible when the link is hidden.
        address_ =
            panel_->add<TextField>(BLOCK_WIDTH, BLOCK_HEIGHT, "", TextFormat{font, LINK_SIZE, LINK_COLOR});
        address_->setPosition(link->position());
        // load has already put in the line breaks.
        address_->setWordWrap(false);
        // The text covers the link, and would otherwise take the presses meant for it.
        address_->setTouchable(false);
    }

    // The overlay was given the panel too, so letting go of the pointer alone would not take it
    // down.
    ~AddressPanel() override { panel_->dispose(); }

    void load(const std::string& url) override {
        url_ = url;
        address_->setText(brokenIntoLines(url));
    }

private:
    /// Like a real view, it goes where a link leads unless a listener keeps it: the page it reaches has
    /// the address and no link.
    void follow(const std::string& url) {
        load(url);
        explanation_->setText(followed_);
        link_->setVisible(false);
    }

    std::shared_ptr<Container> panel_;
    std::string followed_;
    std::shared_ptr<TextField> explanation_;
    std::shared_ptr<Button> link_;
    std::shared_ptr<TextField> address_;
    std::string url_;
};

} // namespace

std::unique_ptr<WebView> LocalWebViews::create(const Rect& viewport) {
    return available() ? std::make_unique<AddressPanel>(host(), viewport, say(EXPLANATION), say(FOLLOWED))
                       : nullptr;
}

} // namespace platform
