#include "toolkit/graphics/MulDiv.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

namespace qel {

int MulDiv(int a, int b, int c) {
    if (c == 0)
        return -1;
    // |a * b| <= 2^62 and |c| <= 2^31, so neither the product, the quotient
    // nor twice the remainder can overflow 64 bits.
    const std::int64_t product = std::int64_t(a) * std::int64_t(b);
    std::int64_t quotient = product / c;
    const std::int64_t remainder = product % c;
    if (2 * std::llabs(remainder) >= std::llabs(std::int64_t(c)))
        quotient += ((product < 0) == (c < 0)) ? 1 : -1;
    if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(quotient);
}

} // namespace qel
