#pragma once

#include "platform/data/Bytes.h"

/// The splash screen shows before any library is loaded, so its images are compiled into the program.
/// The packer generates the definition from content/art/splash.
namespace splash {

/// The PNG file of "background", "logo", "logo_browser", "progress_back", "progress_fill", "footer",
/// "loading_en", "loading_es" or "loading_pt". Any other name throws a `DataError`.
platform::ByteView imagePng(std::string_view name);

} // namespace splash
