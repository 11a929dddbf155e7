#pragma once

#include "platform/data/Bitmap.h"
#include "platform/data/Xml.h"
#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace platform {

/// An active host with an empty stage.
struct DisplayFixture : testing::Test {
    DisplayFixture() { host.activate(); }

    Texture texture(int width, int height) {
        return Texture::fromBitmap(host.renderer(), Bitmap::transparent(width, height));
    }

    /// At size 10 every character is 10 wide and a line 10 high; "AV" is kerned by -2.
    TextFormat format(double size = 10) {
        std::string xml = "<font size='10' lineHeight='10'><kerning first='65' second='86' amount='-2'/>";
        for (int id = ' '; id <= 0xff; ++id) {
            xml += "<glyph id='" + std::to_string(id) + "' width='10' height='10' xadvance='10'/>";
        }
        return {std::make_shared<BitmapFont>(texture(10, 10), parseXml(asBytes(xml + "</font>"), "font")),
                size};
    }

    /// Moves a finger in even steps, one a frame, and lifts it.
    void drag(Point from, Point to, int frames, int finger = 0) {
        host.touch(TouchPhase::BEGAN, from, finger);
        for (int frame = 1; frame <= frames; ++frame) {
            host.touch(TouchPhase::MOVED, from + (to - from) * (1.0 * frame / frames), finger);
            host.step();
        }
        host.touch(TouchPhase::ENDED, to, finger);
    }

    HeadlessHost host;
    Stage& stage = host.stage();
};

} // namespace platform
