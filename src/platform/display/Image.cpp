/*
 * Draws a texture as one quad. The corners on the sheet are kept between frames and worked out
 * again only after a setter marks them stale.
 */
#include "platform/display/Image.h"

#include "platform/display/Batcher.h"

namespace platform {

Image::Image(Texture texture) : texture_(std::move(texture)) {}

void Image::setFill(double share) {
    fill_ = share > 0 ? std::min(share, 1.0) : 0;
    onSheetStale_ = true;
}

void Image::render(Batcher& batcher, const DrawState& state) {
    if (onSheetStale_) {
        Batcher::Corners source = texCoords_;
        if (fill_ < 1) {
            // The right corners move towards the left ones: a fill of 0.25 turns 1 into 0.25,
            // matching the narrowed area below, so nothing is stretched.
            source[1] = source[0] + (source[1] - source[0]) * fill_;
            source[3] = source[2] + (source[3] - source[2]) * fill_;
        }
        onSheet_ = Batcher::onSheet(texture_, source);
        onSheetStale_ = false;
    }
    batcher.addImage(state, {0, 0, texture_.width() * fill_, texture_.height()}, texture_, color_, onSheet_);
}

} // namespace platform
