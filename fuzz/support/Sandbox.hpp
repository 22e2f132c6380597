#pragma once

#include "runtime/host/ScriptedRuntime.hpp"

namespace kestrin {

class NUBO;

/// A fresh runtime with a small stage and an empty store. Its content is the shipped libraries and examples.
class Sandbox : public ScriptedRuntime {
public:
    Sandbox();
    ~Sandbox();

    /// Puts a file into the content tree.
    static void write(const std::string& name, std::string_view bytes);

    /// Builds the root layout from the libraries of these blank-separated names, and gives its outermost component.
    NUBO* build(std::string_view layout, const std::string& libraries);
};

} // namespace kestrin
