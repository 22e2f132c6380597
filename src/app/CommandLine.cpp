/*
 * Turns the program's arguments into launch options, writing straight into the caller's structure.
 * Named options go through CLI11, and the remaining words are sorted by takeWord into launch
 * parameters or the single operand. Faults found on the way are thrown as CLI11 errors, which
 * parse turns into a message and an exit code.
 */
#include "app/CommandLine.hpp"

#include "runtime/core/Number.hpp"
#include "runtime/core/Strings.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/Installation.hpp"

#include <CLI/CLI.hpp>

namespace kestrin {

namespace {

WindowSize parseSize(const std::string& text) {
    const WindowSize size{toInt(parseNumber(pieceOf(text, "x", 0))), toInt(parseNumber(pieceOf(text, "x", 1)))};
    // The count of pieces is checked too, since "1x2x3" would otherwise pass as 1 by 2.
    if (split(text, "x").size() != 2 || !Bitmap::isSensibleSize(size.width, size.height))
        throw CLI::ValidationError("--size", '"' + text + "\" is not a size such as 1280x768");
    return size;
}

/// The empty path would put files at the root of the file system.
const CLI::Validator notEmpty(
    [](const std::string& text) { return text.empty() ? std::string("needs a folder, not the empty text") : ""; }, "");

} // namespace

struct CommandLine::Parser : CLI::App {
    using App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description, LaunchOptions& options)
    : options_(options), parser_(std::make_unique<Parser>(description, program)) {
    // Set before the options are added; --content then overwrites it if given.
    if (options.runtime.contentRoot.empty())
        options.runtime.contentRoot = sharedDataFolder("kestrin");

    parser_->set_version_flag("--version", program + " " KESTRIN_VERSION);
    addOption("--content", "DIR|URL", options.runtime.contentRoot, "The content tree: a folder or its web address");
    parser_->add_option("--store", options.runtime.storeFolder, "The folder of the saved game")
        ->type_name("DIR")
        ->check(notEmpty);

    // Holds a reference to the caller's options, which must therefore outlive the parser.
    const auto takeSize = [&options](const std::string& text) { options.size = parseSize(text); };
    parser_->add_option_function<std::string>("--size", takeSize, "The size of the window")->type_name("WxH");

    const auto takeWords = [this](const std::vector<std::string>& words) {
        for (const std::string& word : words)
            takeWord(word);
    };
    parser_->add_option_function<std::vector<std::string>>("parameters", takeWords, "Such as lang=FR, isDebugMode=true")
        ->type_name("name=value");
}

// Defined here, where Parser is a complete type, as the unique_ptr needs in order to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::addOption(const std::string& name, const std::string& typeName, std::string& value,
                            const std::string& help) {
    parser_->add_option(name, value, help)->type_name(typeName);
}

void CommandLine::addSeedOption() {
    parser_->add_option("--seed", options_.runtime.seed, "The seed of all randomness")->type_name("N");
}

void CommandLine::addOperand(std::string& value, const std::string& help) {
    // Only the address is kept, so the string must live until parsing is done. It must also start
    // empty, since takeWord reads a filled one as already given.
    operand_ = &value;
    parser_->footer(help);
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Help and version arrive as exceptions too, with code 0. Every other code becomes
        // EXIT_FAILURE.
        return parser_->exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

void CommandLine::takeWord(const std::string& word) {
    // Without "=", the position is npos, which is below nothing, so the word is no parameter.
    // "lang=FR" and "url=a/b" are parameters; "maps/a=b" and "=x" are not. A repeated name keeps
    // its last value.
    const std::size_t equals = word.find('=');
    // With a "/" before its "=", a word is a path.
    if (equals > 0 && equals < word.find('/'))
        options_.launchParams[word.substr(0, equals)] = word.substr(equals + 1);
    else if (operand_ && operand_->empty())
        *operand_ = word;
    else
        throw CLI::ValidationError('"' + word + "\" is not of the form name=value");
}

} // namespace kestrin
