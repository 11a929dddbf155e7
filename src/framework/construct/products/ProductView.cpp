/*
 * Adds reward texts to a view line by line, with a break only between two texts that are not
 * empty, so an action without a description leaves no blank line.
 */
#include "framework/construct/products/ProductView.h"

#include "framework/construct/products/GameAction.h"

namespace framework {

namespace {

void appendLine(std::string& text, std::string_view line) {
    if (!text.empty() && !line.empty()) {
        text += '\n';
    }
    text += line;
}

} // namespace

void ProductView::appendReward(const GameAction& reward, int descriptionMode, int actionedMode) {
    appendLine(descriptionText, reward.getDescription(descriptionMode));
    appendLine(actionedText, reward.getDescription(actionedMode));
}

} // namespace framework
