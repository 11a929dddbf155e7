/*
 * Plays the part of a shop on the device: it looks up listings, asks the player to confirm a
 * purchase and records the result. What lasts is kept in two saved lists of SKUs, "owned" and
 * "refunded", and changes to them go through setMember. A sale adds to the first, consume takes
 * from it, and refund moves a SKU from the first to the second, which takeRefunds empties.
 */
#include "platform/services/local/TestStore.h"

#include "platform/data/Format.h"
#include "platform/data/Record.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr Phrase STORE_TITLE{"Test store", "Tienda de prueba", "Loja de teste"};
constexpr Phrase QUESTION{"Buy \"%s\" for %s?\nThis is a test store: you will not be charged.",
                          "¿Comprar \"%s\" por %s?\nEs una tienda de prueba: no se te cobrará nada.",
                          "Comprar \"%s\" por %s?\nEsta é uma loja de teste: nada será cobrado."};
constexpr Phrase BUY{"Buy", "Comprar", "Comprar"};

/// "com.maker.game.coin_pack" gives "coin pack".
std::string readableName(const Sku& sku) {
    // Without a dot, rfind gives npos, and npos + 1 wraps to 0, so the whole SKU is kept.
    std::string name = sku.substr(sku.rfind('.') + 1);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

} // namespace

const StoreListing* TestStore::find(const Sku& sku) const {
    const auto found = std::find_if(listings_.begin(), listings_.end(),
                                    [&sku](const StoreListing& listing) { return listing.sku == sku; });
    return found == listings_.end() ? nullptr : &*found;
}

void TestStore::sell(const Sku& sku, bool deliversConsumables, OutcomeHandler handler) {
    const StoreListing* listing = find(sku);
    if (!listing) {
        later([handler] { handler(Outcome::FAILED); });
        return;
    }
    // A consumable counts as owned when deliversConsumables is false, and stays so until consume
    // is called.
    const bool usedUp = listing->consumable && deliversConsumables;
    confirm(STORE_TITLE, format(say(QUESTION), readableName(sku), listing->priceText), BUY,
            [this, sku, usedUp, handler](Outcome outcome) {
                // The SKU leaves "refunded" before it enters "owned", so an item bought again is
                // not also reported as refunded. If either step cannot be saved, a confirmed
                // purchase ends as FAILED.
                const bool lost = outcome == Outcome::SUCCEEDED && !usedUp &&
                                  !(setMember("refunded", sku, false) && setMember("owned", sku, true));
                handler(lost ? Outcome::FAILED : outcome);
            });
}

bool TestStore::owns(const Sku& sku) const {
    const Skus skus = owned();
    return std::find(skus.begin(), skus.end(), sku) != skus.end();
}

bool TestStore::consume(const Sku& sku) {
    return owns(sku) && setMember("owned", sku, false);
}

void TestStore::refund(const Sku& sku) {
    if (consume(sku)) {
        setMember("refunded", sku, true);
    }
}

Skus TestStore::takeRefunds() {
    Skus refunds = list("refunded");
    for (const Sku& sku : refunds) {
        setMember("refunded", sku, false);
    }
    return refunds;
}

Skus TestStore::list(const char* name) const {
    Skus skus;
    for (const Record entry : Record(memory())[name].items()) {
        skus.push_back(entry.text());
    }
    return skus;
}

bool TestStore::setMember(const char* name, const Sku& sku, bool member) {
    const Skus before = list(name);
    Skus after = before;
    // Erasing before appending keeps a SKU from being listed twice. Adding "a" to [a, b] gives [b,
    // a].
    std::erase(after, sku);
    if (member) {
        after.push_back(sku);
    }
    memory()[name] = after;
    // An unchanged list is not saved again and counts as success, so removing an absent SKU
    // returns true.
    if (after != before && !remember()) {
        memory()[name] = before;
        return false;
    }
    return true;
}

} // namespace platform
