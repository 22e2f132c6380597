/*
 * Enters the editor and its two widgets in the class registry, each under the name of its own
 * class.
 */
#include "ui/editor/EditorClasses.hpp"

#include "runtime/library/ClassRegistry.hpp"
#include "ui/editor/EDITOR_ACCORDION.hpp"
#include "ui/editor/EDITOR_DROPDOWN.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"

namespace kestrin {

void registerEditorClasses() {
    ClassRegistry::add<EDITOR_ACCORDION>("EDITOR_ACCORDION");
    ClassRegistry::add<EDITOR_DROPDOWN>("EDITOR_DROPDOWN");
    ClassRegistry::add<OSTREL_EDITOR>("OSTREL_EDITOR");
}

} // namespace kestrin
