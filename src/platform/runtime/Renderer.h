#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace platform {

struct Bitmap;

enum class BlendMode : std::uint8_t {
    INHERIT, ///< Whatever the parent uses; never reaches a renderer.
    NORMAL,
    ADD,
    NONE, ///< Opaque. Drawn as NORMAL while it is faded.
};

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

/// A corner of a quad: stage position, straight-alpha tint and texture coordinates.
struct Vertex {
    float x = 0;
    float y = 0;
    Rgba color;
    float u = 0;
    float v = 0;
};

/// An image in the renderer's hands. It must not outlive the renderer.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

/// Decodes an image when a renderer wants its pixels: perhaps never, perhaps again after a lost context.
using PixelSource = std::function<Bitmap()>;

/// What the quads of one draw call have in common.
struct BatchState {
    GpuTexture* texture = nullptr; ///< Null for solid colour.
    BlendMode blend = BlendMode::NORMAL;
    std::optional<Rect> clip; ///< In stage units.

    friend bool operator==(const BatchState&, const BatchState&) = default;
};

/// Draws the batches of a frame.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual std::unique_ptr<GpuTexture> createTexture(PixelSource pixels) = 0;

    /// Clears the picture and fits a stage of this size into it.
    virtual void beginFrame(Size stage) = 0;
    /// One draw call. Each quad is four vertices: top left, top right, bottom left, bottom right.
    virtual void draw(const BatchState& state, std::span<const Vertex> vertices) = 0;
    virtual void endFrame() = 0;
};

} // namespace platform
