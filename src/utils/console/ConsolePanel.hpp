#pragma once

#include "utils/console/Scroller.hpp"

#include <string>

namespace kestrin {

/// Works the console's piece of art: fits it to its size, slides it in and out, and shows the lines.
class ConsolePanel : public Trackable {
public:
    /// Null when the clip lacks one of the named parts.
    static std::unique_ptr<ConsolePanel> dress(std::shared_ptr<Clip> clip, double width, double height);

    struct Parts;
    ConsolePanel(std::shared_ptr<Clip> clip, const Parts& parts, double width, double height);

    void addLine(std::string html);
    bool isEmpty() const;
    double textWidth() const;
    void scrollTo(double position);

private:
    void CLICK_Debugger();

    std::shared_ptr<Clip> clip_;
    std::shared_ptr<LogView> text_;
    Scroller scroller_;
    double closedX_;
    bool isOpen_ = false;
};

} // namespace kestrin
