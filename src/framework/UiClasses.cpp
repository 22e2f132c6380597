/*
 * Enters the framework's component classes in ClassRegistry, each under a string of its own. When
 * a library could not be read, the layout builder asks the registry about an element's libraryID,
 * so a class left out here would be replaced by a plain component without a report or a notice.
 */
#include "framework/UiClasses.hpp"

#include "runtime/library/ClassRegistry.hpp"
#include "ui/core/IMAGE.hpp"
#include "ui/core/LANGUAGE.hpp"
#include "ui/core/LAYOUT_HORIZONTAL.hpp"
#include "ui/core/LAYOUT_LANDSCAPE.hpp"
#include "ui/core/LAYOUT_VERTICAL.hpp"
#include "ui/core/MENU_GRID.hpp"
#include "ui/core/MENU_HORIZONTAL.hpp"
#include "ui/core/MENU_VERTICAL.hpp"
#include "ui/core/NUBO_LOADER.hpp"
#include "ui/core/PAGES.hpp"
#include "ui/core/TABLET.hpp"
#include "ui/core/TEXT.hpp"
#include "ui/core/TEXT_DYNAMIC.hpp"
#include "ui/core/TEXT_INPUT.hpp"
#include "ui/flv/FLV_PLAYER.hpp"
#include "ui/google/GOOGLE_ANALYTICS.hpp"

namespace kestrin {

void registerUiClasses() {
    // The string is what a libraryID is compared with, not the C++ type, so renaming a class must
    // leave its string as layouts and libraries write it.
    ClassRegistry::add<FLV_PLAYER>("FLV_PLAYER");
    ClassRegistry::add<NUBO>("NUBO");
    ClassRegistry::add<NUBO_LOADER>("NUBO_LOADER");
    ClassRegistry::add<IMAGE>("IMAGE");
    ClassRegistry::add<LANGUAGE>("LANGUAGE");
    ClassRegistry::add<LAYOUT_HORIZONTAL>("LAYOUT_HORIZONTAL");
    ClassRegistry::add<LAYOUT_LANDSCAPE>("LAYOUT_LANDSCAPE");
    ClassRegistry::add<LAYOUT_VERTICAL>("LAYOUT_VERTICAL");
    ClassRegistry::add<MENU_GRID>("MENU_GRID");
    ClassRegistry::add<MENU_HORIZONTAL>("MENU_HORIZONTAL");
    ClassRegistry::add<MENU_VERTICAL>("MENU_VERTICAL");
    ClassRegistry::add<PAGES>("PAGES");
    ClassRegistry::add<TABLET>("TABLET");
    ClassRegistry::add<TEXT>("TEXT");
    ClassRegistry::add<TEXT_DYNAMIC>("TEXT_DYNAMIC");
    ClassRegistry::add<TEXT_INPUT>("TEXT_INPUT");
    // Without it the game only reports nothing, which is what it does as shipped.
    ClassRegistry::add<GOOGLE_ANALYTICS>("GOOGLE_ANALYTICS", ClassRegistry::Need::Not);
}

} // namespace kestrin
