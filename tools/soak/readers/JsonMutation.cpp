/*
 * Damages a JSON document in place, yet leaves a tree that can be written out again. One time in
 * four mutateJson() sets the numbers, those under an "id" aside, to one extreme amount. Otherwise
 * it makes one to six changes, each by spoil() to a value drawn from the whole tree.
 */
#include "soak/readers/JsonMutation.h"

#include <nlohmann/json.hpp>

namespace tools::soak {
namespace {

using platform::Json;

constexpr std::size_t MOST_CHANGES = 6;
constexpr std::size_t CHANGES_TO_A_SWEEP = 4;
constexpr std::array EXTREME_AMOUNTS{2147483647.0, 2147483646.0, -2147483648.0, 1e308, -1e308, 1e18, 1e-300};
constexpr std::string_view AWKWARD_VALUES = R"([
    0, 1, -1, 2, 7, 0.5, 1e-300, 1e9, 1e39, 1e308, -1e308, 2147483647, -2147483648, 4294967296,
    9223372036854775807, -9223372036854775808, 18446744073709551615,
    "", "0", "-1", "1e308", "nan", "inf", "%s", "[1,-2]", true, false, null, [], {}, [[]], [null, {}]])";

// The root comes first, so the list is never empty and the whole document can be drawn too. The
// pointers hold only until the document changes.
void gatherValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.is_structured()) {
        for (Json& inner : value) {
            gatherValues(inner, values);
        }
    }
}

/// Ids stay, or the entries that they name would be passed over.
void replaceAmounts(Json& value, const Json& replacement) {
    if (value.is_number()) {
        value = replacement;
    } else if (value.is_structured()) {
        for (const auto& entry : value.items()) {
            if (entry.key() != "id") {
                replaceAmounts(entry.value(), replacement);
            }
        }
    }
}

void spoil(Json& value, const Json& another, platform::Random& dice) {
    static const Json awkward = Json::parse(AWKWARD_VALUES);
    const std::size_t way = dice.index(4);
    if (way == 0) {
        // Takes a copy, as the other value may lie inside the one that is overwritten.
        value = Json(another);
    } else if (way == 1 && value.is_structured() && !value.empty()) {
        value.erase(std::next(value.begin(), static_cast<int>(dice.index(value.size()))));
    } else if (way == 2 && value.is_array() && !value.empty()) {
        value.push_back(Json(dice.pick(value)));
    } else {
        // Ways 1 and 2 also end here where they do not fit: a plain number gets an awkward value
        // three times in four.
        value = dice.pick(awkward);
    }
}

} // namespace

void mutateJson(Json& document, platform::Random& dice) {
    if (dice.index(CHANGES_TO_A_SWEEP) == 0) {
        replaceAmounts(document, dice.pick(EXTREME_AMOUNTS));
        return;
    }
    for (std::size_t left = 1 + dice.index(MOST_CHANGES); left > 0; --left) {
        // Gathered anew each time, since the last change may have freed or moved values.
        std::vector<Json*> values;
        gatherValues(document, values);
        Json& value = *dice.pick(values);
        spoil(value, *dice.pick(values), dice);
    }
}

} // namespace tools::soak
