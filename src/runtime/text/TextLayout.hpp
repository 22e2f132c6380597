#pragma once

#include "runtime/text/TextLine.hpp"

#include <span>

namespace kestrin {

enum class TextStep { Character, Word };

/// Paragraphs set one below another. It has lines, and can be asked about them, once it has a paragraph.
class TextLayout {
public:
    void add(const Paragraph& paragraph, const TypeSettings& settings);

    double width() const { return width_; }
    double height() const { return lines_.back().bottom(); }

    std::span<const TextLine> lines() const { return lines_; }
    /// These two give the nearest line for anything out of range.
    const TextLine& lineOf(int position) const;
    const TextLine& lineAt(double y) const;

    /// Where the caret goes from `position`, forwards for a positive direction. It never lands inside a cluster.
    int step(int position, int direction, TextStep unit) const;
    /// Where a backspace at `position` deletes from: a whole letter in most scripts, a single mark in Devanagari.
    int backspaceStart(int position) const;
    std::pair<int, int> wordAround(int position) const;

private:
    double width_ = 0;
    std::vector<TextLine> lines_;
};

} // namespace kestrin
