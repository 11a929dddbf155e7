/*
 * Compares the ways to write numbers and currency codes: IcuLocale through ICU, IcuLocale by its
 * own means for whole numbers, and PlainLocale. The same values go through each way and have to
 * give the same text. The last test sets the locale variables of the environment and checks the
 * languages and number format read from them.
 */
#include "platform/Environment.h"
#include "platform/desktop/IcuLocale.h"
#include "platform/desktop/UserLocale.h"
#include "platform/headless/PlainLocale.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

// `text` starts with something in it, so formatNumber has to replace it and not append. `other`
// names a locale to write in instead of the object's own.
std::string number(const Locale& locale, double value, int digits, std::string_view other = {}) {
    std::string text = "left over";
    locale.formatNumber(text, value, digits, other);
    return text;
}

TEST(LocaleTest, IcuAndTheTestLocaleWriteNumbersAndCurrenciesAlike) {
    const struct {
        const char* locale;
        double value;
        int digits;
        const char* text;
        const char* currency;
    } cases[] = {
        {"en-US", 1234567, 0, "1,234,567", "USD"},  {"en_US", 0.99, 2, "0.99", "USD"},
        {"en-GB", -123456, 1, "-123,456.0", "GBP"}, {"pt-BR", 1234.56, 1, "1.234,6", "BRL"},
        {"es", 12500, 0, "12.500", "EUR"},          {"de_DE", 999, 2, "999,00", "EUR"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.locale);
        EXPECT_EQ(number(IcuLocale(test.locale), test.value, test.digits), test.text);
        // The object is French but the text expected is that of the named locale, so falling back
        // to the object's own format would show.
        EXPECT_EQ(number(IcuLocale("fr-FR"), test.value, test.digits, test.locale), test.text);
        EXPECT_EQ(number(PlainLocale(test.locale), test.value, test.digits), test.text);
        EXPECT_EQ(IcuLocale("fr-FR").currencyCode(test.locale), test.currency);
        EXPECT_EQ(PlainLocale("fr-FR").currencyCode(test.locale), test.currency);
    }
}

TEST(LocaleTest, NumbersUseOnlyCharactersThatTheFontsHave) {
    EXPECT_EQ(number(IcuLocale("fr-FR"), 12345.5, 1), "12 345,5");
    // ICU's data for Egypt has digits and separators of its own; Latin digits and a comma are
    // expected instead.
    EXPECT_EQ(number(IcuLocale("ar-EG"), 12345, 0), "12,345");
}

TEST(LocaleTest, TheDeviceLocaleWritesWholeNumbersItselfJustAsIcuDoes) {
    // Chosen around the points where writing changes: 999 and 1000 for the first separator, 9999
    // and 10000 for languages that group only from five digits, and 1234567 for Hindi, which
    // writes 12,34,567. Negative zero, fractions and 1e20, too large for a 64-bit integer, are the
    // odd ones.
    const double values[] = {
        0,   5,  999,   1000,   1234,     9999, 10000, 12345,  99999,    123456, 1234567,
        1e9, -1, -1000, -10000, -1234567, -0.0, 0.5,   1234.5, -9876.25, 1e20,   9007199254740992};
    for (const char* tag :
         {"en-US", "es-ES", "es", "pt-BR", "de-DE", "fr-FR", "hi-IN", "ar-EG", "de-CH", "pl-PL"}) {
        for (const int digits : {0, 2}) {
            SCOPED_TRACE(testing::Message() << tag << " with " << digits << " fraction digits");
            const IcuLocale device(tag);
            EXPECT_TRUE(device.writesWholeNumbersItself(digits));
            for (const double value : values) {
                // Naming the locale goes through ICU every time.
                EXPECT_EQ(number(device, value, digits), number(IcuLocale("en-US"), value, digits, tag))
                    << value;
            }
        }
    }
}

TEST(LocaleTest, TheEnvironmentNamesLanguagesAndNumberFormat) {
    const ScopedVariable all("LC_ALL", nullptr);
    const ScopedVariable messages("LC_MESSAGES", nullptr);
    const ScopedVariable lang("LANG", "pt_BR.UTF-8");
    // The encoding after the dot and the modifier after the @ are dropped, and the underscore
    // becomes a hyphen.
    const ScopedVariable numbers("LC_NUMERIC", "de_DE@euro");
    // The empty entry between the colons is skipped. The language from LANG comes after those
    // listed here.
    const ScopedVariable preferences("LANGUAGE", "es_MX::en");
    EXPECT_THAT(userLanguages(), ElementsAre("es-MX", "en", "pt-BR"));
    EXPECT_EQ(userNumberLocale(), "de-DE");

    const ScopedVariable noPreferences("LANGUAGE", nullptr);
    // LC_ALL outranks LANG and LC_NUMERIC, which are still set. A value that names no usable
    // locale leads to en-US and not back to those two.
    for (const char* unusable : {"C.UTF-8", "POSIX", "x/../y"}) {
        const ScopedVariable overriding("LC_ALL", unusable);
        EXPECT_THAT(userLanguages(), ElementsAre("en-US"));
        EXPECT_EQ(userNumberLocale(), "en-US");
    }
}

} // namespace
} // namespace platform
