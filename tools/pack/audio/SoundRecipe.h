#pragma once

#include "pack/support/Files.h"
#include "pack/support/Program.h"

namespace tools::pack {

/// How one sound effect is made. content/sounds/README.md describes the notation.
struct SoundRecipe {
    struct Layer {
        double startSeconds = 0;
        /// The layer's peak in the mix, in decibels.
        double level = 0;
        /// A whole ABC tune for the sound font; empty when `effects` synthesize the layer.
        std::string tune;
        Words effects;
    };

    std::string name;
    /// File and line, for messages.
    std::string place;
    /// The lines that it was read from.
    std::string text;
    std::vector<Layer> layers;
    /// Applied to the mix.
    Words finish;
};

std::vector<SoundRecipe> parseRecipes(const std::string& text, const std::string& fileName);

} // namespace tools::pack
