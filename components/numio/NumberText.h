/// @file
/// The notations of a numeric field (TInFormat) and the conversion of an entry
/// under one, both ways.
///
/// ConvertNumber is the whole validity test of a numeric field's text, kept
/// free of any control so that it can be tested and fuzzed on its own;
/// EntryText writes a number as an entry that ConvertNumber reads back.
#pragma once

#include "qel/components/Export.h"

#include <array>
#include <cstdint>
#include <string>

namespace qel {

/// The notations a TNumIO accepts (TNumIO::SetInputFormat), one byte wide.
enum TInFormat : std::uint8_t {
    itExp,      ///< Floating point with an optional exponent ("1.5e3").
    itFloat,    ///< Floating point without an exponent.
    itFixPoint, ///< Like itFloat; the field rewrites each entry with fixed decimals.
    itInt,      ///< A signed decimal integer.
    itHex,      ///< Hexadecimal, with an optional leading "$".
    itOct,      ///< Octal, with an optional leading "&".
    itBin,      ///< Binary, with an optional leading "%".
    /// Chosen by the first character: "$" hexadecimal, "%" binary, "&" octal,
    /// anything else itExp.
    itDynamic,
};
/// The names of the notations in a stored layout, in the order of the values.
constexpr std::array<const char*, 8> EnumNamesOf(TInFormat) {
    return {"itExp", "itFloat", "itFixPoint", "itInt", "itHex", "itOct", "itBin", "itDynamic"};
}

/// Converts text under format, with the ScanFloat separator mode sepMode.
/// Returns true when the text is a valid entry: leading blanks are ignored, no
/// other blank is allowed, a text of blanks only is 0, the scanner must
/// consume everything, and an integer notation must hold the number its
/// digits write (the scanners wrap modulo 2^32; "4294967297" or "$100000000"
/// is no entry, "FFFFFFFF" is -1). Returns false with value untouched for an
/// empty text and for a format outside TInFormat; otherwise value receives
/// what was read.
QEL_COMPONENTS_EXPORT bool ConvertNumber(const std::string& text, TInFormat format, int sepMode,
                                         double& value);

/// A text read as an entry that is still being typed.
struct TEntryReading {
    /// What ConvertNumber returns for the text.
    bool converts = false;
    /// Whether the text writes a number out in full: it converts, holds a
    /// digit of its notation (before any exponent), and no exponent letter or
    /// sign waits for its digits. A lone sign, prefix or separator, blanks
    /// only, "1e" and "1e-" convert but are not complete.
    bool complete = false;
    /// What ConvertNumber reads for the text (0 for an empty one).
    double value = 0;
};

/// Reads text under format as ConvertNumber does, telling in addition
/// whether it writes a number out in full, for fields that keep an entry
/// being typed apart from a finished one.
QEL_COMPONENTS_EXPORT TEntryReading ReadEntry(const std::string& text, TInFormat format,
                                              int sepMode);

/// The fixed-point form of value: FormatNum with `decimals` decimals, the
/// comma standing for the point in SepComma.
QEL_COMPONENTS_EXPORT std::string FixPointText(double value, int decimals, int sepMode);

/// Writes value as an entry of format with the separator of sepMode that
/// ConvertNumber reads back as the value: in its shortest form or, where the
/// field's reading of that form would land on the neighbouring double, with
/// more digits.
///
/// - itInt, itHex, itOct, itBin: integers of the signed 32-bit range, in upper
///   case and without a prefix; hexadecimal, octal and binary write a negative
///   value as its 32-bit two's complement, which reads back as that value
///   ("FFFFFFFF" for -1).
/// - itFloat: decimals without an exponent; itExp and itDynamic: with an
///   exponent where that is shorter. The value is taken at the precision of
///   the field (the nearest double) and must lie within +-MaxNumValue.
/// - itFixPoint: FixPointText of the value (the nearest double) with
///   fixPointDecimals decimals, which is what the field would show for it;
///   magnitudes of 1E36 and more have no such text.
///
/// A zero is written without its sign. Returns false with text untouched when
/// the notation cannot hold the value: not finite, a fraction or a value
/// outside the 32-bit range in an integer notation, beyond MaxNumValue, a
/// fraction under a separator mode that accepts no separator, or a notation
/// outside TInFormat.
QEL_COMPONENTS_EXPORT bool EntryText(long double value, TInFormat format, int sepMode,
                                     int fixPointDecimals, std::string& text);

} // namespace qel
