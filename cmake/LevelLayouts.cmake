# The layouts that list the levels are made from the levels' descriptions.
kestrin_layer(kestrin_layoutgen FOLDERS ${PROJECT_SOURCE_DIR}/tools/layoutgen USES ostrel_runtime)
target_include_directories(kestrin_layoutgen PUBLIC tools)
add_executable(kestrin-layoutgen tools/layoutgen/main.cpp)
target_link_libraries(kestrin-layoutgen PRIVATE kestrin_layoutgen)

file(GLOB_RECURSE level_descriptions CONFIGURE_DEPENDS levels/*.xml)
add_custom_command(
    OUTPUT ${KESTRIN_CONTENT_DIR}/content/levels/map.xml
    COMMAND kestrin-layoutgen ${PROJECT_SOURCE_DIR}/levels ${KESTRIN_CONTENT_DIR}/content/levels
    DEPENDS kestrin-layoutgen ${level_descriptions}
    COMMENT "Writing the levels' layouts")
add_custom_target(level_layouts DEPENDS ${KESTRIN_CONTENT_DIR}/content/levels/map.xml)
add_dependencies(content level_layouts)
