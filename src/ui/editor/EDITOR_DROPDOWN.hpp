#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

/// A drop-down list: child 0 is the header, the others are the items. A choice goes into the global data under the
/// list's `name`, and "UPDATE" to the signal of that name.
class EDITOR_DROPDOWN : public NUBO {
public:
    EDITOR_DROPDOWN();

    double _defaultIndex = -1;
    double _spacing = 0;
    /// The window's height, in heights of the first item.
    double _maxScroll = 5;
    double _maskWidth = 0;
    std::string _maskName = "square";

    bool isOpen() const { return list_->parent() != nullptr; }

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void refreshNubo(bool self = true, int index = 0) override;

private:
    void setUp();
    void makeWindow();
    void stackItems();
    void open();
    void close();
    void choose(double position);
    void replaceContainer(const NUBO& item);
    void scroll();

    void onHeaderClick(MouseEvent& event);
    void onItemClick(MouseEvent& event);
    void onStageClick(MouseEvent& event);

    /// The items, without the gaps that debug-only elements leave.
    std::vector<NUBO*> items() const;

    /// Holds the window and the items, and is on the display while the list is open.
    const std::shared_ptr<Clip> list_ = std::make_shared<Clip>();
    const std::shared_ptr<Clip> itemsHolder_ = list_->addNew<Clip>();
    /// Null while the drop-down is inert.
    std::shared_ptr<Clip> window_;
    std::shared_ptr<NUBO> container_;
};

} // namespace kestrin
