#include "framework/UiClasses.hpp"

#include "runtime/library/ClassRegistry.hpp"
#include "ui/core/NUBO_LOADER.hpp"

namespace kestrin {

void registerUiClasses() {
    ClassRegistry::add<NUBO>("NUBO");
    ClassRegistry::add<NUBO_LOADER>("NUBO_LOADER");
}

} // namespace kestrin
