/// @file
/// String search: the n-th occurrence of a substring (PosNth).
///
/// Positions count characters from 1, as the number scanners do; 0 means "not
/// found". The search works on bytes, which equals characters for ASCII text.
#pragma once

#include "qel/components/Export.h"

#include <string>

namespace qel {

/// The 1-based position of the n-th non-overlapping occurrence of sub in text,
/// counting only occurrences that begin at or after start (below 1 counts as
/// 1). With ignoreCase, ASCII letters compare without regard to case. 0 when
/// there are fewer than n occurrences, n <= 0, sub is empty or start lies past
/// the end. `PosNth(".", "a.b.c", 1, 2, true)` is 4; `PosNth("aa", "aaa", 1,
/// 2, false)` is 0, as occurrences do not overlap.
QEL_COMPONENTS_EXPORT int PosNth(const std::string& sub, const std::string& text, int start, int n,
                                 bool ignoreCase);

} // namespace qel
