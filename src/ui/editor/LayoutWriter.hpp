#pragma once

#include <memory>
#include <string>

namespace kestrin {

class NUBO;
class XmlElement;

/// The text of a layout file: a line for each attribute, tab indents, CR LF, and no attribute that is at its default.
/// `loader` is the component that loads the file, if any; its element can set things on the outermost one.
std::string BUILD_ostrel_file(const std::shared_ptr<XmlElement>& root, NUBO* loader = nullptr);

} // namespace kestrin
