#pragma once

#include "framework/ostrel.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/host/Host.hpp"

namespace kestrin {

struct LaunchOptions {
    RuntimeOptions runtime;
    WindowSize size;
    TextMap launchParams;
};

/// The command line that the game and its tools share: --content, --store, --size, name=value, --help and --version.
class CommandLine {
public:
    /// `options` holds the defaults, and after `parse` what was given. Without a content root, it is the one that was
    /// built or installed with the program.
    CommandLine(const std::string& program, const std::string& description, LaunchOptions& options);
    ~CommandLine();

    void addOption(const std::string& name, const std::string& typeName, std::string& value, const std::string& help);
    void addSeedOption();
    /// Allows one word that is no name=value.
    void addOperand(std::string& value, const std::string& help);

    /// Nothing when the program should go on. Otherwise help, the version or a fault has been printed, and this is
    /// the exit code.
    std::optional<int> parse(int argc, const char* const* argv);

private:
    struct Parser;

    void takeWord(const std::string& word);

    LaunchOptions& options_;
    std::string* operand_ = nullptr;
    std::unique_ptr<Parser> parser_;
};

} // namespace kestrin
