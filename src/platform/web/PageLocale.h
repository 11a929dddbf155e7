#pragma once

#include "platform/runtime/Locale.h"
#include "platform/web/Page.h"

namespace platform {

/// Numbers from the browser's Intl, with the digits 0 to 9 and plain blanks.
class PageLocale final : public Locale {
public:
    void formatNumber(std::string& text, double value, int fractionDigits,
                      std::string_view locale = {}) const override {
        text = *takePageText(pageFormatNumber(value, fractionDigits, std::string(locale).c_str()));
    }

    /// Intl does not know the currency of a region, and nothing is sold for money in a browser.
    std::string currencyCode(std::string_view /*locale*/) const override { return "USD"; }
};

} // namespace platform
