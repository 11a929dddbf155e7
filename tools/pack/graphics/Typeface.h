#pragma once

#include "pack/support/Files.h"
#include "platform/data/Bitmap.h"

#include <memory>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace tools::pack {

struct Glyph {
    /// White, with the outline in ink. Empty for a space.
    platform::Bitmap bitmap;
    /// From the pen to the bitmap's top left corner, y downwards.
    int left = 0;
    int top = 0;
    double advance = 0;
};

/// A font file at one size. Nothing is hinted, so shapes and spacing are the same at every scale.
class Typeface {
public:
    Typeface(const Path& file, double emPixels);

    /// Throws when the font lacks the character.
    Glyph render(char32_t character, double outlinePixels) const;
    double kerning(char32_t first, char32_t second) const;

private:
    void check(int error) const;

    std::string fileName_;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    FT_FaceRec_* face_ = nullptr; ///< Owned by the library.
};

} // namespace tools::pack
