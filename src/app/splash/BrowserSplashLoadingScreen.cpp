#include "app/splash/BrowserSplashLoadingScreen.h"

namespace app {
namespace {

using platform::Bitmap;

constexpr int BLUR_PASSES = 3;
constexpr int ALPHA = 3;

/// Mixes a neighbour into a pixel. Colours count by their opacity, so that edges do not darken.
void mix(std::uint8_t* pixel, const std::uint8_t* neighbour) {
    const int opacity = pixel[ALPHA] + neighbour[ALPHA];
    for (int channel = 0; channel < ALPHA && opacity > 0; ++channel) {
        pixel[channel] = static_cast<std::uint8_t>(
            (pixel[channel] * pixel[ALPHA] + neighbour[channel] * neighbour[ALPHA]) / opacity);
    }
    pixel[ALPHA] = static_cast<std::uint8_t>(opacity / 2);
}

/// A box blur of two by two pixels.
void blur(Bitmap& image) {
    for (int pass = 0; pass < BLUR_PASSES; ++pass) {
        for (const auto& [dx, dy] : {std::pair(1, 0), std::pair(0, 1)}) {
            for (int y = 0; y + dy < image.height; ++y) {
                for (int x = 0; x + dx < image.width; ++x) {
                    mix(image.pixel(x, y), image.pixel(x + dx, y + dy));
                }
            }
        }
    }
}

} // namespace

BrowserSplashLoadingScreen::BrowserSplashLoadingScreen(platform::Host& host)
    : SplashLoadingScreen(host, {.logo = "logo_browser", .retouch = blur}) {}

} // namespace app
