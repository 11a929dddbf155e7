#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace framework {

/// Objects made ahead of need and lent out. They come as they were returned: set every field you use.
///
/// The pool shares their ownership, so display objects can be pooled too.
template <typename T>
class ObjectPool {
public:
    using Factory = std::function<std::shared_ptr<T>()>;

    ObjectPool(std::size_t initialCount, std::size_t growthStep, Factory createObject)
        : growthStep_(std::max<std::size_t>(growthStep, 1)), createObject_(std::move(createObject)) {
        grow(initialCount);
    }

    /// A pool whose objects are constructed from copies of `arguments`.
    template <typename... Arguments>
    static ObjectPool createClassPool(std::size_t initialCount, std::size_t growthStep,
                                      Arguments... arguments) {
        return {initialCount, growthStep, [arguments...] { return std::make_shared<T>(arguments...); }};
    }

    /// An empty pool grows by its step.
    std::shared_ptr<T> getObject() {
        if (spare_.empty()) {
            grow(growthStep_);
        }
        std::shared_ptr<T> object = std::move(spare_.back());
        spare_.pop_back();
        return object;
    }

    void returnObject(std::shared_ptr<T> object) { spare_.push_back(std::move(object)); }

private:
    void grow(std::size_t count) {
        totalCount_ += count;
        spare_.reserve(totalCount_);
        std::generate_n(std::back_inserter(spare_), count, std::ref(createObject_));
    }

    std::size_t growthStep_;
    Factory createObject_;
    std::size_t totalCount_ = 0;
    std::vector<std::shared_ptr<T>> spare_;
};

} // namespace framework
