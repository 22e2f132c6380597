#include "ui/core/NUBO.hpp"

#include "loaders/LoaderXML.hpp"
#include "runtime/core/Report.hpp"
#include "runtime/io/XmlElement.hpp"
#include "ui/core/NUBO_LOADER.hpp"

#include <algorithm>

namespace kestrin {

namespace {

/// An element that a template has filled. It outlives the component that asked, and so reveals a circle.
struct FilledElement {
    std::weak_ptr<XmlElement> element;
    std::string templateURL;
};

std::vector<FilledElement> filledElements;

bool standsInsideItsTemplate(const NUBO& component) {
    std::erase_if(filledElements, [](const FilledElement& filled) { return filled.element.expired(); });
    for (const NUBO* node = &component; node; node = node->parentNubo()) {
        const auto isCircle = [&](const FilledElement& filled) {
            return filled.templateURL == component.templateURL && filled.element.lock() == node->xml;
        };
        if (std::ranges::any_of(filledElements, isCircle))
            return true;
    }
    return false;
}

} // namespace

void NUBO::loadTemplate() {
    if (templateURL.empty() || !xml || !xml->children().empty())
        return;
    if (standsInsideItsTemplate(*this)) {
        report(templateURL + ": the template includes itself");
        return;
    }
    templateLoader = std::make_unique<LoaderXML>(
        templateURL, whileAlive([this](bool success, const std::string& text) { templateLoaded(success, text); }));
}

void NUBO::templateLoaded(bool success, const std::string& text) {
    // The element stays as it was built, and the file is named as any other that cannot be had.
    if (!success)
        report(templateLoader ? templateLoader->failureReason() : templateURL + ": not found");
    NUBO* owner = parentNubo();
    if (!success || !owner || !xml)
        return;
    const auto element = XmlElement::parse(text);
    if (!element) {
        report(templateURL + ": " + element.reason());
        return;
    }
    // In place, so that it works for the outermost element of a file too, which has no parent element.
    *xml = **element;
    filledElements.push_back({xml, templateURL});
    if (dynamic_cast<NUBO_LOADER*>(owner))
        refreshNubo();
    else
        owner->refreshNubo();
}

} // namespace kestrin
