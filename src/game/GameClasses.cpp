/*
 * Ties each component class to the text by which it is looked up.
 */
#include "game/GameClasses.hpp"

#include "game/Kestrin.hpp"
#include "game/LevelSlider.hpp"
#include "game/MapDetails.hpp"
#include "game/MapRoom.hpp"
#include "game/Music.hpp"
#include "game/Stats.hpp"
#include "runtime/library/ClassRegistry.hpp"
#include "units/Bomber.hpp"
#include "units/Boom.hpp"
#include "units/Chopper.hpp"
#include "units/Civilian.hpp"
#include "units/FireHydrant.hpp"
#include "units/Helicopter.hpp"
#include "units/Hoser.hpp"

namespace kestrin {

void registerGameClasses() {
    // The text is matched at run time, so the compiler does not notice when it differs from what a
    // library asks for. Renaming a class therefore leaves its text as it is, unless the libraries
    // change with it.
    ClassRegistry::add<Kestrin>("Kestrin");
    ClassRegistry::add<LevelSlider>("LevelSlider");
    ClassRegistry::add<MapDetails>("MapDetails");
    ClassRegistry::add<MapRoom>("MapRoom");
    ClassRegistry::add<Music>("Music");
    ClassRegistry::add<Stats>("Stats");

    ClassRegistry::add<Bomber>("Bomber");
    ClassRegistry::add<Boom>("Boom");
    ClassRegistry::add<Chopper>("Chopper");
    ClassRegistry::add<Civilian>("Civilian");
    ClassRegistry::add<FireHydrant>("FireHydrant");
    ClassRegistry::add<Helicopter>("Helicopter");
    ClassRegistry::add<Hoser>("Hoser");
}

} // namespace kestrin
