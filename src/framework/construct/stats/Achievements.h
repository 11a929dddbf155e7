#pragma once

#include "framework/construct/products/Products.h"

#include <map>

namespace framework {

/// The achievement catalogue: what has been earned, what is still open, and what the player has yet to see.
class Achievements {
public:
    /// Takes a list of product elements. Those of other types stay among the products, for the lists.
    void read(platform::Record catalogue);

    Products& products() { return products_; }
    const Products& products() const { return products_; }

    /// Highest id first.
    const std::vector<Product*>& members(int category) const;
    /// While this is false, the category's rule need not be tested.
    bool isOpen(int category) const;
    int earnedCount() const;
    int totalCount() const;

    /// One that is `repeatable` leaves its category open until the next launch.
    void markEarned(Product& achievement, bool repeatable);
    void markUnearned(Product& achievement);

    int unseenCount() const { return unseenCount_; }
    void setUnseenCount(int count) { unseenCount_ = count; }
    /// Takes the "just earned" ribbon off them all.
    void clearMarks();

    /// These two take the section "stats".
    void readSave(platform::Record section);
    void writeSave(platform::Json& section) const;
    void erase();

private:
    struct Category {
        std::vector<Product*> members;
        int toEarn = 0;
    };

    void countOpen();

    Products products_;
    std::vector<Product*> all_; ///< Highest id first.
    std::map<int, Category> categories_;
    std::vector<Product*> noMembers_;
    int unseenCount_ = 0;
};

} // namespace framework
