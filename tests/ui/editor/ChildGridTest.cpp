/*
 * Builds the editor's grid of child cells from a piece of markup and checks it by the text in the
 * cells. rowsFor() yields one string per row with the labels joined by spaces, so a test can
 * compare either the row lengths or the labels themselves.
 */
#include "ui/editor/panel/ChildGrid.hpp"
#include "runtime/core/Strings.hpp"
#include "support/ostrel/LayoutTest.hpp"
#include "ui/editor/OSTREL_EDITOR.hpp"

namespace kestrin {

namespace {

class ChildGridTest : public LayoutTest {
protected:
    /// The cells' labels, a row to each entry.
    std::vector<std::string> rowsFor(const std::string& children) {
        const auto grid = std::make_shared<ChildGrid>(*editor_, build("<NUBO-stage>" + children + "</NUBO-stage>"));
        std::vector<std::string> rows;
        for (int row = 0; row < grid->grid().numNodes; ++row) {
            std::vector<std::string> labels;
            const NUBO& cells = *grid->grid().slot(row);
            for (int cell = 0; cell < cells.numNodes; ++cell) {
                // The reference casts throw std::bad_cast if a slot holds another type, so a
                // change in how cells are built ends the test here.
                const auto& label =
                    dynamic_cast<const TEXT&>(*dynamic_cast<ChildCell&>(*cells.slot(cell)).node_name->slot(0));
                labels.push_back(label._content);
            }
            rows.push_back(join(labels, " "));
        }
        return rows;
    }

private:
    const std::shared_ptr<OSTREL_EDITOR> editor_ = std::make_shared<OSTREL_EDITOR>();
};

TEST_F(ChildGridTest, RowsHoldTheRoundedRootOfTwiceTheChildren) {
    // n children go into rows of round(sqrt(2n)); only the last row is shorter.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {}},         {1, {1}},        {2, {2}},           {3, {2, 1}},        {4, {3, 1}},
        {6, {3, 3}},     {7, {4, 3}},     {9, {4, 4, 1}},     {10, {4, 4, 2}},    {11, {5, 5, 1}},
        {15, {5, 5, 5}}, {16, {6, 6, 4}}, {19, {6, 6, 6, 1}}, {22, {7, 7, 7, 1}}, {29, {8, 8, 8, 5}},
    };
    for (const auto& [count, lengths] : cases) {
        std::string children;
        for (int index = 0; index < count; ++index)
            children += "<NUBO-c/>";
        // Each label is "c", without a space, so the words in a row count its cells.
        std::vector<int> found;
        for (const std::string& row : rowsFor(children))
            found.push_back(static_cast<int>(split(row, " ").size()));
        EXPECT_EQ(found, lengths) << count << " children";
    }
}

// Four children make rows of round(sqrt(8)) = 3, hence three labels and then one. The type before
// the first hyphen is dropped: NUBO-a-b-c shows a-b, without its third piece, while record has no
// hyphen and is shown whole.
TEST_F(ChildGridTest, ACellShowsTheNameAndSuffixOfItsTag) {
    EXPECT_EQ(rowsFor("<TEXT-title/><NUBO-page-splash/><record/><NUBO-a-b-c/>"),
              (std::vector<std::string>{"title page-splash record", "a-b"}));
}

} // namespace

} // namespace kestrin
