/*
 * Delivers events through a listener table that dispatchers share with their subscriptions: the
 * dispatcher owns it, and subscriptions refer to it weakly. Handlers may subscribe, cancel or
 * destroy the dispatcher while they run, so removal only marks a listener, and a sweep clears the
 * marked ones once no dispatch is under way. Swept nodes go to a spare list for later listeners.
 */
#include "platform/core/Event.h"

#include <algorithm>
#include <list>

namespace platform {

/// The listeners of one dispatcher. Shared, so that a dispatch can finish after its dispatcher has gone.
class ListenerTable {
public:
    using Handler = std::function<void(const void*)>;

    std::uint64_t add(const void* event, Handler handler) {
        if (spare_.empty()) {
            spare_.emplace_back();
        }
        // Splicing moves the node itself, so a reused one needs no allocation and iterators to
        // other listeners stay valid.
        listeners_.splice(listeners_.end(), spare_, spare_.begin());
        // Ids start at 1 and are not reused, so the id 0 of a default subscription matches no
        // listener.
        listeners_.back() = {event, ++lastId_, std::move(handler)};
        return lastId_;
    }

    // A removed listener keeps its id until the sweep, hence the check of its event.
    bool contains(std::uint64_t id) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [id](const Listener& listener) { return listener.id == id && listener.event; });
    }

    template <typename Predicate>
    void removeIf(Predicate matches) {
        for (Listener& listener : listeners_) {
            if (matches(listener.id)) {
                listener.event = nullptr;
                needsSweep_ = true;
            }
        }
        sweep();
    }

    void notify(const void* event, const void* payload) {
        const Busy busy(*this);
        // With a newest id of 5, a listener added by a handler gets 6 and is skipped by this
        // dispatch.
        const std::uint64_t newest = lastId_;
        for (Listener& listener : listeners_) {
            if (listener.event == event && listener.id <= newest) {
                listener.handler(payload);
            }
        }
    }

private:
    struct Listener {
        const void* event = nullptr; ///< Null once removed.
        std::uint64_t id = 0;
        Handler handler;
    };

    /// Holds removed listeners in place while handlers run.
    struct Busy {
        explicit Busy(ListenerTable& owner) : table(owner) { ++table.depth_; }
        ~Busy() {
            --table.depth_;
            table.sweep();
        }
        ListenerTable& table;
    };

    void sweep() {
        if (depth_ > 0 || !needsSweep_) {
            return;
        }
        // Cleared before the loop: if a destructor below removes another listener, the flag is set
        // again, and the end of `busy` starts a further sweep.
        needsSweep_ = false;
        // Dropping a handler may run destructors that cancel further subscriptions.
        const Busy busy(*this);
        for (auto next = listeners_.begin(); next != listeners_.end();) {
            // Steps on first, because the splice carries this node off into the other list.
            const auto listener = next++;
            if (!listener->event) {
                listener->handler = nullptr;
                spare_.splice(spare_.end(), listeners_, listener);
            }
        }
    }

    std::list<Listener> listeners_;
    std::list<Listener> spare_;
    std::uint64_t lastId_ = 0;
    int depth_ = 0;
    bool needsSweep_ = false;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        table_ = std::move(other.table_);
        event_ = other.event_;
        id_ = other.id_;
    }
    return *this;
}

void Subscription::cancel() {
    const auto table = table_.lock();
    // Let go before the removal, so that a nested cancel finds nothing to do.
    table_.reset();
    if (table) {
        table->removeIf([own = id_](std::uint64_t id) { return id == own; });
    }
}

bool Subscription::active() const {
    const auto table = table_.lock();
    return table && table->contains(id_);
}

EventDispatcher::~EventDispatcher() {
    removeAllListeners();
}

void EventDispatcher::removeAllListeners() {
    if (const auto table = table_) {
        table->removeIf([](std::uint64_t) { return true; });
    }
}

Subscription EventDispatcher::subscribe(const void* event, std::function<void(const void*)> handler) {
    if (!table_) {
        table_ = std::make_shared<ListenerTable>();
    }
    Subscription subscription;
    subscription.table_ = table_;
    subscription.event_ = event;
    subscription.id_ = table_->add(event, std::move(handler));
    return subscription;
}

void EventDispatcher::notify(const void* event, const void* payload) {
    // The local copy keeps the table alive if a handler destroys the dispatcher.
    if (const auto table = table_) {
        table->notify(event, payload);
    }
}

void Subscriptions::keep(Subscription subscription) {
    // Drops the entries of dispatchers that are gone, which would otherwise pile up.
    std::erase_if(subscriptions_, [](const Subscription& old) { return old.table_.expired(); });
    subscriptions_.push_back(std::move(subscription));
}

void Subscriptions::drop(const EventDispatcher& source, const void* event) {
    std::erase_if(subscriptions_, [&](const Subscription& subscription) {
        return subscription.event_ == event && subscription.table_.lock() == source.table_;
    });
}

} // namespace platform
