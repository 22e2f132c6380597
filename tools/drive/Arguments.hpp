#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrin {

/// Why a command of a script has failed.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What is left of a script's line. Taking something that is not there throws a ScriptError.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return rest_.empty(); }
    bool startsWithNumber() const;

    std::string word();
    /// Always finite.
    double number();
    /// From the end of the line.
    double lastNumber();
    /// All that is left, blanks included.
    std::string rest();
    void expectEnd() const;

private:
    std::string_view rest_;
};

} // namespace kestrin
