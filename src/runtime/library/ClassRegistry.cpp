#include "runtime/library/ClassRegistry.hpp"

#include <map>

namespace kestrin {

namespace {

struct Entry {
    ClassRegistry::Factory factory;
    ClassRegistry::Need need;
};

auto& factories() {
    static std::map<std::string, Entry, std::less<>> byName;
    return byName;
}

} // namespace

void ClassRegistry::add(std::string name, Factory factory, Need need) {
    factories()[std::move(name)] = {std::move(factory), need};
}

bool ClassRegistry::has(std::string_view name) {
    return factories().contains(name);
}

std::shared_ptr<Clip> ClassRegistry::create(std::string_view name) {
    const auto found = factories().find(name);
    return found == factories().end() ? nullptr : found->second.factory();
}

bool ClassRegistry::isNeeded(std::string_view name) {
    const auto found = factories().find(name);
    return found != factories().end() && found->second.need == Need::ToGoOn;
}

} // namespace kestrin
