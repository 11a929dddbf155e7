#include "platform/desktop/IcuLocale.h"

#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// Enough for the largest double with all its separators.
constexpr int MAX_LENGTH = 512;
constexpr int MAX_UTF8_BYTES_PER_UNIT = 3;

using Utf16 = std::array<UChar, MAX_LENGTH>;

/// Fills in the usual region of a bare language. ICU reads "pt-BR" and "pt_BR" alike.
std::string completed(std::string_view locale) {
    std::array<char, ULOC_FULLNAME_CAPACITY> id{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(std::string(locale).c_str(), id.data(), ULOC_FULLNAME_CAPACITY - 1, &status);
    return U_SUCCESS(status) ? id.data() : ULOC_US;
}

/// Empties `text` if `status` tells of a failure.
void assignUtf8(std::string& text, const Utf16& units, int length, UErrorCode status) {
    std::array<char, MAX_LENGTH * MAX_UTF8_BYTES_PER_UNIT> bytes;
    int size = 0;
    u_strToUTF8(bytes.data(), static_cast<int>(bytes.size()), &size, units.data(), length, &status);
    text.assign(bytes.data(), U_SUCCESS(status) ? static_cast<std::size_t>(size) : 0);
}

} // namespace

class IcuLocale::Formatter {
public:
    Formatter(std::string_view locale, int fractionDigits) {
        const std::string id = completed(locale) + "@numbers=latn";
        format_.adoptInstead(unum_open(UNUM_DECIMAL, nullptr, 0, id.c_str(), nullptr, &status_));
        if (U_SUCCESS(status_)) {
            unum_setAttribute(format_.getAlias(), UNUM_FRACTION_DIGITS, fractionDigits);
            unum_setAttribute(format_.getAlias(), UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
        }
    }

    void format(std::string& text, double value) const {
        Utf16 units;
        UErrorCode status = status_;
        const int length =
            unum_formatDouble(format_.getAlias(), value, units.data(), MAX_LENGTH, nullptr, &status);
        if (U_SUCCESS(status)) {
            std::replace_if(units.begin(), units.begin() + length, u_isblank, u' ');
        }
        assignUtf8(text, units, length, status);
    }

private:
    icu::LocalUNumberFormatPointer format_;
    UErrorCode status_ = U_ZERO_ERROR;
};

IcuLocale::IcuLocale(std::string deviceLocale) : deviceLocale_(std::move(deviceLocale)) {}

IcuLocale::~IcuLocale() = default;

void IcuLocale::formatNumber(std::string& text, double value, int fractionDigits,
                             std::string_view locale) const {
    if (!locale.empty()) {
        Formatter(locale, fractionDigits).format(text, value);
        return;
    }
    auto& formatter = formatters_[fractionDigits];
    if (!formatter) {
        formatter = std::make_unique<Formatter>(deviceLocale_, fractionDigits);
    }
    formatter->format(text, value);
}

std::string IcuLocale::currencyCode(std::string_view locale) const {
    Utf16 units;
    UErrorCode status = U_ZERO_ERROR;
    const int length = ucurr_forLocale(completed(locale).c_str(), units.data(), MAX_LENGTH, &status);
    std::string code;
    assignUtf8(code, units, length, status);
    return code;
}

} // namespace platform
