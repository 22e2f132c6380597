#include "framework/UiClasses.hpp"

#include "runtime/library/ClassRegistry.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "ui/flv/FLV_PLAYER.hpp"

namespace kestrin {

void registerUiClasses() {
    ClassRegistry::add<FLV_PLAYER>("FLV_PLAYER");
    ClassRegistry::add<NUBO>("NUBO");
    ClassRegistry::add<NUBO_LOADER>("NUBO_LOADER");
}

} // namespace kestrin
