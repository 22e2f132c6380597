// Expands the patterns with the level descriptions into layout files. docs/levels.md describes both.

#include "layoutgen/LevelCatalogue.hpp"
#include "layoutgen/Pattern.hpp"
#include "runtime/io/Files.hpp"

#include <filesystem>
#include <functional>
#include <iostream>

using namespace kestrin;
namespace fs = std::filesystem;

namespace {

template <class T>
T valueOf(Result<T> result) {
    // Lets calls that return a Result be nested: a failure becomes an exception with its reason.
    if (!result)
        throw std::runtime_error(result.reason());
    return std::move(*result);
}

void forEachXmlFile(const fs::path& folder, const std::function<void(const std::string&, const XmlElement&)>& use) {
    for (const fs::path& path : fs::directory_iterator(folder)) {
        if (path.extension() != ".xml")
            continue;
        try {
            use(path.stem(), *valueOf(XmlElement::parse(valueOf(readFile(path)))));
        } catch (const std::runtime_error& error) {
            // The path is added here, so add() and expandPattern() need not know which file they
            // work on.
            throw std::runtime_error(path.string() + ": " + error.what());
        }
    }
}

void generate(const fs::path& levels, const fs::path& output) {
    LevelCatalogue catalogue;
    forEachXmlFile(levels, std::bind_front(&LevelCatalogue::add, &catalogue));
    // Taken only after the whole folder is read, because the files come in no fixed order.
    const Scope game = catalogue.game();

    forEachXmlFile(levels / "patterns", [&](const std::string& name, const XmlElement& pattern) {
        const auto write = [&](const std::string& suffix, const Scope& scope) {
            valueOf(writeFileAtomically(output / (name + suffix + ".xml"), expandPattern(pattern, scope)));
        };
        // A file has one outermost element, so repeating that one repeats the file.
        if (const std::string* list = pattern.findAttribute("EACH")) {
            // The item is the outermost scope here, so the pattern sees none of the game's other
            // names; a level therefore relies on the world's values and texts that game() copied
            // into it. For a pattern called "a", three items give a0.xml, a1.xml and a2.xml.
            for (int i = 0; const Scope& item : game.lists.at(*list))
                write(std::to_string(i++), item);
        } else {
            write("", game);
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: kestrin-layoutgen LEVELS-FOLDER OUTPUT-FOLDER\n";
        return 2;
    }
    // Files written before a failure stay in the output folder.
    try {
        generate(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
