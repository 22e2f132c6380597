#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

/// Shows one of its child elements at a time, building each when it is first shown.
class PAGES : public NUBO {
public:
    PAGES();

    std::string _addPageEvent;
    std::string _removePageEvent;
    std::string _initID = "-1";
    bool _isAutoDispose = false;
    bool _preloadAllPages = false;
    double _transitionDelay = 0;

    /// The page shown last and the one before. Either may name no page, or be no number at all.
    double currentID = -2;
    double previousID = -2;
    /// Called with every page that is shown.
    std::function<void(NUBO&)> onCompleteFunction;

    /// Shows a page at once: without the remove event, and leaving the global data alone.
    void buildPage(double index);

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
    void dispose() override;

private:
    /// As a text, since "02" is a switch where "2" is none.
    std::optional<std::string> targetOf(const std::string& command, NUBO* sender) const;
    std::optional<std::string> indexOfPage(std::string_view pageName) const;
    void switchTo(double index, double delay);
    void cancelPendingSwitch() const;
    void leavePage(double index);
    std::shared_ptr<NUBO> enterPage(double index);
    void logCall(std::string_view operation) const;

    /// Counts the calls of buildPage. Its address is the pending switch's key, which no tween of ours can kill.
    int switchCount_ = 0;
};

} // namespace kestrin
