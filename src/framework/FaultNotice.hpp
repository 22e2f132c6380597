#pragma once

#include "runtime/display/Container.hpp"

#include <string>
#include <vector>

namespace kestrin {

class Shape;
class TextField;

/// Tells the player, over the whole stage, that a part of the game cannot be shown, and offers the way out: a Quit
/// button. It takes every click meant for what lies below, since that part is missing from it.
class FaultNotice : public Container {
public:
    FaultNotice();

    /// Adds the line to the notice on the stage, or puts a new one just above the component tree (and so below the
    /// layout editor).
    static void show(const std::string& line);

    const std::vector<std::string>& lines() const { return lines_; }

private:
    void addLine(const std::string& line);
    void place();
    void QUIT_button();

    std::shared_ptr<Shape> shade_;
    std::shared_ptr<Container> panel_;
    std::shared_ptr<Shape> box_;
    std::shared_ptr<TextField> text_;
    std::shared_ptr<Container> quit_;
    std::vector<std::string> lines_;
};

} // namespace kestrin
