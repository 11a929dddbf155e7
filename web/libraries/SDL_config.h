#pragma once

#include "SDL_platform.h"

#include "SDL_config_emscripten.h"

#undef SDL_AUDIO_DRIVER_DISK
#undef SDL_AUDIO_DRIVER_DUMMY
#undef SDL_JOYSTICK_EMSCRIPTEN
#undef SDL_LOADSO_DLOPEN
#undef SDL_SENSOR_DUMMY
#undef SDL_THREAD_PTHREAD

#define SDL_JOYSTICK_DISABLED 1
#define SDL_LOADSO_DISABLED 1
#define SDL_SENSOR_DISABLED 1
/* No software renderer, and none of the blitters and YUV formats that go with it. */
#define SDL_LEAN_AND_MEAN 1
