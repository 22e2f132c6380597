// What comes before the first "@@" is a style sheet, and the rest HTML. The length chooses the field's modes.

#include "runtime/core/Strings.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/text/StyleSheet.hpp"
#include "runtime/text/TextField.hpp"
#include "support/Harness.hpp"
#include "support/Sandbox.hpp"

namespace kestrin {

void fuzz(std::string_view input) {
    Sandbox sandbox;
    const auto styles = std::make_shared<StyleSheet>();
    styles->parse(pieceOf(input, "@@", 0));

    const auto field = sandbox.stage().addNew<TextField>();
    field->setStyleSheet(styles);
    field->setWordWrap(input.size() & 1);
    field->setCondenseWhite(input.size() & 2);
    field->setEditable(input.size() & 4);
    field->setAutoSize(input.size() & 8 ? AutoSize::Center : AutoSize::None);
    field->setHtmlText(pieceOf(input, "@@", 1));
    field->characterBounds(static_cast<int>(field->text().size() / 2));

    sandbox.click({10, 10});
    sandbox.press({20, 10});
    sandbox.release({60, 60});
    sandbox.screenshot();
    sandbox.type("é");
    for (const Key key : {Key::Down, Key::End, Key::Left, Key::Backspace})
        sandbox.key(key);
}

} // namespace kestrin
