/*
 * Wraps an action's phrase in the sentence that the mode picks by index: mode 2 uses
 * actionable.t0003, and a mode outside 0 to 5 throws std::out_of_range.
 */
#include "framework/construct/products/GameAction.h"

#include "framework/core/TextManager.h"
#include "platform/data/Format.h"

namespace framework {

std::string GameAction::describe(int mode, std::string_view phrase) {
    constexpr std::array SENTENCE_BY_MODE{"actionable.t0001", "actionable.t0002", "actionable.t0003",
                                          "actionable.t0004", "actionable.t0005", "actionable.t0006"};
    return platform::format(getText(SENTENCE_BY_MODE.at(mode)), phrase);
}

} // namespace framework
