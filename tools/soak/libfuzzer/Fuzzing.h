#pragma once

#include "report/Figure.h"

namespace tools::soak {

/// Two minutes of libFuzzer on each reader. Each has a folder under build/soak/fuzzing, with its log, the
/// inputs worth keeping for the next time, and any that it found fault with.
Figures fuzzReaders();

} // namespace tools::soak
