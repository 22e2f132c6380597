#pragma once

#include "runtime/display/Container.hpp"

#include <functional>
#include <string>
#include <vector>

namespace kestrin {

class Shape;
class TextField;

/// A way out of a notice: the button's word, its name in the display tree, and what it does. Unless it keeps the
/// notice, the notice is gone before the action runs.
struct NoticeChoice {
    std::string word;
    std::string name;
    std::function<void()> act;
    bool keepsNotice = false;
};

/// Tells the player, over the whole stage, what went wrong and offers the ways on. It takes every click meant for what
/// lies below, which is either missing a part or waiting for the player's answer.
class FaultNotice : public Container {
public:
    FaultNotice(std::string heading, std::vector<NoticeChoice> choices);

    /// A part of the game cannot be shown: "The game cannot go on.", with a Quit button. The game under it holds
    /// still until the player quits.
    static void show(const std::string& line);

    /// Adds the line to the notice with that heading on the stage, or puts a new one with those choices above the
    /// component tree and the notices already there (and so below the layout editor).
    static std::shared_ptr<FaultNotice> show(const std::string& heading, const std::string& line,
                                             std::vector<NoticeChoice> choices);

    const std::string& heading() const { return heading_; }
    const std::vector<std::string>& lines() const { return lines_; }

    /// Takes the notice off the stage.
    void close();

private:
    void addLine(const std::string& line);
    void place();
    std::shared_ptr<Container> makeButton(const NoticeChoice& choice);

    std::string heading_;
    std::vector<NoticeChoice> choices_;
    std::shared_ptr<Shape> shade_;
    std::shared_ptr<Container> panel_;
    std::shared_ptr<Shape> box_;
    std::shared_ptr<TextField> text_;
    std::vector<std::shared_ptr<Container>> buttons_;
    std::vector<std::string> lines_;
};

} // namespace kestrin
