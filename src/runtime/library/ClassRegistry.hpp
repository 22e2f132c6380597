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

    ClassRegistry() = delete;

    /// Adding a name again replaces its class.
    static void add(std::string name, Factory factory);

    template <class T>
    static void add(std::string name) {
        add(std::move(name), [] { return std::make_shared<T>(); });
    }

    static bool has(std::string_view name);
    /// A bare instance, not yet dressed; null for an unknown name.
    static std::shared_ptr<Clip> create(std::string_view name);
};

} // namespace kestrin
