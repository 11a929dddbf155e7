#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

/// An event id: its name, and the type of its one payload if it has any. Declare each once, as a constant.
template <typename... Payload>
struct Event {
    static_assert(sizeof...(Payload) <= 1, "an event carries at most one value");

    constexpr explicit Event(std::string_view eventName) : name(eventName) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    std::string_view name;
};

class ListenerTable;

/// Keeps one listener subscribed for as long as it lives. It may outlive the dispatcher.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { cancel(); }

    void cancel();
    bool active() const;

private:
    friend class EventDispatcher;
    friend class Subscriptions;

    std::weak_ptr<ListenerTable> table_;
    const void* event_ = nullptr;
    std::uint64_t id_ = 0;
};

/// Sends events to its listeners, at once and in the order in which they subscribed.
///
/// A listener removed during a dispatch is not called, and one added waits for the next. A listener may
/// destroy the dispatcher. Once warm, subscribing a lambda of up to two pointers allocates nothing.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// `handler` takes the payload, or nothing if it has no use for it.
    template <typename... Payload, typename Handler>
    Subscription on(const Event<Payload...>& event, Handler handler) {
        return subscribe(&event, [handler]([[maybe_unused]] const void* payload) mutable {
            if constexpr (std::is_invocable_v<Handler&, Payload...>) {
                handler(*static_cast<std::remove_reference_t<Payload>*>(const_cast<void*>(payload))...);
            } else {
                handler();
            }
        });
    }

    template <typename... Payload>
    void dispatch(const Event<Payload...>& event, std::type_identity_t<Payload>... payload) {
        const void* address = nullptr;
        ((address = std::addressof(payload)), ...);
        notify(&event, address);
    }

    void removeAllListeners();

private:
    friend class Subscriptions;

    Subscription subscribe(const void* event, std::function<void(const void*)> handler);
    void notify(const void* event, const void* payload);

    std::shared_ptr<ListenerTable> table_;
};

/// The subscriptions of one owner, which end together with it.
class Subscriptions {
public:
    template <typename... Payload, typename Handler>
    void add(EventDispatcher& source, const Event<Payload...>& event, Handler handler) {
        keep(source.on(event, std::move(handler)));
    }

    /// Ends every subscription to `event` of `source`.
    template <typename... Payload>
    void remove(const EventDispatcher& source, const Event<Payload...>& event) {
        drop(source, &event);
    }

    void clear() { subscriptions_.clear(); }

private:
    void keep(Subscription subscription);
    void drop(const EventDispatcher& source, const void* event);

    std::vector<Subscription> subscriptions_;
};

} // namespace platform
