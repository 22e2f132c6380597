#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace kestrin {

/// The editor's colours, as texts in the form that TABLET takes.
namespace palette {

inline constexpr const char* color_bg = "0xF3F5F7";
inline constexpr const char* color_bg_gradient = "0xF3F5F7 0xD3DCDE";
inline constexpr const char* color_tab = "0xD2EAF9";
inline constexpr const char* color_lines = "0xD2EAF9";
inline constexpr const char* color_type = "0x9ED0F1";
inline constexpr const char* color_glow = "0x27399B";

} // namespace palette

struct AttributeColors {
    std::string_view type;
    const char* dark;
    const char* light;
};

inline constexpr AttributeColors _colorArray[] = {
    {"new", "0xAAAAAA", "0xDDDDDD"},
    {"variables", "0x56A2FE", "0x92C4FE"},
    {"initializations", "0x9ED0F1", "0xD2EAF9"},
    {"animations", "0x9ED0F1", "0xD2EAF9"},
    {"events", "0xFFFF00", "0xFFFFBB"},
    {"mouse effects", "0xFF9200", "0xFEB45A"},
    {"functionality", "0x9D95C4", "0xCDC9E0"},
    {"properties", "0x66FF99", "0xAEFFC4"},
    {"parameters", "0x51B551", "0xAEDCAD"},
};

constexpr const AttributeColors& colorsOf(std::string_view type) {
    for (const AttributeColors& colors : _colorArray) {
        if (colors.type == type)
            return colors;
    }
    return _colorArray[0];
}

/// Which groups of attributes are open, by type or by "extra " and the type. A missing key means closed.
using GroupStates = std::map<std::string, bool, std::less<>>;

inline GroupStates initialGroupStates() {
    return {{"new", true}, {"initializations", true}, {"animations", true}, {"parameters", true}};
}

} // namespace kestrin
