#pragma once

#include "platform/data/Bitmap.h"

/// BC1-compressed images in a DDS container. Bad input throws a `DataError` that names `source`.
namespace platform::dds {

inline constexpr int BLOCK_SIDE = 4;
inline constexpr int BLOCK_BYTES = 8;

/// Reads the header only.
BitmapSize size(ByteView bytes, std::string_view source = "DDS");
Bitmap decode(ByteView bytes, std::string_view source = "DDS");

/// The header of a file whose blocks follow it row by row.
Bytes header(BitmapSize size);

} // namespace platform::dds
