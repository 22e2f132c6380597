# The content tree stands beside the programs as it does after installing: bin/../share/kestrin.
set(KESTRIN_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/kestrin)

file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} content/* shared/*)
foreach(file IN LISTS content_sources)
    add_custom_command(
        OUTPUT ${KESTRIN_CONTENT_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${file} ${KESTRIN_CONTENT_DIR}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/${file}
        COMMENT "Copying ${file}")
    list(APPEND content_files ${KESTRIN_CONTENT_DIR}/${file})
endforeach()
add_custom_target(content ALL DEPENDS ${content_files})

install(DIRECTORY ${KESTRIN_CONTENT_DIR} DESTINATION share)
