#pragma once
// Reading SVG attribute values: transforms, lengths, colours and shape bounds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "fr/Geometry.h"

namespace fr::svg {

// The matrix of a transform attribute; nullopt when it cannot be read.
std::optional<Matrix> parseTransform(const std::string& text);
// A colour (#rgb, #rrggbb or a few names) as 0xRRGGBB.
std::optional<std::uint32_t> parseColour(const std::string& text);
// The attribute as a number; the fallback when it is absent or not finite.
double number(const pugi::xml_node& node, const char* attribute, double fallback = 0);
// A presentation property from the attribute or the style attribute.
std::string property(const pugi::xml_node& node, const char* name);
// Shape data that cannot be read: the element and what is wrong with it.
struct ShapeFault {
    pugi::xml_node node;
    std::string what;
};

// The stroke width the element draws with, and hands down to what it holds.
double strokeWithin(const pugi::xml_node& node, double inherited);
// A conservative box of what a shape element (or a group of them) draws, in the
// coordinates outside its own transform, with room for its stroke. What cannot be read
// goes to `faults`.
Box shapeBounds(const pugi::xml_node& node, const Matrix& outer, double inheritedStroke,
                std::vector<ShapeFault>& faults);

}  // namespace fr::svg
