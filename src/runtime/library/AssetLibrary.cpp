#include "runtime/library/AssetLibrary.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/io/Fetcher.hpp"
#include "runtime/library/SvgSheet.hpp"
#include "runtime/library/SymbolReader.hpp"

namespace kestrin {

namespace {

FontFace readFontFace(const XmlElement& element) {
    FontFace face{.families = element.attribute("data-font"), .italic = element.attribute("data-style") == "italic"};
    if (const int weight = toInt(parseNumber(element.attribute("data-weight"))); weight > 0)
        face.weight = weight;
    return face;
}

} // namespace

Result<std::shared_ptr<AssetLibrary>> AssetLibrary::parse(std::string_view svg) {
    const auto sheet = SvgSheet::parse(svg);
    if (!sheet)
        return sheet.failure();

    auto library = std::make_shared<AssetLibrary>();
    SymbolReader reader(*sheet);
    for (const auto* element : (*sheet)->symbols()) {
        const auto& id = element->attribute("id");
        if (element->hasAttribute("data-font")) {
            library->fontFaces_.emplace(id, readFontFace(*element));
            continue;
        }
        const auto symbol = reader.read(*element);
        if (!symbol)
            return Failure{"symbol " + id + ": " + symbol.reason()};
        library->symbols_.emplace(id, *symbol);
        if (element->attribute("data-listed") != "false")
            library->listedIds_.push_back(id);
    }
    return library;
}

bool AssetLibrary::has(std::string_view id) const {
    const auto found = symbols_.find(id);
    return found != symbols_.end() && found->second->isAvailable();
}

std::shared_ptr<Clip> AssetLibrary::instantiate(std::string_view id) const {
    return has(id) ? symbols_.find(id)->second->instantiate() : nullptr;
}

const FontFace* AssetLibrary::fontFace(std::string_view id) const {
    const auto found = fontFaces_.find(id);
    return found == fontFaces_.end() ? nullptr : &found->second;
}

std::string withExtension(std::string address) {
    const auto pathEnd = std::min(address.find_first_of("?#"), address.size());
    const auto path = std::string_view(address).substr(0, pathEnd);
    const auto last = path.find_last_of("./");
    if (last == std::string_view::npos || path[last] == '/')
        address.insert(pathEnd, ".svg");
    return address;
}

void loadAssetLibrary(std::string_view address, std::function<void(Result<std::shared_ptr<AssetLibrary>>)> done) {
    Fetcher::current().fetchDecoded<std::shared_ptr<AssetLibrary>>(withExtension(std::string(address)),
                                                                   AssetLibrary::parse, std::move(done));
}

} // namespace kestrin
