#pragma once

#include "platform/runtime/Locale.h"

#include <map>
#include <memory>

namespace platform {

/// Numbers and currencies from ICU's data. Digits are always 0 to 9 and blanks plain ones, since a game's
/// fonts have no others.
class IcuLocale final : public Locale {
public:
    explicit IcuLocale(std::string deviceLocale);
    ~IcuLocale() override;

    void formatNumber(std::string& text, double value, int fractionDigits,
                      std::string_view locale = {}) const override;
    std::string currencyCode(std::string_view locale) const override;

    /// Whether whole numbers with that many fraction digits, in the device's locale, are written without
    /// ICU, and so without allocating.
    bool writesWholeNumbersItself(int fractionDigits) const;

private:
    class Formatter;

    const Formatter& deviceFormatter(int fractionDigits) const;

    std::string deviceLocale_;
    /// Those of the device's locale, by their fraction digits.
    mutable std::map<int, std::unique_ptr<Formatter>> formatters_;
};

} // namespace platform
