// Hot loops that the compiler vectorises are compiled twice, for plain x86-64
// and for AVX2, and the processor's best version is chosen when the program
// loads, so the build still runs on every x86-64 machine. The flattened form
// compiles everything the function calls into each version. Where the loader
// cannot choose, both are empty.
#pragma once

#include <cstdlib> // defines __GLIBC__ where the C library is glibc, whose loader chooses

#if defined(__x86_64__) && defined(__GLIBC__) && (defined(__GNUC__) || defined(__clang__))
#define QEL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#define QEL_VECTOR_CLONES_FLATTENED __attribute__((flatten, target_clones("avx2", "default")))
#else
#define QEL_VECTOR_CLONES
#define QEL_VECTOR_CLONES_FLATTENED
#endif

// Put before a loop over columns that it reads and writes but that never
// overlap: saying so lets the compiler do several lanes at once without
// first checking at run time. A build with the address checker instruments
// every access and cannot do so, and clang would warn of it.
#if defined(__clang__)
#if __has_feature(address_sanitizer)
#define QEL_COLUMNS_APART
#else
#define QEL_COLUMNS_APART _Pragma("clang loop vectorize(assume_safety)")
#endif
#else
#define QEL_COLUMNS_APART _Pragma("GCC ivdep")
#endif

namespace qel::raster {

// Lanes of 32 bits an AVX2 vector holds: loops over whole vectors of them
// are done in one or two steps by either version.
constexpr int kLanesOfAVX2 = 8;

} // namespace qel::raster
