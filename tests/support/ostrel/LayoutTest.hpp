#pragma once

#include "framework/ostrel.hpp"
#include "support/runtime/HeadlessTest.hpp"
#include "ui/core/NUBO.hpp"

namespace kestrin {

/// A framework that is ready to build layouts, without the start-up chain. The content root is a temporary folder that
/// begins with the shipped libraries; classes are made from them as in the game.
class LayoutTest : public HeadlessTest {
protected:
    LayoutTest();
    ~LayoutTest() override;

    /// Loads shipped libraries by their bare names, in place of the default "ui_core ui_google".
    void useLibraries(const std::string& names);

    /// Has a new root loader load and build the text as the root layout; returns its outermost component.
    NUBO& build(const std::string& layout);
    NUBO& root() const;

    /// The first component on the stage with that `nameID`; throws when there is none of that class.
    template <class T = NUBO>
    T& node(std::string_view nameID) const {
        return dynamic_cast<T&>(existingNode(nameID));
    }
    NUBO* findNode(std::string_view nameID) const;

    /// Sends an event string from the outermost component.
    void send(const std::string& eventString);
    /// From now on, `heard` gains "signal:action:info" for each command on these blank-separated signals.
    void listen(const std::string& signals);

    std::vector<std::string> heard;

private:
    NUBO& existingNode(std::string_view nameID) const;
};

} // namespace kestrin
