#pragma once

#include "framework/core/Action.h"

namespace app {

/// Opens the page of the mobile edition in one of the stores.
class ActionGetMobile final : public framework::Action {
public:
    explicit ActionGetMobile(int store) : store_(store) {}

    void doAction() override;

private:
    int store_;
};

} // namespace app
