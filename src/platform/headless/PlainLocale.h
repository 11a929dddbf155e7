#pragma once

#include "platform/runtime/Locale.h"

namespace platform {

/// Knows the few locales that tests use, and needs no locale data. Any other is taken for "en-US".
class PlainLocale final : public Locale {
public:
    explicit PlainLocale(std::string deviceLocale) : deviceLocale_(std::move(deviceLocale)) {}

    void formatNumber(std::string& text, double value, int fractionDigits,
                      std::string_view locale = {}) const override;
    std::string currencyCode(std::string_view locale) const override;

private:
    std::string deviceLocale_;
};

} // namespace platform
