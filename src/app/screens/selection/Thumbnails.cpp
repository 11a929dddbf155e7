/*
 * Reads the level and hero cards from their records into two maps keyed by thumbnail id, and
 * answers which positions a hero may take. The maps keep the cards sorted by id, whatever their
 * order in the data.
 */
#include "app/screens/selection/Thumbnails.h"

#include "app/Constants.h"

#include <algorithm>

namespace app {

bool HeroThumbnail::mayTake(int queueId) const {
    return std::find(queues.begin(), queues.end(), queueId) != queues.end();
}

bool HeroThumbnail::fightsAtASide() const {
    return mayTake(QUEUE_LEFT) || mayTake(QUEUE_RIGHT);
}

void Thumbnails::initData(platform::Record levelCards, platform::Record heroCards) {
    for (const platform::Record& card : levelCards["level-selection"]["thumbnail"].items()) {
        // Entries that do not exist are skipped. A later card with the same id replaces the
        // earlier one entirely, and a missing product id becomes -1.
        if (card.exists()) {
            levels_[card["id"].integer()] = {.productId = card["product-id"].integer(-1),
                                             .texture = card["texture"].text(),
                                             .titleTextId = card["title-text-id"].text(),
                                             .lockTextId = card["lock-text-id"].text()};
        }
    }
    for (const platform::Record& card : heroCards["character-selection"]["thumbnail"].items()) {
        if (card.exists()) {
            // Missing scales read as 1, which keeps the figure's size. A hero with no queues may
            // take no position, so both queries answer false for him.
            heroes_[card["id"].integer()] = {.productId = card["product-id"].integer(-1),
                                             .scaleX = card["scale-x"].number(1),
                                             .scaleY = card["scale-y"].number(1),
                                             .dx = card["dx"].number(),
                                             .dy = card["dy"].number(),
                                             .queues = card["queues"].integers()};
        }
    }
}

} // namespace app
