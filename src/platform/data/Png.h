#pragma once

#include "platform/data/Bitmap.h"

/// PNG images. Bad input throws a `DataError` that names `source`.
namespace platform::png {

/// Reads the header only.
BitmapSize size(ByteView bytes, std::string_view source = "PNG");
Bitmap decode(ByteView bytes, std::string_view source = "PNG");
Bytes encode(const Bitmap& bitmap);

} // namespace platform::png
