#pragma once

#include "platform/data/Record.h"
#include "platform/display/Container.h"

namespace app {

inline constexpr int CREDITS_ENTRY_TYPE_CATEGORY = 0;
inline constexpr int CREDITS_ENTRY_TYPE_NAME = 1;
inline constexpr int CREDITS_ENTRY_TYPE_IMAGE = 2;
inline constexpr int CREDITS_ENTRY_TYPE_SPACE = 3;

struct CreditsEntry {
    int type = CREDITS_ENTRY_TYPE_SPACE;
    std::string text;
    std::string imageTexture;
    double height = 0; ///< Of a space.
};

/// Takes the data file "dat04", and looks the texts up.
std::vector<CreditsEntry> readCredits(platform::Record config);

/// The entries down one scrolling column.
std::shared_ptr<platform::Container> makeCreditsPanel(const std::vector<CreditsEntry>& entries);

} // namespace app
