/*
 * Reads loosely typed JSON values. `value_` is dereferenced only after a type test, and these
 * tests go through `json()`, which puts a shared null in place of an absent value, so a passed
 * test also proves that the pointer is set. The numeric readers share `finiteNumber`, and the list
 * readers hand each entry back to the single-value readers, so that a number is judged the same
 * way in both places.
 */
#include "platform/data/Record.h"

#include "platform/data/Format.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace platform {
namespace {

// White space may surround the number, but nothing else may follow it: " 12 " gives 12, "12px"
// gives nothing.
std::optional<double> parseNumber(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    const auto used = static_cast<std::size_t>(end - text.c_str());
    if (used == 0 || text.find_first_not_of(" \t\r\n", used) != std::string::npos)
        return std::nullopt;
    return value;
}

std::optional<double> finiteNumber(const Json& value) {
    std::optional<double> number;
    if (value.is_number())
        number = value.get<double>();
    else if (value.is_string())
        number = parseNumber(value.get_ref<const std::string&>());
    // `strtod` also accepts "inf" and "nan", and turns "1e999" into infinity. None of these counts
    // as a number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

template <typename Integer>
Integer saturated(const Json& value, Integer fallback) {
    using Limits = std::numeric_limits<Integer>;
    const auto number = finiteNumber(value);
    if (!number)
        return fallback;
    // The limits are tested before the cast, since casting a double that is out of range is
    // undefined. As a double, the 64-bit maximum rounds up to 2^63, hence `>=`.
    if (*number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (*number <= static_cast<double>(Limits::min()))
        return Limits::min();
    // Stored integers are read directly, since a double has 53 bits of precision and would change
    // 2^53 + 1.
    return value.is_number_integer() ? value.get<Integer>() : static_cast<Integer>(*number);
}

template <typename Number>
std::vector<Number> listOf(Record list, Number (Record::*read)(Number) const) {
    // Declared outside the branch because `list` and its items point into it until the loop ends.
    Json parsed;
    if (list.isText()) {
        parsed = Json::parse(list.text(), nullptr, /*allow_exceptions=*/false);
        list = parsed.is_discarded() ? Record() : Record(parsed);
    }
    std::vector<Number> values;
    for (const Record item : list.items())
        values.push_back((item.*read)(0));
    return values;
}

} // namespace

Record Record::operator[](std::string_view key) const {
    if (!isObject())
        return {};
    const auto found = value_->find(key);
    return found == value_->end() ? Record() : Record(*found);
}

Record Record::operator[](std::size_t index) const {
    return isList() && index < value_->size() ? Record((*value_)[index]) : Record();
}

bool Record::exists() const {
    return !json().is_null();
}

bool Record::isObject() const {
    return json().is_object();
}

bool Record::isList() const {
    return json().is_array();
}

bool Record::isText() const {
    return json().is_string();
}

bool Record::isNumber() const {
    return json().is_number();
}

std::string Record::text(std::string_view fallback) const {
    if (isText())
        return value_->get<std::string>();
    // Integers bypass `format`, whose fifteen digits would round longer ones.
    if (json().is_number_integer())
        return value_->dump();
    return isNumber() ? format("%s", value_->get<double>()) : std::string(fallback);
}

int Record::integer(int fallback) const {
    return saturated(json(), fallback);
}

std::int64_t Record::integer64(std::int64_t fallback) const {
    return saturated(json(), fallback);
}

double Record::number(double fallback) const {
    return finiteNumber(json()).value_or(fallback);
}

bool Record::boolean(bool fallback) const {
    return json().is_boolean() ? value_->get<bool>() : fallback;
}

bool Record::isOne() const {
    return boolean() || integer() == 1;
}

bool Record::isTruthy() const {
    if (isText())
        return !value_->get_ref<const std::string&>().empty();
    // Objects and lists are not booleans, so they take the fallback `exists()`, which is true for
    // them and false for null.
    return isNumber() ? number() != 0 : boolean(exists());
}

std::vector<Record> Record::items() const {
    if (isList())
        return std::vector<Record>(value_->begin(), value_->end());
    return std::vector<Record>(exists() ? 1 : 0, *this);
}

std::vector<int> Record::integers() const {
    return listOf(*this, &Record::integer);
}

std::vector<double> Record::numbers() const {
    return listOf(*this, &Record::number);
}

std::vector<std::string> Record::keys() const {
    std::vector<std::string> names;
    if (isObject()) {
        for (const auto& member : value_->get_ref<const Json::object_t&>())
            names.push_back(member.first);
    }
    return names;
}

const Json& Record::json() const {
    static const Json ABSENT;
    return value_ ? *value_ : ABSENT;
}

} // namespace platform
