#pragma once

#include <optional>
#include <string>

namespace platform {

/// Starts this program once more with the C library keeping its heap in large pages, unless it already
/// runs that way or the environment says otherwise; returns only when it does not restart. Call it first
/// thing in `main`, with main's own arguments. Under a tool that follows the program without following
/// its restarts, start it with GLIBC_TUNABLES=glibc.malloc.hugetlb=0.
///
/// A frame walks thousands of small objects scattered over the heap. In small pages they need hundreds of
/// address translations, which drawing, above all in a software renderer, has pushed out of the processor
/// by the time the next frame steps; in large pages a handful cover them all. The C library reads the
/// setting only at start, hence the restart.
void restartWithLargePages(char** argv);

/// The C library's settings with large pages asked for, given those of the environment (null when it has
/// none); nothing when they already say whether to use them.
std::optional<std::string> withLargePages(const char* tunables);

} // namespace platform
