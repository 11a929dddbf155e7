#pragma once

#include <string>

namespace platform {
struct Device;
}

namespace app {

/// Which graphics a device gets.
struct GraphicsProfile {
    /// Follows the name of the graphics library.
    std::string libSuffix;
    /// Pixels to a design unit in that library.
    double contentScaleFactor = 1;
};

/// The description of a device that the platform's build is made for, for hosts that only play its part.
std::string typicalOsFor(int platformCode);

double frameRateFor(int platformCode, const platform::Device& device);
GraphicsProfile graphicsFor(int platformCode, const platform::Device& device);
/// The preferred language without its region: "pt" for "pt-BR". It comes from outside and may be anything.
std::string languageOf(const platform::Device& device);

} // namespace app
