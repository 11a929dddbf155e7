/*
 * Draws one rectangle by handing its local bounds and colour to the batcher.
 */
#include "platform/display/Quad.h"

#include "platform/display/Batcher.h"

namespace platform {

void Quad::render(Batcher& batcher, const DrawState& state) {
    batcher.addSolid(state, localBounds(), color_);
}

} // namespace platform
