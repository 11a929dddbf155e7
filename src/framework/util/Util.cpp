/*
 * Formats numbers and times, rounds, and seals bytes into text envelopes, with the locale and the
 * entropy taken from the host.
 */
#include "framework/util/Util.h"

#include "framework/core/Forgeline.h"
#include "platform/core/Numbers.h"
#include "platform/data/Envelope.h"
#include "platform/data/Format.h"
#include "platform/runtime/Host.h"
#include "platform/runtime/Locale.h"

namespace framework {
namespace {

platform::Host& host() {
    return Forgeline::instance().host();
}

std::string twoDigits(int value) {
    return platform::format(value < 10 ? "0%s" : "%s", value);
}

} // namespace

std::string formatInt(int value) {
    return formatNumber(value, 0);
}

void formatIntInto(std::string& text, int value) {
    host().locale().formatNumber(text, value, 0);
}

std::string formatNumber(double value, int fractionalDigits) {
    std::string text;
    host().locale().formatNumber(text, value, fractionalDigits);
    return text;
}

std::string formatTime(double milliseconds) {
    // Negative times count as 0 and give "00:00". For 3725000 ms there are 3725 seconds: 1 hour,
    // 62 % 60 = 2 minutes and 5 seconds, so "1:02:05".
    const int seconds = std::max(platform::toInt(milliseconds / 1000), 0);
    const int hours = seconds / 3600;
    const std::string withinHour = twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
    return hours > 0 ? platform::format("%s:%s", hours, withinHour) : withinHour;
}

int roundUpNearest(double value, int nearest) {
    // With a step of 5, 7 gives ceil(1.4) * 5 = 10, 10 stays 10, and -7 gives -5.
    return platform::toInt(std::ceil(value / nearest) * nearest);
}

std::string encryptBlowfishSimple(platform::ByteView bytes, std::string_view key) {
    platform::blowfish::Iv iv;
    // The vector is filled anew for each call. Opening needs only the envelope and the key.
    host().fillWithEntropy(iv);
    return platform::envelope::seal(bytes, key, iv);
}

std::optional<platform::Bytes> decryptBlowfishSimple(std::string_view envelope, std::string_view key) {
    return platform::envelope::open(envelope, key);
}

} // namespace framework
