#pragma once

#include "platform/ui/Slider.h"

namespace framework {

/// The control kit's slider needs nothing added for windows.
using ExtSlider = platform::Slider;

} // namespace framework
