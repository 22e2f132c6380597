#pragma once

namespace kestrin {

class Container;
class DisplayObject;

/// The visible tab stop below `root` that follows `current`, or precedes it, round and round. Null when there is none.
DisplayObject* nextTabStop(Container& root, const DisplayObject* current, bool backwards);

} // namespace kestrin
