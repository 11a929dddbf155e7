#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

/// Gives a manager its `instance()` accessor. It owns nothing: whoever constructs the manager owns it, and
/// the accessor works from that construction until the destruction.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& instance() {
        if (!current_) {
            throw std::logic_error(std::string("There is no instance of ") + typeid(T).name());
        }
        return static_cast<T&>(*current_);
    }

    static bool exists() { return current_ != nullptr; }

protected:
    Singleton() {
        if (current_) {
            throw std::logic_error(
                "This is a singleton, use instance, do not call the constructor directly.");
        }
        current_ = this;
    }

    ~Singleton() { current_ = nullptr; }

private:
    static inline Singleton* current_ = nullptr;
};

} // namespace platform
