#include "platform/desktop/IcuLocale.h"

#include <unicode/uchar.h>
#include <unicode/ucurr.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace platform {
namespace {

/// Enough for the largest double with all its separators.
constexpr int MAX_LENGTH = 512;
constexpr int MAX_UTF8_BYTES_PER_UNIT = 3;
/// Every whole number up to this is a double of its own, whose shortest spelling is all its digits.
constexpr double LARGEST_EXACT_WHOLE = 9007199254740992.0;
/// Whole numbers that show every way of grouping: a locale whose own writing of them differs from ICU's on
/// any of these is left to ICU.
constexpr std::array<double, 16> SAMPLES{0,      7,       12,       123,       1234,       12345,
                                         123456, 1234567, 12345678, 123456789, 1234567890, 12345678901234,
                                         -7,     -1234,   -12345,   -1234567};

using Utf16 = std::array<UChar, MAX_LENGTH>;

/// Fills in the usual region of a bare language. ICU reads "pt-BR" and "pt_BR" alike.
std::string completed(std::string_view locale) {
    std::array<char, ULOC_FULLNAME_CAPACITY> id{};
    UErrorCode status = U_ZERO_ERROR;
    uloc_addLikelySubtags(std::string(locale).c_str(), id.data(), ULOC_FULLNAME_CAPACITY - 1, &status);
    return U_SUCCESS(status) ? id.data() : ULOC_US;
}

/// The game's fonts have one blank only.
void plainBlanks(Utf16& units, int length) {
    std::replace_if(units.begin(), units.begin() + std::clamp(length, 0, MAX_LENGTH), u_isblank, u' ');
}

/// Empties `text` if `status` tells of a failure.
void assignUtf8(std::string& text, const Utf16& units, int length, UErrorCode status) {
    std::array<char, MAX_LENGTH * MAX_UTF8_BYTES_PER_UNIT> bytes;
    int size = 0;
    u_strToUTF8(bytes.data(), static_cast<int>(bytes.size()), &size, units.data(), length, &status);
    text.assign(bytes.data(), U_SUCCESS(status) ? static_cast<std::size_t>(size) : 0);
}

} // namespace

/// ICU allocates on every number it writes, so whole numbers in the device's locale, which a fight writes
/// often, are written here instead, from the locale's signs and grouping as ICU tells them once.
class IcuLocale::Formatter {
public:
    Formatter(std::string_view locale, int fractionDigits, bool learnsWholeNumbers) {
        const std::string id = completed(locale) + "@numbers=latn";
        format_.adoptInstead(unum_open(UNUM_DECIMAL, nullptr, 0, id.c_str(), nullptr, &status_));
        if (U_FAILURE(status_)) {
            return;
        }
        unum_setAttribute(format_.getAlias(), UNUM_FRACTION_DIGITS, fractionDigits);
        unum_setAttribute(format_.getAlias(), UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
        if (learnsWholeNumbers) {
            learnWholeNumbers(fractionDigits);
        }
    }

    bool writesWholeNumbers() const { return whole_.has_value(); }

    void format(std::string& text, double value) const {
        if (!whole_ || !writeWhole(text, value)) {
            formatWithIcu(text, value);
        }
    }

private:
    /// What surrounds and separates the digits of a whole number.
    struct WholeNumbers {
        std::string positivePrefix;
        std::string positiveSuffix;
        std::string negativePrefix;
        std::string negativeSuffix;
        std::string separator;
        /// The decimal sign and the zeros after it, if any.
        std::string fraction;
        /// The digits of the first group from the right, and of each group after it; 0 for no grouping.
        int firstGroup = 0;
        int laterGroups = 0;
        /// How many digits a number must have beyond the first group before it is grouped at all.
        int leastGrouped = 1;
    };

    void formatWithIcu(std::string& text, double value) const {
        Utf16 units;
        UErrorCode status = status_;
        const int length =
            unum_formatDouble(format_.getAlias(), value, units.data(), MAX_LENGTH, nullptr, &status);
        if (U_SUCCESS(status)) {
            plainBlanks(units, length);
        }
        assignUtf8(text, units, length, status);
    }

    /// One of the texts that the format keeps (an affix, or a symbol), with plain blanks; empty if ICU
    /// cannot give it. Both of ICU's getters take the same arguments, only the kind of name differs.
    template <typename Name>
    std::string text(int32_t (*get)(const UNumberFormat*, Name, UChar*, int32_t, UErrorCode*),
                     Name which) const {
        Utf16 units;
        UErrorCode status = U_ZERO_ERROR;
        const int length = get(format_.getAlias(), which, units.data(), MAX_LENGTH, &status);
        plainBlanks(units, length);
        std::string written;
        assignUtf8(written, units, length, status);
        return written;
    }

    int attribute(UNumberFormatAttribute which) const { return unum_getAttribute(format_.getAlias(), which); }

    void learnWholeNumbers(int fractionDigits) {
        WholeNumbers& whole = whole_.emplace();
        whole.positivePrefix = text(unum_getTextAttribute, UNUM_POSITIVE_PREFIX);
        whole.positiveSuffix = text(unum_getTextAttribute, UNUM_POSITIVE_SUFFIX);
        whole.negativePrefix = text(unum_getTextAttribute, UNUM_NEGATIVE_PREFIX);
        whole.negativeSuffix = text(unum_getTextAttribute, UNUM_NEGATIVE_SUFFIX);
        whole.separator = text(unum_getSymbol, UNUM_GROUPING_SEPARATOR_SYMBOL);
        if (fractionDigits > 0) {
            whole.fraction =
                text(unum_getSymbol, UNUM_DECIMAL_SEPARATOR_SYMBOL) + std::string(fractionDigits, '0');
        }
        if (attribute(UNUM_GROUPING_USED) != 0) {
            // A missing size is taken from the other, as ICU does.
            const int primary = attribute(UNUM_GROUPING_SIZE);
            const int secondary = attribute(UNUM_SECONDARY_GROUPING_SIZE);
            whole.firstGroup = std::max(primary > 0 ? primary : secondary, 0);
            whole.laterGroups = secondary > 0 ? secondary : whole.firstGroup;
            whole.leastGrouped = std::max(attribute(UNUM_MINIMUM_GROUPING_DIGITS), 1);
        }

        std::string ours;
        std::string icus;
        const bool agrees = std::all_of(SAMPLES.begin(), SAMPLES.end(), [&](double sample) {
            formatWithIcu(icus, sample);
            return writeWhole(ours, sample) && ours == icus;
        });
        if (!agrees || attribute(UNUM_MIN_INTEGER_DIGITS) != 1) {
            whole_.reset();
        }
    }

    /// Refuses all but whole numbers small enough to be exact, and minus zero.
    bool writeWhole(std::string& text, double value) const {
        if (!(std::fabs(value) <= LARGEST_EXACT_WHOLE) || value != std::trunc(value) ||
            (value == 0 && std::signbit(value))) {
            return false;
        }
        std::array<char, 24> digits{};
        const auto magnitude = static_cast<unsigned long long>(std::fabs(value));
        const int count = static_cast<int>(
            std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr - digits.data());
        const WholeNumbers& whole = *whole_;
        const bool negative = value < 0;
        const bool grouped = whole.firstGroup > 0 && count - whole.firstGroup >= whole.leastGrouped;
        text.assign(negative ? whole.negativePrefix : whole.positivePrefix);
        for (int at = 0; at < count; ++at) {
            text += digits[static_cast<std::size_t>(at)];
            // The place of the digit just written: 0 for the units.
            const int place = count - 1 - at;
            if (grouped && place >= whole.firstGroup && (place - whole.firstGroup) % whole.laterGroups == 0) {
                text += whole.separator;
            }
        }
        text += whole.fraction;
        text += negative ? whole.negativeSuffix : whole.positiveSuffix;
        return true;
    }

    icu::LocalUNumberFormatPointer format_;
    UErrorCode status_ = U_ZERO_ERROR;
    std::optional<WholeNumbers> whole_;
};

IcuLocale::IcuLocale(std::string deviceLocale) : deviceLocale_(std::move(deviceLocale)) {}

IcuLocale::~IcuLocale() = default;

void IcuLocale::formatNumber(std::string& text, double value, int fractionDigits,
                             std::string_view locale) const {
    if (!locale.empty()) {
        Formatter(locale, fractionDigits, false).format(text, value);
        return;
    }
    deviceFormatter(fractionDigits).format(text, value);
}

bool IcuLocale::writesWholeNumbersItself(int fractionDigits) const {
    return deviceFormatter(fractionDigits).writesWholeNumbers();
}

const IcuLocale::Formatter& IcuLocale::deviceFormatter(int fractionDigits) const {
    auto& formatter = formatters_[fractionDigits];
    if (!formatter) {
        formatter = std::make_unique<Formatter>(deviceLocale_, fractionDigits, true);
    }
    return *formatter;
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
