/*
 * Derives the frame rate, the graphics library and the language from what the host reports about
 * the device. Short tables hold the exceptions, matched by model on iOS and by screen size on
 * Android, and what matches no entry falls through to a default.
 */
#include "app/DeviceProfile.h"

#include "app/Constants.h"
#include "platform/runtime/Host.h"

namespace app {
namespace {

constexpr double DEFAULT_FRAME_RATE = 60;

struct ModelRate {
    std::string_view model;
    double rate;
};

struct ScreenRate {
    double largestShorterSide;
    double rate;
};

// Only the devices that cannot keep up the default rate are listed.
constexpr ModelRate IOS_FRAME_RATES[] = {{"iPhone2,1", 45}, {"iPad1,1", 45}};
constexpr ScreenRate ANDROID_FRAME_RATES[] = {{320, 30}};

constexpr std::string_view HIGH_RESOLUTION_MODELS[] = {"iPad2,3", "iPad2,4", "iPad3,1",
                                                       "iPad3,2", "iPad3,3", "iPad3,4"};
constexpr double LOWEST_MEDIUM_HEIGHT = 480;

// The model sits inside a longer text such as "iOS (iPhone5,1)", so it is searched for and not
// compared whole.
bool isIosModel(int platformCode, const platform::Device& device, std::string_view model) {
    return platformCode == PLATFORM_IOS && device.os.find(model) != std::string::npos;
}

} // namespace

std::string typicalOsFor(int platformCode) {
    switch (platformCode) {
    case PLATFORM_ANDROID: return "Android (Linux)";
    case PLATFORM_IOS: return "iOS (iPhone5,1)";
    default: return "Web browser";
    }
}

double frameRateFor(int platformCode, const platform::Device& device) {
    for (const auto& [model, rate] : IOS_FRAME_RATES) {
        if (isIosModel(platformCode, device, model)) {
            return rate;
        }
    }
    for (const auto& [side, rate] : ANDROID_FRAME_RATES) {
        // Taking the shorter side gives the same answer in portrait and landscape: 320 by 480 runs
        // at 30, 480 by 800 at the default 60.
        if (platformCode == PLATFORM_ANDROID && std::min(device.screen.width, device.screen.height) <= side) {
            return rate;
        }
    }
    return DEFAULT_FRAME_RATE;
}

GraphicsProfile graphicsFor(int platformCode, const platform::Device& device) {
    if (platformCode == PLATFORM_BROWSER) {
        return {"_browser", 1};
    }
    for (const std::string_view model : HIGH_RESOLUTION_MODELS) {
        if (isIosModel(platformCode, device, model)) {
            return {"_high", 2};
        }
    }
    // Also reached by iOS models that are not in the list. A height of 480 already gets "_med";
    // 479 gets "_low" at half a pixel to the unit.
    return device.screen.height < LOWEST_MEDIUM_HEIGHT ? GraphicsProfile{"_low", 0.5}
                                                       : GraphicsProfile{"_med", 1};
}

std::string languageOf(const platform::Device& device) {
    // Without a dash find gives npos, so "en" comes back whole. An empty list gives an empty
    // string, which the caller has to expect.
    return device.languages.empty() ? "" : device.languages[0].substr(0, device.languages[0].find('-'));
}

} // namespace app
