#pragma once

#include "platform/data/Record.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace app {

/// Ties a key of the save to a number of `Owner`, so that one table serves reading and writing.
template <typename Owner>
struct SavedField {
    std::string_view key;
    std::variant<int Owner::*, double Owner::*> member;

    /// A missing, mistyped or negative value leaves the number as it is.
    void read(platform::Record saved, Owner& owner) const {
        const platform::Record value = saved[key];
        if (value.number(-1) < 0) {
            return;
        }
        if (const auto* whole = std::get_if<int Owner::*>(&member)) {
            owner.** whole = value.integer();
        } else {
            owner.*std::get<double Owner::*>(member) = value.number();
        }
    }

    void write(const Owner& owner, platform::Json& saved) const {
        std::visit([&](auto number) { saved[std::string(key)] = owner.*number; }, member);
    }
};

} // namespace app
