#pragma once

namespace framework {

/// Something that the pause tree can hold.
class Pausable {
public:
    virtual ~Pausable() = default;

    virtual bool paused() const = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

} // namespace framework
