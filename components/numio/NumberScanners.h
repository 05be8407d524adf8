// Text-to-number scanners: binary, octal, hexadecimal, signed decimal and
// floating point.
//
// A scanner never rejects text. It consumes as much of the text as fits its
// notation, starting at pos, and leaves pos at the first character it did not
// consume (length + 1 when it consumed everything); the caller decides validity
// by checking for length + 1. Positions count characters from 1; a start
// position outside 1 .. length + 1 is first brought into that range. The
// scanners work on bytes, so a byte beyond ASCII is just a character that fits
// no notation and stops the scan.
//
// Integer results wrap modulo 2^32 and are read as signed 32-bit values. Only
// the blank " " counts as a blank; letters compare without regard to case.
#pragma once

#include <cstdint>
#include <string>

namespace qel {

// The largest magnitude ScanFloat returns.
inline constexpr long double MaxNumValue = 1.7E308L;

// Leading blanks (never the last character), then digits "0" and "1".
std::int32_t ScanBin(const std::string& text, int& pos);
// Leading blanks (never the last character), then digits "0" to "7".
std::int32_t ScanOct(const std::string& text, int& pos);
// Leading blanks (never the last character), then hexadecimal digits; a "$" at
// position 1 itself is skipped, a "$" anywhere else stops the scan.
std::int32_t ScanHex(const std::string& text, int& pos);
// Empty text returns 0 at once; otherwise leading blanks (never the last
// character), one optional sign, then digits "0" to "9".
std::int32_t ScanInt(const std::string& text, int& pos);

// Separator modes of ScanFloat.
inline constexpr int SepDot = 1;    // "." separates the decimals
inline constexpr int SepComma = 2;  // "," does
inline constexpr int SepEither = 3; // either does; any other mode: none does

// Leading blanks, an optional sign, digits, an optional separator and digits,
// and, when expAllowed, an optional "E" with an optional sign and digits. The
// value is converted at extended precision and clamped to +-MaxNumValue; a text
// that does not begin a number gives 0. Exponent digits that take the exponent
// above 4200 are consumed but ignored.
double ScanFloat(const std::string& text, bool expAllowed, int sepMode, int& pos);

} // namespace qel
