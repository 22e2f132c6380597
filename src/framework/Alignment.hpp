#pragma once

namespace kestrin {

class NUBO;

/// Scales and places a component as its alignment string says: ANCHOR[:REF] x y width height.
void applyAlignment(NUBO& component);

} // namespace kestrin
