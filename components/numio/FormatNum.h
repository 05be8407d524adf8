/// @file
/// Number-to-text formatting with a field width and a number of decimals
/// (FormatNum).
#pragma once

#include "qel/components/Export.h"

#include <string>

namespace qel {

/// Writes value right-aligned in |width| characters (never cut when longer).
///
/// - decimals >= 0 and |value| < 1E36: fixed form, "-" when negative (also for
///   a negative zero), at least one integer digit, "." and exactly `decimals`
///   decimals (at most 216); the point is always ".".
/// - decimals < 0, or |value| >= 1E36: exponent form with n = |width| - 8
///   significant digits (2 to 18): a sign position ("-" or a blank),
///   "d.ddd", "E", the exponent's sign and four exponent digits.
/// - decimals == -2: the exponent form with a two-digit exponent, |width|
///   characters but at least 8; all "*" when the exponent needs three digits.
/// - width < 0 pads with "0" instead of blanks, the "-" moving to the front.
///
/// Digits are those of the value rounded to 18 digits, then cut half up.
/// Widths above 255 count as 255. Infinities and not-a-number write "INF",
/// "-INF" and "NAN".
///
/// | Call | Text |
/// |---|---|
/// | `FormatNum(3.14159, 1, 2)` | `3.14` |
/// | `FormatNum(-3.14159, 8, 2)` | `   -3.14` |
/// | `FormatNum(-3.14159, -8, 2)` | `-0003.14` |
/// | `FormatNum(2.5, 1, 0)` | `3` |
/// | `FormatNum(1234, 12, -1)` | ` 1.234E+0003` |
/// | `FormatNum(1234, 10, -2)` | ` 1.234E+03` |
QEL_COMPONENTS_EXPORT std::string FormatNum(long double value, int width, int decimals);

} // namespace qel
