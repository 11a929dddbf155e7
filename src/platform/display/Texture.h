#pragma once

#include "platform/runtime/Renderer.h"

#include <cstdint>
#include <vector>

namespace platform {

/// One whole image in the renderer's hands, shared by the textures cut from it.
class TextureSheet {
public:
    TextureSheet(Renderer& renderer, Size pixels, PixelSource source);

    Size pixels() const { return pixels_; }
    /// The grey twin is made when it is first drawn.
    GpuTexture* gpuTexture(bool desaturated) {
        if (desaturated && !grey_) {
            makeGrey();
        }
        return desaturated ? grey_.get() : colored_.get();
    }

private:
    void makeGrey();

    Renderer& renderer_;
    Size pixels_;
    PixelSource source_;
    std::unique_ptr<GpuTexture> colored_;
    std::unique_ptr<GpuTexture> grey_;
};

/// A region of a sheet; cheap to copy. The default one is empty and draws nothing.
class Texture {
public:
    Texture() = default;
    /// `scale` is the pixels to one design unit.
    Texture(std::shared_ptr<TextureSheet> sheet, const Rect& pixels, double scale);

    /// These throw DataError for a file that is not of the kind.
    static Texture fromPng(Renderer& renderer, std::vector<std::uint8_t> file, double scale = 1);
    static Texture fromDds(Renderer& renderer, std::vector<std::uint8_t> file, double scale = 1);
    static Texture fromBitmap(Renderer& renderer, Bitmap bitmap, double scale = 1);

    explicit operator bool() const { return sheet_ != nullptr; }
    friend bool operator==(const Texture&, const Texture&) = default;

    /// In design units.
    double width() const { return size_.width; }
    double height() const { return size_.height; }
    double scale() const { return scale_; }
    /// A part of it, given in design units from its own corner.
    Texture region(const Rect& area) const;

    TextureSheet* sheet() const { return sheet_.get(); }
    /// Where it lies on the sheet, from 0 to 1.
    const Rect& uv() const { return uv_; }

private:
    // Drawing reads the sheet and the size in every frame, the rest only when something changes.
    std::shared_ptr<TextureSheet> sheet_;
    Size size_;
    Rect uv_;
    double scale_ = 1;
};

} // namespace platform
