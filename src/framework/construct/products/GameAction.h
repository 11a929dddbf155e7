#pragma once

#include "framework/core/Action.h"
#include "platform/data/Record.h"

namespace framework {

/// One effect of a product, which can be taken back. What it gives is kept, and saved, by another manager.
class GameAction : public Action {
public:
    virtual void undoAction() = 0;
    /// What it gives, worded for an ACTIONABLE mode. Empty for an action that has nothing to say.
    virtual std::string getDescription(int /*mode*/) const { return {}; }

    /// The "data" of its catalogue entry.
    platform::Record data() const { return data_; }
    void setData(platform::Record data) { data_ = data; }

    /// How much it gives.
    double value() const { return data_["value"].number(); }

protected:
    /// Puts `phrase` into the sentence of an ACTIONABLE mode.
    static std::string describe(int mode, std::string_view phrase);

private:
    platform::Record data_;
};

} // namespace framework
