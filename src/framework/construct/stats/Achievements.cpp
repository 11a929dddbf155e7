/*
 * Keeps the achievements' earned flags together with the counts and ribbons that depend on them.
 * read fills products_ and then stores pointers into it, in all_ and by category, so it has to run
 * before anything is marked and the products must stay where they are. Each category's toEarn is
 * adjusted by one when a single achievement changes and recounted by countOpen after a load or an
 * erase. The ribbon has no flag of its own: the view's specialText holds it, and the save is
 * written from that text.
 */
#include "framework/construct/stats/Achievements.h"

#include "framework/GameConstants.h"
#include "framework/core/TextManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Reversed.h"

#include <nlohmann/json.hpp>

namespace framework {

namespace {

// An empty text means no ribbon, which is also how writeSave derives "earnedUnseen".
void setMark(Product& achievement, bool justEarned) {
    achievement.view->specialText =
        justEarned ? std::string_view(getText("stats.t0121")) : std::string_view();
}

int countEarned(const std::vector<Product*>& achievements) {
    return static_cast<int>(std::count_if(achievements.begin(), achievements.end(),
                                          [](const Product* achievement) { return achievement->earned; }));
}

} // namespace

void Achievements::read(platform::Record catalogue) {
    products_.readProducts(catalogue);
    // Walking backwards gives highest id first, provided that products_ is in ascending order.
    for (Product& product : platform::reversed(products_)) {
        if (product.type == ITEM_TYPE_ACHIEVEMENT) {
            product.category = product.customData["category"].integer();
            product.target = product.customData["target"].integer();
            all_.push_back(&product);
            categories_[product.category].members.push_back(&product);
        }
    }
    countOpen();
}

const std::vector<Product*>& Achievements::members(int category) const {
    const auto found = categories_.find(category);
    // An unknown category yields the empty member vector, so the returned reference stays valid as
    // long as this object.
    return found == categories_.end() ? noMembers_ : found->second.members;
}

bool Achievements::isOpen(int category) const {
    const auto found = categories_.find(category);
    return found != categories_.end() && found->second.toEarn > 0;
}

int Achievements::earnedCount() const {
    return countEarned(all_);
}

int Achievements::totalCount() const {
    return static_cast<int>(all_.size());
}

void Achievements::markEarned(Product& achievement, bool repeatable) {
    achievement.earned = true;
    setMark(achievement, true);
    unseenCount_ = platform::saturatingAdd(unseenCount_, 1);
    // With three members and one earned, toEarn is 2. An ordinary achievement lowers it to 1, so
    // it must not be earned already. A repeatable one leaves it at 2 until countOpen, run by
    // readSave, counts it as earned.
    if (!repeatable) {
        --categories_.at(achievement.category).toEarn;
    }
}

void Achievements::markUnearned(Product& achievement) {
    achievement.earned = false;
    setMark(achievement, false);
    // Stops at zero: 5 becomes 4, 1 becomes 0, and 0 stays 0.
    unseenCount_ = std::max(unseenCount_, 1) - 1;
    ++categories_.at(achievement.category).toEarn;
}

void Achievements::clearMarks() {
    for (Product* achievement : all_) {
        setMark(*achievement, false);
    }
}

void Achievements::readSave(platform::Record section) {
    unseenCount_ = section["unseenAchievements"].integer(unseenCount_);
    for (const platform::Record entry : section["achievements"].items()) {
        Product* product = products_.find(entry["id"].integer(Product::NONE));
        if (product && product->type == ITEM_TYPE_ACHIEVEMENT) {
            product->earned = entry["earned"].boolean();
            setMark(*product, entry["earnedUnseen"].boolean());
        }
    }
    // The loop sets the flags directly, so toEarn has to be counted afresh.
    countOpen();
}

void Achievements::writeSave(platform::Json& section) const {
    auto entries = platform::Json::array();
    // Unearned achievements are written too, so loading can also set an earned one back.
    for (const Product* achievement : all_) {
        entries.push_back({{"id", achievement->id},
                           {"earned", achievement->earned},
                           {"earnedUnseen", !achievement->view->specialText.empty()}});
    }
    section["unseenAchievements"] = unseenCount_;
    section["achievements"] = std::move(entries);
}

void Achievements::erase() {
    for (Product* achievement : all_) {
        achievement->earned = false;
    }
    clearMarks();
    countOpen();
    unseenCount_ = 0;
}

void Achievements::countOpen() {
    for (auto& [number, category] : categories_) {
        category.toEarn = static_cast<int>(category.members.size()) - countEarned(category.members);
    }
}

} // namespace framework
