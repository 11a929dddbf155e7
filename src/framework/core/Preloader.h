#pragma once

#include "framework/core/Window.h"

namespace framework {

/// A screen that shows how far the loading has got.
class Preloader : public Window {
public:
    /// From 0 to 1.
    virtual void update(double progress) = 0;
};

} // namespace framework
