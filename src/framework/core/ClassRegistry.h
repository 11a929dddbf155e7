#pragma once

#include "platform/core/Singleton.h"

#include <any>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>

namespace framework {

/// Makes the classes that data files name, such as "app::MainMenuWindow".
///
/// A class is asked for with the base and the constructor arguments under which it was added. Any other
/// request throws a DataError that names it.
class ClassRegistry : public platform::Singleton<ClassRegistry> {
public:
    template <typename Base, typename Class, typename... Arguments>
    void add(std::string_view name) {
        const Constructor<Base, Arguments...> construct = [](Arguments... arguments) {
            return std::unique_ptr<Base>(std::make_unique<Class>(arguments...));
        };
        entries_[std::string(name)] = construct;
    }

    /// For a class that is reached through its `instance()`.
    template <typename Base, typename Class>
    void addSingleton(std::string_view name) {
        const Accessor<Base> access = []() -> Base& { return Class::instance(); };
        entries_[std::string(name)] = access;
    }

    bool contains(std::string_view name) const { return entries_.contains(name); }

    template <typename Base, typename... Arguments>
    std::unique_ptr<Base> create(std::string_view name, std::type_identity_t<Arguments>... arguments) const {
        return entry<Constructor<Base, Arguments...>>(name)(arguments...);
    }

    template <typename Base>
    Base& singleton(std::string_view name) const {
        return entry<Accessor<Base>>(name)();
    }

private:
    template <typename Base, typename... Arguments>
    using Constructor = std::unique_ptr<Base> (*)(Arguments...);
    template <typename Base>
    using Accessor = Base& (*)();

    template <typename Function>
    Function entry(std::string_view name) const {
        return std::any_cast<Function>(find(name, typeid(Function)));
    }

    const std::any& find(std::string_view name, const std::type_info& kind) const;

    std::map<std::string, std::any, std::less<>> entries_;
};

} // namespace framework
