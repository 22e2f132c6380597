#pragma once

namespace kestrin {

/// For a target that lays itself out at a size rather than being stretched to it. The tween properties "setSize" and
/// "setActualSize" call these; on any other target they set the width and the height.
class Sizable {
public:
    virtual ~Sizable() = default;

    virtual void setSize(double width, double height) = 0;
    /// Resizes without making that the size which the object asks for.
    virtual void setActualSize(double width, double height) { setSize(width, height); }
};

} // namespace kestrin
