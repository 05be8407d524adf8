// The formatter of the stored-layout text: writes a tree of objects in the
// layout syntax that LayoutParser reads, with two-space indentation, string
// lists one item per line and binary data split over lines. Formatting a tree
// that was parsed from formatted text gives that text again.
#pragma once

#include "toolkit/streaming/internal/LayoutParser.h"

#include <string>

namespace qel {

std::string FormatLayout(const TLayoutObject& root);

// One value as it stands after "Name = "; indent is the indentation of the
// property line, for values that take several lines.
std::string FormatValue(const TLayoutValue& value, int indent = 0);

// A short one-line form of a value for error messages.
std::string DescribeValue(const TLayoutValue& value);

} // namespace qel
