#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

template <auto release>
struct SdlRelease {
    template <typename T>
    void operator()(T* object) const {
        release(object);
    }
};

/// Owns an object of SDL's.
template <typename T, auto release>
using SdlHandle = std::unique_ptr<T, SdlRelease<release>>;

/// What could not be done, with SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// Keeps one of SDL's subsystems running. The last to go shuts SDL down.
class SdlSubsystem {
public:
    /// Throws SdlError, beginning with `failure`, when it does not start.
    SdlSubsystem(Uint32 flag, const char* failure) : flag_(flag) {
        if (SDL_InitSubSystem(flag) != 0) {
            throw SdlError(failure);
        }
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(0) == 0) {
            SDL_Quit();
        }
    }

private:
    Uint32 flag_;
};

} // namespace platform
