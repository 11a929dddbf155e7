// What the display list costs: moving, rotating sprites in nested containers.

#include "bench/Meters.h"
#include "bench/SdlComparison.h"
#include "platform/desktop/GameCore.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/headless/HeadlessHost.h"

namespace tools::bench {
namespace {

using namespace platform;

// 10 swarms of 5 clusters of 6 sprites make 300 sprites, the number named in the label below. With
// the 10 swarms and 50 clusters, 360 objects move in each frame.
constexpr int SWARMS = 10;
constexpr int CLUSTERS_PER_SWARM = 5;
constexpr int SPRITES_PER_CLUSTER = 6;
constexpr int SPRITE_SIDE = 64;
constexpr double SPREAD = 90;
constexpr int FRAMES = 600;
/// Enough that the median ratio of two runs agrees within a percent.
constexpr int PAIRS = 2000;

Texture noiseTexture(Host& host) {
    Bitmap bitmap = Bitmap::transparent(SPRITE_SIDE, SPRITE_SIDE);
    host.fillWithEntropy(bitmap.rgba);
    return Texture::fromBitmap(host.renderer(), std::move(bitmap));
}

/// Returns all that it puts on the stage, containers included.
std::vector<DisplayObject*> populate(Host& host) {
    // One texture is shared by all the sprites; the limit of a single draw call rests on that.
    const Texture texture = noiseTexture(host);
    const auto centre = host.stage().add<Container>();
    centre->setPosition(host.stage().stageWidth() / 2, host.stage().stageHeight() / 2);

    std::vector<DisplayObject*> objects;
    const auto scatter = [&](auto object) {
        object->setPivot(host.random().between(-SPREAD, SPREAD), host.random().between(-SPREAD, SPREAD));
        // The list only borrows the objects. It is used after the handles here are gone, so it
        // relies on the containers to keep their children.
        objects.push_back(object.get());
        return object;
    };
    for (int swarmIndex = 0; swarmIndex < SWARMS; ++swarmIndex) {
        const auto swarm = scatter(centre->add<Container>());
        for (int clusterIndex = 0; clusterIndex < CLUSTERS_PER_SWARM; ++clusterIndex) {
            const auto cluster = scatter(swarm->add<Container>());
            for (int spriteIndex = 0; spriteIndex < SPRITES_PER_CLUSTER; ++spriteIndex) {
                scatter(cluster->add<Image>(texture));
            }
        }
    }
    return objects;
}

Figures measure() {
    // As the desktop game places its threads.
    GameCore core;
    SdlComparison screen(Device().screen);
    core.take();
    // The host draws through the screen, which is therefore declared first and outlives it.
    HeadlessHost host({.renderer = &screen});
    host.activate();
    const std::vector<DisplayObject*> objects = populate(host);
    const Subscription motion = host.stage().on(EVENT_ENTER_FRAME, [&] {
        double phase = host.timer() / 1000;
        // The phase grows by one from object to object, so neighbours never move in step: at 2000
        // ms the first object gets 3, the second 4.
        for (DisplayObject* object : objects) {
            object->setRotation(++phase);
            object->setY(SPREAD * std::sin(phase));
        }
    });

    Figures figures = screen.compare(
        PAIRS, [&] { host.step(); }, [&] { host.draw(); });
    // Counted after the comparison, whose thousands of frames have already let buffers grow to
    // their working size. Recording is off again by now, so these frames are really drawn.
    const std::size_t allocations = allocationsIn([&] {
        for (int frame = 0; frame < FRAMES; ++frame) {
            host.step();
            host.draw();
        }
    });
    figures.push_back({"draw calls for 300 sprites", static_cast<double>(screen.drawCalls()), "", 1});
    figures.push_back({"allocations in 600 frames", static_cast<double>(allocations), "", 0});
    return figures;
}

const Measurement SPRITES("sprites", measure);

} // namespace
} // namespace tools::bench
