#pragma once

#include "platform/data/Bytes.h"

#include <optional>
#include <string>

namespace framework {

/// In the number format of the device's locale.
std::string formatInt(int value);
/// The same into `text`, whose memory is used again.
void formatIntInto(std::string& text, int value);
std::string formatNumber(double value, int fractionalDigits = 1);
/// "mm:ss", and "h:mm:ss" from one hour on. Fractions of a second are cut.
std::string formatTime(double milliseconds);

/// The smallest multiple of `nearest` that is not below `value`.
int roundUpNearest(double value, int nearest);

/// Pads `list` to `length`; a longer one stays as it is.
template <typename T>
void expandVector(std::vector<T>& list, std::size_t length) {
    if (list.size() < length) {
        list.resize(length);
    }
}

/// The Base64 text of a cipher envelope with a new initialisation vector.
std::string encryptBlowfishSimple(platform::ByteView bytes, std::string_view key);
/// Nothing when the envelope does not open.
std::optional<platform::Bytes> decryptBlowfishSimple(std::string_view envelope, std::string_view key);

} // namespace framework
