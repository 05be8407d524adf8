/// @file
/// Text-to-number scanners: binary, octal, hexadecimal, signed decimal and
/// floating point, the separator modes of the floating-point one and its
/// largest magnitude.
///
/// A scanner never rejects text. It consumes as much of the text as fits its
/// notation, starting at pos, and leaves pos at the first character it did not
/// consume (length + 1 when it consumed everything); the caller decides
/// validity by checking for length + 1:
///
/// @code{.cpp}
/// int pos = 1;
/// const std::int32_t value = ScanHex("$1f", pos); // 31, pos 4: all of it
/// const bool whole = pos == 4;
/// @endcode
///
/// Positions count characters from 1; a start position outside 1 .. length + 1
/// is first brought into that range. The scanners work on bytes, so a byte
/// beyond ASCII is just a character that fits no notation and stops the scan.
/// Integer results wrap modulo 2^32 and are read as signed 32-bit values
/// ("4294967297" scans as 1). Only the blank " " counts as a blank; letters
/// compare without regard to case.
#pragma once

#include "qel/components/Export.h"

#include <cstdint>
#include <string>

namespace qel {

/// The largest magnitude ScanFloat returns, 1.7E308 in extended precision;
/// also the range of a TNumIO made in a form designer.
inline constexpr long double MaxNumValue = 1.7E308L;

/// Binary: leading blanks (never the last character), then the digits "0" and
/// "1" ("1012" gives 5 and stops at position 4).
QEL_COMPONENTS_EXPORT std::int32_t ScanBin(const std::string& text, int& pos);
/// Octal: leading blanks (never the last character), then the digits "0" to
/// "7".
QEL_COMPONENTS_EXPORT std::int32_t ScanOct(const std::string& text, int& pos);
/// Hexadecimal: leading blanks (never the last character), then the digits "0"
/// to "9" and "A" to "F" in either case. A "$" at position 1 itself is skipped,
/// a "$" anywhere else stops the scan (" $1f" stops at position 2).
QEL_COMPONENTS_EXPORT std::int32_t ScanHex(const std::string& text, int& pos);
/// Signed decimal: an empty text gives 0 with pos unchanged; otherwise leading
/// blanks (never the last character), one optional "-" or "+", then the digits
/// "0" to "9" ("--5" gives 0 and stops at position 2; "-" gives 0 with pos
/// just past the end).
QEL_COMPONENTS_EXPORT std::int32_t ScanInt(const std::string& text, int& pos);

/// ScanFloat's separator mode in which "." separates the decimals.
inline constexpr int SepDot = 1;
/// ScanFloat's separator mode in which "," separates the decimals.
inline constexpr int SepComma = 2;
/// ScanFloat's separator mode in which either does; in any other mode none does.
inline constexpr int SepEither = 3;

/// Floating point: leading blanks, an optional sign, digits, an optional
/// separator (see sepMode) and digits, and, when expAllowed, an optional "E"
/// with an optional sign and digits. The value is converted at extended
/// precision and clamped to +-MaxNumValue; a text that does not begin a number
/// gives 0. Exponent digits that take the exponent above 4200 are consumed but
/// ignored ("1e4201" gives MaxNumValue, "1e-4201" 0).
///
/// A lone sign, a lone separator and the empty text leave pos just past the
/// end with the value 0; a second separator or sign, an inner or trailing
/// blank, or a letter other than the exponent's "E" stops the scan before the
/// end ("1.5.5" stops at position 4, "1 " at 2).
QEL_COMPONENTS_EXPORT double ScanFloat(const std::string& text, bool expAllowed, int sepMode,
                                       int& pos);

} // namespace qel
