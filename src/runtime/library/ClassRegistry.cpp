#include "runtime/library/ClassRegistry.hpp"

#include <map>

namespace kestrin {

namespace {

auto& factories() {
    static std::map<std::string, ClassRegistry::Factory, std::less<>> byName;
    return byName;
}

} // namespace

void ClassRegistry::add(std::string name, Factory factory) {
    factories()[std::move(name)] = std::move(factory);
}

bool ClassRegistry::has(std::string_view name) {
    return factories().contains(name);
}

std::shared_ptr<Clip> ClassRegistry::create(std::string_view name) {
    const auto found = factories().find(name);
    return found == factories().end() ? nullptr : found->second();
}

} // namespace kestrin
