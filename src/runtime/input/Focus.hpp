#pragma once

#include "runtime/core/Trackable.hpp"

namespace kestrin {

class DisplayObject;

/// Which object gets the keys. It loses them when it leaves the stage.
class Focus : public Trackable {
public:
    /// May be null.
    DisplayObject* holder() const { return holder_.lock().get(); }
    void moveTo(DisplayObject* object, bool byTabKey);

private:
    void clear() { moveTo(nullptr, false); }

    std::weak_ptr<DisplayObject> holder_;
};

} // namespace kestrin
