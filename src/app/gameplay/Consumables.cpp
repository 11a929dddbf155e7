/*
 * Keeps the stock of each kind of start-ahead and rezkit, along with the two doublers, and moves
 * them to and from the save. init() builds the kinds from configuration and must run before
 * readSave(), which matches saved stocks to them by id and drops ids it does not find. The save
 * holds quantities only, so what a kind is worth comes from the configuration each time.
 */
#include "app/gameplay/Consumables.h"

#include "platform/core/Reversed.h"

#include <nlohmann/json.hpp>

namespace app {

using platform::Json;
using platform::Record;

namespace {

constexpr const char* SAVE_SECTION = "gameplay";

template <typename Item>
Json writeStocks(const std::vector<Item>& items) {
    Json stocks = Json::array();
    for (const Item& item : items) {
        stocks.push_back({{"id", item.id}, {"quantity", item.consumableQuantity}});
    }
    return stocks;
}

template <typename Item>
void readStocks(std::vector<Item>& items, Record stocks) {
    const std::vector<Record> entries = stocks.items();
    // Entries are read from last to first, so when an id appears twice the first entry has the
    // final word. A kind with no entry keeps its quantity, and a negative quantity becomes 0.
    for (const Record entry : platform::reversed(entries)) {
        for (Item& item : items) {
            if (item.id == entry["id"].integer(-1)) {
                item.consumableQuantity = std::max(0, entry["quantity"].integer());
            }
        }
    }
}

template <typename Item>
void emptyStocks(std::vector<Item>& items) {
    for (Item& item : items) {
        item.consumableQuantity = 0;
    }
}

void readDoubler(Doubler& doubler, Record on, Record value) {
    doubler.on = on.boolean(doubler.on);
    // Only a positive value is taken, since a multiplier of 0 would wipe out what it is applied
    // to. Otherwise the present value stays.
    if (value.number() > 0) {
        doubler.value = value.number();
    }
}

} // namespace

void Consumables::init(Record startAheadConfig, Record rezkitConfig) {
    // Kinds are appended, so a second call would list each of them twice.
    for (const Record entry : startAheadConfig["start-aheads"]["start-ahead"].items()) {
        startAheads.push_back({entry["id"].integer(), entry["floor"].integer(), entry["wave"].integer()});
    }
    for (const Record entry : rezkitConfig["rezkits"]["rezkit"].items()) {
        rezkits.push_back({entry["id"].integer(), entry["primary-character-health"].number(1),
                           entry["secondary-character-health"].number(1), entry["grace-period"].number()});
    }
}

// Spends one of every kind in stock. Floors add up but the highest wave wins: kinds of floor 2,
// wave 1 and floor 3, wave 4 together give floor 5, wave 4.
StartAhead Consumables::spendStartAheads() {
    StartAhead total;
    for (StartAhead& kind : startAheads) {
        if (kind.consumableQuantity > 0) {
            --kind.consumableQuantity;
            total.floor += kind.floor;
            total.wave = std::max(total.wave, kind.wave);
        }
    }
    return total;
}

bool Consumables::hasRezKit() const {
    return std::any_of(rezkits.begin(), rezkits.end(),
                       [](const RezKit& kit) { return kit.consumableQuantity > 0; });
}

const RezKit* Consumables::spendRezKit() {
    // The kind configured last is spent first. The result points into rezkits, so it holds only
    // until that list is changed, and it is null when nothing is in stock.
    for (RezKit& kit : platform::reversed(rezkits)) {
        if (kit.consumableQuantity > 0) {
            --kit.consumableQuantity;
            return &kit;
        }
    }
    return nullptr;
}

void Consumables::writeSave(Json& save) const {
    // Replaces the whole section, so nothing from an earlier save is left in it.
    save[SAVE_SECTION] = {
        {"coinDoublerOn", coinDoubler.on},         {"coinDoublerValue", coinDoubler.value},
        {"staminaDoublerOn", staminaDoubler.on},   {"staminaDoublerValue", staminaDoubler.value},
        {"startAheads", writeStocks(startAheads)}, {"rezkits", writeStocks(rezkits)}};
}

void Consumables::readSave(Record save) {
    const Record section = save[SAVE_SECTION];
    readDoubler(coinDoubler, section["coinDoublerOn"], section["coinDoublerValue"]);
    readDoubler(staminaDoubler, section["staminaDoublerOn"], section["staminaDoublerValue"]);
    readStocks(startAheads, section["startAheads"]);
    readStocks(rezkits, section["rezkits"]);
}

void Consumables::erase() {
    coinDoubler = {};
    staminaDoubler = {};
    // The kinds themselves stay, with a quantity of 0, so init() need not run again.
    emptyStocks(startAheads);
    emptyStocks(rezkits);
}

} // namespace app
