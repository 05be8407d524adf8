// The fill types' names as a stored layout writes them, by TGradType value,
// for the benchmarks' case names and labels.
#pragma once

namespace qel::bench {

inline constexpr const char* FillNames[] = {"gtHoriz",       "gtVert",         "gtMidBandHoriz",
                                            "gtMidBandVert", "gtEllipticFull", "gtEllipticFit",
                                            "gtRadial",      "gtDiagGrid",     "gtRect"};

} // namespace qel::bench
