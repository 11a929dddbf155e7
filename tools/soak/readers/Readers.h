#pragma once

#include "platform/data/Bytes.h"

#include <functional>

namespace tools::soak {

/// One of the game's readers of outside data, laid bare for a fuzzer.
struct Reader {
    /// Reads one input and uses what it got. A refusal is no fault; whatever it throws is one.
    using Trial = std::function<void(platform::ByteView input)>;

    std::string_view name;
    /// Sound inputs, from the real content.
    std::vector<platform::Bytes> (*samples)();
    Trial (*open)();
    /// Whether its inputs are JSON texts, which are best changed value by value.
    bool takesJson = false;
};

std::span<const Reader> allReaders();
/// Throws for an unknown name.
const Reader& readerNamed(std::string_view name);

} // namespace tools::soak
