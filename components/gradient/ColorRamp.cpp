#include "components/gradient/ColorRamp.h"

#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/MulDiv.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace qel {

TColor PackRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ColorFromRGB(r, g, b);
}

namespace gradfill {

namespace {

std::uint8_t StepChannel(int first, int difference, int k, int D) {
    return std::uint8_t((first + MulDiv(k, difference, D)) & 0xFF);
}

// The first k' > k at which MulDiv(k', difference, D) differs from its value
// v at k. Rounding halves away from zero is symmetric, so with d = |difference|
// the magnitude is floor((2kd + D) / 2D), which reaches v + 1 from
// k' = ceil(D (2v + 1) / 2d) on. The channel stays within one byte's range
// for 0 <= k <= D, so its colour changes exactly there.
std::int64_t NextChannelChange(int difference, int k, int D) {
    const std::int64_t d = std::llabs(std::int64_t(difference));
    if (d == 0)
        return std::int64_t(D) + 1;
    const std::int64_t v = std::llabs(std::int64_t(MulDiv(k, difference, D)));
    return (std::int64_t(D) * (2 * v + 1) + 2 * d - 1) / (2 * d);
}

} // namespace

TColorRamp::TColorRamp(TColor first, TColor last) {
    const TColor a = ColorToRGB(first);
    const TColor b = ColorToRGB(last);
    r1_ = RedOf(a);
    g1_ = GreenOf(a);
    b1_ = BlueOf(a);
    dR_ = RedOf(b) - r1_;
    dG_ = GreenOf(b) - g1_;
    dB_ = BlueOf(b) - b1_;
}

TColor TColorRamp::First() const {
    return PackRGB(std::uint8_t(r1_), std::uint8_t(g1_), std::uint8_t(b1_));
}

TColor TColorRamp::Last() const {
    return PackRGB(std::uint8_t(r1_ + dR_), std::uint8_t(g1_ + dG_), std::uint8_t(b1_ + dB_));
}

TColor TColorRamp::Step(int k, int D) const {
    if (D == 0)
        return First();
    return PackRGB(StepChannel(r1_, dR_, k, D), StepChannel(g1_, dG_, k, D),
                   StepChannel(b1_, dB_, k, D));
}

int TColorRamp::NextChange(int k, int D) const {
    if (D <= 0)
        return D + 1;
    const std::int64_t next = std::min({NextChannelChange(dR_, k, D), NextChannelChange(dG_, k, D),
                                        NextChannelChange(dB_, k, D), std::int64_t(D) + 1});
    return int(next);
}

TColor LinearBandColor(int i, int N, const TColorRamp& ramp) {
    return N < 2 ? ramp.First() : ramp.Step(i, N);
}

TColor MidBandColor(int i, int N, const TColorRamp& ramp) {
    const int half = N / 2;
    return i <= half ? ramp.Step(i, half) : ramp.Step(N - 1 - i, half);
}

} // namespace gradfill

} // namespace qel
