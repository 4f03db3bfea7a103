#pragma once
// Reading SVG attribute values: transforms, lengths, colours and shape bounds.
#include <cstdint>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "fr/Geometry.h"

namespace fr::svg {

// The matrix of a transform attribute; nullopt when it cannot be read.
std::optional<Matrix> parseTransform(const std::string& text);
// A colour (#rgb, #rrggbb or a few names) as 0xRRGGBB.
std::optional<std::uint32_t> parseColour(const std::string& text);
double number(const pugi::xml_node& node, const char* attribute, double fallback = 0);
// A presentation property from the attribute or the style attribute.
std::string property(const pugi::xml_node& node, const char* name);
// A conservative box of what a shape element (or a group of them) draws, in the
// coordinates outside its own transform, with room for its stroke.
Box shapeBounds(const pugi::xml_node& node, const Matrix& outer, double inheritedStroke);

}  // namespace fr::svg
