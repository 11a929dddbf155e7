#pragma once

#include "report/Figure.h"

namespace tools::soak {

/// Two million frames, which must visit every state that can be reached.
Figures soakAtLength();
/// Short sessions of the four builds in turn, for about 20 seconds.
Figures soakBriefly();

} // namespace tools::soak
