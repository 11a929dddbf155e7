#pragma once

#include "platform/data/Json.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A tolerant, read-only view on a `Json` value, which must outlive it.
///
/// Nothing here throws: whatever is missing or of the wrong type reads as absent, or as the fallback.
class Record {
public:
    Record() = default;
    Record(const Json& value) : value_(&value) {}

    Record operator[](std::string_view key) const;
    Record operator[](std::size_t index) const;

    /// Present and not null.
    bool exists() const;
    bool isObject() const;
    bool isList() const;
    bool isText() const;
    bool isNumber() const;

    /// Numbers read as their decimal text.
    std::string text(std::string_view fallback = {}) const;
    /// Numbers and numeric texts, cut towards zero and held within the range of the result.
    int integer(int fallback = 0) const;
    std::int64_t integer64(std::int64_t fallback = 0) const;
    /// Finite numbers and numeric texts.
    double number(double fallback = 0) const;
    /// Real booleans only.
    bool boolean(bool fallback = false) const;
    /// A flag that is set when it reads as the integer 1, as `true` does.
    bool isOne() const;
    /// A flag read by its truth value: only absence, false, 0 and "" are false. The text "0" is true.
    bool isTruthy() const;

    /// The entries of a list. A lone value counts as a list of one, an absent one as empty.
    std::vector<Record> items() const;
    /// `items()` as numbers, also when the list is held as JSON text. Other entries read as 0.
    std::vector<int> integers() const;
    std::vector<double> numbers() const;
    /// The keys of an object, sorted.
    std::vector<std::string> keys() const;

    /// The value itself; null when absent.
    const Json& json() const;

private:
    const Json* value_ = nullptr;
};

} // namespace platform
