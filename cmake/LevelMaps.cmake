# Every levels/W_L.svg becomes content/map-W_L.map. The sources go along, for the generator of the debug mode.
file(GLOB level_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/levels/*_*.svg)

# The maps depend on what decides their content, and not on the program, which any change to the game links anew.
file(GLOB map_makers
    shared/libraries/Kestrin.svg
    src/game/map/BlitCache.cpp src/game/map/LevelSource.cpp src/game/map/MapFileWriter.cpp
    src/game/map/MapGenerator.cpp src/runtime/render/BoxBlur.cpp src/runtime/render/Effects.cpp)

foreach(source IN LISTS level_sources)
    cmake_path(GET source STEM level)
    set(map ${KESTRIN_CONTENT_DIR}/content/map-${level}.map)
    set(picture ${KESTRIN_CONTENT_DIR}/content/map-${level}.jpg)
    set(copy ${KESTRIN_CONTENT_DIR}/levels/${level}.svg)
    add_custom_command(
        OUTPUT ${map} ${picture} ${copy}
        COMMAND kestrin-mapgen --content ${PROJECT_SOURCE_DIR} ${source} ${map} --picture ${picture} --size 760x459
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        DEPENDS ${source} ${map_makers}
        COMMENT "Generating map ${level}")
    list(APPEND map_files ${map})
endforeach()
add_custom_target(maps ALL DEPENDS ${map_files})
