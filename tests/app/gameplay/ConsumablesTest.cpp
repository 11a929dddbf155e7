/*
 * Checks the stock of consumables without starting a game. Each test builds a small stock from
 * JSON, then spends from it or passes it through a save and compares what comes out.
 */
#include "app/gameplay/Consumables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace app {
namespace {

using platform::Json;

// The second start-ahead gives its numbers as strings, so both forms must be read alike.
Consumables makeConsumables() {
    Consumables consumables;
    consumables.init(
        R"({"start-aheads": {"start-ahead": [{"id": 0, "floor": 5, "wave": 4}, {"id": "1", "floor": "10", "wave": "2"}]}})"_json,
        R"({"rezkits": {"rezkit": [{"id": 0}, {"id": 1}]}})"_json);
    return consumables;
}

TEST(Consumables, ARunSpendsOneOfEveryStartAheadAndTheBestRezKitFirst) {
    Consumables stock = makeConsumables();
    stock.startAheads[0].consumableQuantity = 1;
    stock.startAheads[1].consumableQuantity = 2;
    // The first spend takes one of each kind: floors 5 and 10 add up to 15, while the wave is 4
    // and not the sum. The second finds only the 10/2 one left, and the third finds nothing and
    // returns zeros.
    for (const auto& [floor, wave] : {std::pair(15, 4), {10, 2}, {0, 0}}) {
        const StartAhead ahead = stock.spendStartAheads();
        EXPECT_EQ(std::pair(ahead.floor, ahead.wave), std::pair(floor, wave));
    }

    stock.rezkits[0].consumableQuantity = stock.rezkits[1].consumableQuantity = 1;
    EXPECT_EQ(stock.spendRezKit()->id, 1);
    EXPECT_EQ(stock.spendRezKit()->id, 0);
    EXPECT_EQ(stock.spendRezKit(), nullptr);
}

TEST(Consumables, ASaveChangesOnlyWhatItNamesAndWhatMakesSense) {
    Consumables stock = makeConsumables();
    stock.rezkits[1].consumableQuantity = 4;
    // The doubler value 0 is rejected and stays 1, the first entry for id 1 wins over the second,
    // and the unknown id 7 and the negative quantity change nothing. Rezkits are not named, so
    // their 4 remains.
    stock.readSave(R"({"gameplay": {"coinDoublerOn": true, "coinDoublerValue": 2, "staminaDoublerValue": 0,
        "startAheads": [{"id": 1, "quantity": 3}, {"id": 1, "quantity": 9}, {"id": 7, "quantity": 1},
                        {"id": 0, "quantity": -2}]}})"_json);
    Json save;
    stock.writeSave(save);
    EXPECT_EQ(save["gameplay"], R"({"coinDoublerOn": true, "coinDoublerValue": 2,
        "staminaDoublerOn": false, "staminaDoublerValue": 1,
        "startAheads": [{"id": 0, "quantity": 0}, {"id": 1, "quantity": 3}],
        "rezkits": [{"id": 0, "quantity": 0}, {"id": 1, "quantity": 4}]})"_json);

    stock.erase();
    Json erased, fresh;
    stock.writeSave(erased);
    makeConsumables().writeSave(fresh);
    EXPECT_EQ(erased, fresh);
}

} // namespace
} // namespace app
