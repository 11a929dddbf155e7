// The bodies of the stb libraries, as the packer wants them: its PNGs go through zlib, which packs flat
// artwork faster and far smaller than stb's own deflate.

#include <zlib.h>

#include <cstdlib>

static unsigned char* deflateWithZlib(unsigned char* data, int size, int* packedSize, int /*quality*/) {
    uLongf room = compressBound(static_cast<uLong>(size));
    auto* packed = static_cast<unsigned char*>(std::malloc(room));
    if (packed && compress(packed, &room, data, static_cast<uLong>(size)) == Z_OK) {
        *packedSize = static_cast<int>(room);
        return packed;
    }
    std::free(packed);
    return nullptr;
}

#define STBIW_ZLIB_COMPRESS deflateWithZlib
#include "platform/data/Stb.cpp"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>
