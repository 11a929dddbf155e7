#include "bench/SdlComparison.h"

#include "bench/Meters.h"
#include "platform/sdl/SdlGeometry.h"

namespace tools::bench {

using namespace platform;

namespace {

constexpr double RATIO_LIMIT = 1.05;

} // namespace

Figures SdlComparison::compare(int frames, const std::function<void()>& step,
                               const std::function<void()>& draw) {
    std::vector<double> whole;
    std::vector<double> bare;
    std::vector<double> ratios;
    // Where a whole frame's extra time goes: the step, and the drawing up to SDL's flush against the bare
    // replay of its calls. SDL's own work, from the flush on, is the same on both sides.
    std::vector<double> steps;
    std::vector<double> drawings;
    std::vector<double> replays;
    for (int frame = 0; frame < frames; ++frame) {
        const double stepTime = millisecondsOf(step);
        batches_.clear();
        recording_ = true;
        draw();
        recording_ = false;

        // Whichever is drawn second finds the caches warm, so they take turns. The two halves of a pair are
        // drawn back to back, so that whatever else the machine does weighs on both alike.
        double wholeTime = 0;
        double bareTime = 0;
        for (const bool isBare : {frame % 2 == 0, frame % 2 != 0}) {
            const double calls = millisecondsOf([&] { isBare ? replay() : draw(); });
            const double time = calls + millisecondsOf([&] { waitForPixels(); });
            (isBare ? bareTime : wholeTime) = time;
            isBare ? replays.push_back(calls) : drawings.push_back(calls - flushTime_);
        }
        steps.push_back(stepTime);
        whole.push_back(stepTime + wholeTime);
        bare.push_back(bareTime);
        ratios.push_back(whole.back() / bareTime);
    }
    return {{"whole frame, median", median(whole), "ms"},
            {"same vertices straight to SDL, median", median(bare), "ms"},
            {"of the whole frame: the step, median", median(steps), "ms"},
            {"of the whole frame: drawing up to SDL's flush, median", median(drawings), "ms"},
            {"of the bare frame: the same calls up to the flush, median", median(replays), "ms"},
            {"frame against bare SDL, first quartile of the pairs", percentile(ratios, 0.25), "x"},
            {"frame against bare SDL, third quartile of the pairs", percentile(ratios, 0.75), "x"},
            {"frame against bare SDL, median of the pairs", median(ratios), "x", RATIO_LIMIT}};
}

std::unique_ptr<GpuTexture> SdlComparison::createTexture(PixelSource pixels) {
    return canvas_.renderer().createTexture(std::move(pixels));
}

void SdlComparison::beginFrame(Size stage) {
    drawCalls_ = 0;
    if (!recording_) {
        canvas_.renderer().beginFrame(stage);
    }
}

void SdlComparison::draw(const BatchState& state, std::span<const Vertex> vertices) {
    ++drawCalls_;
    recording_ ? record(state, vertices) : canvas_.renderer().draw(state, vertices);
}

void SdlComparison::endFrame() {
    if (!recording_) {
        flushTime_ = millisecondsOf([&] { canvas_.renderer().endFrame(); });
    }
}

void SdlComparison::record(const BatchState& state, std::span<const Vertex> vertices) {
    Batch& batch = batches_.emplace_back();
    batch.texture = canvas_.renderer().native(state.texture);
    batch.blend = toSdl(state.blend);
    if (state.clip) {
        batch.clip = toPixels(*state.clip);
    }
    for (const Vertex& vertex : vertices) {
        const Rgba color = vertex.color;
        batch.vertices.push_back(
            {{vertex.x, vertex.y}, {color.red, color.green, color.blue, color.alpha}, {vertex.u, vertex.v}});
    }
    growQuadIndices(batch.indices, vertices.size());
}

void SdlComparison::replay() {
    SDL_Renderer* sdl = canvas_.renderer().native();
    SDL_RenderClear(sdl);
    for (const Batch& batch : batches_) {
        SDL_RenderSetClipRect(sdl, batch.clip ? &*batch.clip : nullptr);
        batch.texture ? SDL_SetTextureBlendMode(batch.texture, batch.blend)
                      : SDL_SetRenderDrawBlendMode(sdl, batch.blend);
        SDL_RenderGeometry(sdl, batch.texture, batch.vertices.data(), static_cast<int>(batch.vertices.size()),
                           batch.indices.data(), static_cast<int>(batch.indices.size()));
    }
    SDL_RenderSetClipRect(sdl, nullptr);
}

/// Drawing is only queued; reading a pixel back waits until it is done.
void SdlComparison::waitForPixels() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(canvas_.renderer().native(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

} // namespace tools::bench
