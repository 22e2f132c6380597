#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kestrin {

class Clip;

/// The compiled classes that asset libraries may name in `data-class`.
class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    /// Whether the game can go on when a layout needs the class and no library makes it available.
    enum class Need { ToGoOn, Not };

    ClassRegistry() = delete;

    /// Adding a name again replaces its class.
    static void add(std::string name, Factory factory, Need need = Need::ToGoOn);

    template <class T>
    static void add(std::string name, Need need = Need::ToGoOn) {
        add(
            std::move(name), [] { return std::make_shared<T>(); }, need);
    }

    static bool has(std::string_view name);
    /// False for an unknown name.
    static bool isNeeded(std::string_view name);
    /// A bare instance, not yet dressed; null for an unknown name.
    static std::shared_ptr<Clip> create(std::string_view name);
};

} // namespace kestrin
