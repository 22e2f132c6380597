#pragma once

#include "ui/core/TEXT.hpp"

namespace kestrin {

/// A text that comes from its own entry of the global data, or from a template filled from the global data.
class TEXT_DYNAMIC : public TEXT {
public:
    TEXT_DYNAMIC();

    std::string _contentDynamic;

    void updateContent(std::string content) override;

    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;

private:
    std::string computeContent() const;
};

} // namespace kestrin
