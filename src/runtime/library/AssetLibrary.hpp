#pragma once

#include "runtime/core/Result.hpp"
#include "runtime/text/FontRegistry.hpp"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace kestrin {

class Clip;
struct Symbol;

/// The symbols and font faces of one SVG file, in the format of docs/libraries.md. Instances may outlive it.
class AssetLibrary {
public:
    /// Callable from any thread. The art is measured now, and drawn only when an instance needs it.
    static Result<std::shared_ptr<AssetLibrary>> parse(std::string_view svg);

    /// The ids that the editor offers, in the file's order.
    const std::vector<std::string>& listedIds() const { return listedIds_; }

    /// Whether `instantiate` would give something: there is such a symbol, and its class is registered.
    bool has(std::string_view id) const;
    /// Constructs the symbol's class, dresses it and calls its `onDressed`. Null unless the library has the id.
    std::shared_ptr<Clip> instantiate(std::string_view id) const;

    /// Null when no face has that id.
    const FontFace* fontFace(std::string_view id) const;

private:
    std::map<std::string, std::shared_ptr<const Symbol>, std::less<>> symbols_;
    std::map<std::string, FontFace, std::less<>> fontFaces_;
    std::vector<std::string> listedIds_;
};

/// The library's file: a path without an extension gets ".svg".
std::string withExtension(std::string address);

/// Fetches and parses a library in the background, from `withExtension` of the address.
void loadAssetLibrary(std::string_view address, std::function<void(Result<std::shared_ptr<AssetLibrary>>)> done);

} // namespace kestrin
