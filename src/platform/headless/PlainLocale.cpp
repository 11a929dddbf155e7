/*
 * Formats numbers and picks currencies from a small built-in table. Both methods find their row
 * through `customsOf`; `formatNumber` prints with a plain point first, then swaps in the row's
 * signs.
 */
#include "platform/headless/PlainLocale.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace platform {
namespace {

struct Customs {
    std::string_view language;
    std::string_view region;
    char grouping;
    char decimal;
    std::string_view currency;
};

constexpr Customs CUSTOMS[] = {
    {"en", "US", ',', '.', "USD"}, {"en", "GB", ',', '.', "GBP"}, {"es", "ES", '.', ',', "EUR"},
    {"pt", "BR", '.', ',', "BRL"}, {"de", "DE", '.', ',', "EUR"},
};

constexpr std::size_t GROUP_DIGITS = 3;

// The first match wins: "en" takes the US row because it stands before GB. "de" and "de-DE" match,
// but "de-AT" does not and falls back to the first row, which must therefore stay en-US.
const Customs& customsOf(std::string_view locale) {
    const auto* found =
        std::find_if(std::begin(CUSTOMS), std::end(CUSTOMS), [locale](const Customs& customs) {
            return locale == customs.language ||
                   (locale.starts_with(customs.language) && locale.ends_with(customs.region));
        });
    return found != std::end(CUSTOMS) ? *found : CUSTOMS[0];
}

} // namespace

void PlainLocale::formatNumber(std::string& text, double value, int fractionDigits,
                               std::string_view locale) const {
    const Customs& customs = customsOf(locale.empty() ? std::string_view(deviceLocale_) : locale);
    std::array<char, 64> digits{};
    std::snprintf(digits.data(), digits.size(), "%.*f", fractionDigits, value);
    text = digits.data();

    // Without fraction digits there is no point, and the whole part ends with the text.
    std::size_t groupEnd = std::min(text.find('.'), text.size());
    if (groupEnd < text.size()) {
        text[groupEnd] = customs.decimal;
    }
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Works leftwards, so an insertion never shifts a position still to come. In German,
    // -1234567.5 with two digits goes from "-1234567,50" to "-1234.567,50" and "-1.234.567,50";
    // the sign is not counted as a digit.
    while (groupEnd > firstDigit + GROUP_DIGITS) {
        groupEnd -= GROUP_DIGITS;
        text.insert(groupEnd, 1, customs.grouping);
    }
}

std::string PlainLocale::currencyCode(std::string_view locale) const {
    return std::string(customsOf(locale).currency);
}

} // namespace platform
