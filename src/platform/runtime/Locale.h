#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Numbers and currencies as people write them. Locales are tags such as "pt-BR" or "en_US".
class Locale {
public:
    virtual ~Locale() = default;

    /// Grouped, with exactly this many fraction digits, in the device's locale unless another is named.
    /// Writes into `text`, and once warm allocates nothing for the device's locale.
    virtual void formatNumber(std::string& text, double value, int fractionDigits,
                              std::string_view locale = {}) const = 0;
    /// The ISO code of the locale's currency.
    virtual std::string currencyCode(std::string_view locale) const = 0;
};

} // namespace platform
