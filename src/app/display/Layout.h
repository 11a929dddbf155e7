#pragma once

#include "platform/core/Geometry.h"

namespace app {

/// In device pixels.
platform::Size stageSize();
/// The scale that keeps the design resolution inside the stage.
double fitFactor();
/// The scale at which the design resolution covers the stage.
double fillFactor();
/// The fill factor, held back on tall screens so that the whole design width stays in view.
double widthFactor();

} // namespace app
