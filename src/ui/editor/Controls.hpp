#pragma once

#include "ui/core/TABLET.hpp"
#include "ui/core/TEXT.hpp"
#include "ui/core/TEXT_INPUT.hpp"
#include "utils/Library.hpp"

namespace kestrin {

/// The small pieces that the overlay and the panel are put together from.
namespace controls {

/// A component as the libraries dress it, or bare when they do not offer it.
template <class T = NUBO>
std::shared_ptr<T> make(std::string_view libraryID, std::string name = {}) {
    auto component = Library::getAsset<T>(libraryID);
    if (!component)
        component = std::make_shared<T>();
    component->name = std::move(name);
    return component;
}

/// Gives `member` the next slot of a component that is built by hand, and puts it on top.
void append(NUBO& holder, const std::shared_ptr<NUBO>& member);

/// Not started, like the two below, so that the caller can set more parameters.
std::shared_ptr<TEXT> text(std::string cssTag, std::string content, Point position);
/// One line that grows with its text. `nameID` is the key of its global data, and must be its own.
std::shared_ptr<TEXT_INPUT> input(std::string name, std::string nameID, std::string cssTag, std::string content,
                                  Point position);
std::shared_ptr<TABLET> tablet(std::string name, std::string color, double corner = 10);

/// Starts `content`, and then the tablet around it.
std::shared_ptr<TABLET> around(std::shared_ptr<TABLET> tablet, const std::shared_ptr<NUBO>& content);
/// The shaded box around a node's name.
std::shared_ptr<TABLET> nameBox(const std::shared_ptr<NUBO>& content);

std::shared_ptr<TABLET> tab(std::string name, const std::string& label);
void relabelTab(TABLET& tab, const std::string& label);
/// Centres a tab on `centreX`, with its foot behind a box whose top is at 0.
void placeTab(TABLET& tab, double centreX);

/// A connector that turns red under the pointer, since a click on it deletes a node.
std::shared_ptr<Clip> line(std::string name);
void drawLine(Clip& line, double thickness, Point from, Point to);

/// Does nothing without an object, as when a library's art lacks a part.
void tint(DisplayObject* object, std::string_view color);

/// Gives an object the hand cursor, and has its clicks call `handler` for as long as `receiver` lives.
template <class Receiver, class Handler>
void onClick(DisplayObject& button, Receiver* receiver, Handler handler) {
    button.buttonMode = true;
    button.on(Mouse::Click).connect(receiver, std::move(handler));
}

} // namespace controls

} // namespace kestrin
