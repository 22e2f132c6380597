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

# The tree names its source, so that the editor proposes to save a changed file over the original that this copies.
# An installed tree is no copy that a build replaces, and goes without it. Nor is any other copy of this tree, which
# carries the note along: the second line names the tree that the note is true of.
set(source_note ${KESTRIN_CONTENT_DIR}/source-tree.txt)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/source-tree.txt CONTENT "${PROJECT_SOURCE_DIR}\n${KESTRIN_CONTENT_DIR}\n")
add_custom_command(
    OUTPUT ${source_note}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/source-tree.txt ${source_note}
    DEPENDS ${PROJECT_BINARY_DIR}/source-tree.txt)
add_custom_target(content ALL DEPENDS ${content_files} ${source_note})

install(DIRECTORY ${KESTRIN_CONTENT_DIR} DESTINATION share PATTERN source-tree.txt EXCLUDE)
