/*
 * Works out index steps in doubles, so an index of -1 or a fraction passes through unharmed.
 */
#include "ui/core/IndexStep.hpp"

#include "runtime/core/Number.hpp"

namespace kestrin {

std::optional<double> stepIndex(std::string_view action, double current, int count) {
    const double last = count - 1;
    if (action == "++" && current < last)
        return current + 1;
    if (action == "--" && current > 0)
        return current - 1;
    if (action == "+++")
        return current + 1 <= last ? current + 1 : 0;
    // Of 3 items, 0 leads to 2, and so does -1, no selection.
    if (action == "---")
        return current - 1 >= 0 ? current - 1 : last;
    return std::nullopt;
}

int slotNumber(double index) {
    return toInt(index) == index ? toInt(index) : -1;
}

} // namespace kestrin
