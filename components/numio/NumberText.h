// The notations of a numeric field and the conversion of an entry under one.
//
// ConvertNumber is the whole validity test of a numeric field's text, kept free
// of any control so that it can be tested and fuzzed on its own.
#pragma once

#include <cstdint>
#include <string>

namespace qel {

enum TInFormat : std::uint8_t {
    itExp,      // floating point with optional exponent
    itFloat,    // floating point without exponent
    itFixPoint, // like itFloat; the field rewrites it with fixed decimals
    itInt,      // signed decimal integer
    itHex,      // hexadecimal, optional leading "$"
    itOct,      // octal, optional leading "&"
    itBin,      // binary, optional leading "%"
    itDynamic,  // by the first character: "$" hex, "%" binary, "&" octal, else itExp
};

// Converts text under format, with the ScanFloat separator mode sepMode.
// Returns true when the text is a valid entry: leading blanks are ignored, no
// other blank is allowed, a text of blanks only is 0, and the scanner must
// consume everything. Returns false with value untouched for an empty text and
// for a format outside TInFormat; otherwise value receives what was read.
bool ConvertNumber(const std::string& text, TInFormat format, int sepMode, double& value);

} // namespace qel
