#pragma once

namespace kestrin {

/// Registers the layout editor and its widgets by name, so that the editor's library can offer them.
void registerEditorClasses();

} // namespace kestrin
