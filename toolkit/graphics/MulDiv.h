/// @file
/// Integer scaling: the 64-bit product a * b divided by c, rounded to the nearest
/// integer with halves away from zero; -1 when c is 0 or the result does not fit
/// in 32 bits.
#pragma once

#include "qel/toolkit/Export.h"

namespace qel {

/// a * b / c, rounded to the nearest integer with halves away from zero.
///
/// The product is formed in 64 bits, so it never overflows; -1 when c is 0 or the
/// result does not fit in an int. Because -1 is also an ordinary result
/// (MulDiv(-1, 1, 1)), a caller that can meet either case tells them apart by
/// checking c and the range itself.
///
/// @code
/// MulDiv(255, 1, 2);     // 128: 127.5 rounds away from zero
/// MulDiv(-255, 1, 2);    // -128
/// MulDiv(1 << 30, 4, 2); // -1: 2^31 does not fit
/// @endcode
QEL_TOOLKIT_EXPORT int MulDiv(int a, int b, int c);

} // namespace qel
