#pragma once

#include "ui/core/NUBO.hpp"

namespace kestrin {

/// Takes any action as a language code, and rebuilds the whole tree in that language.
class LANGUAGE : public NUBO {
public:
    void initNubo() override;
    void handlerNubo(DispatchMessage& message) override;
};

} // namespace kestrin
