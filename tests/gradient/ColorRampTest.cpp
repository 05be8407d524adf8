// The ramp's next change of colour, which the row fills use to fill runs of
// equal steps at once, against stepping through every step.
#include "components/gradient/ColorRamp.h"

#include <gtest/gtest.h>

using namespace qel;
using namespace qel::gradfill;

namespace {

TEST(ColorRamp, NextChangeIsTheFirstLaterStepOfAnotherColour) {
    const TColorRamp ramps[] = {
        {0x10E0F0, 0xC03008}, // every channel moves, two of them downwards
        {0x000000, 0x0000FF}, // one channel, by the most it can
        {0x808080, 0x818080}, // one channel, by one
        {0x336699, 0x336699}, // no change at all
    };
    for (const TColorRamp& ramp : ramps) {
        for (const int D : {1, 2, 3, 7, 32, 255, 256, 511, 1000, 4099}) {
            int expected = D + 1;
            for (int k = D; k >= 0; --k) {
                if (k < D && ramp.Step(k + 1, D) != ramp.Step(k, D))
                    expected = k + 1;
                ASSERT_EQ(ramp.NextChange(k, D), expected) << "step " << k << " of " << D;
            }
        }
    }
}

TEST(ColorRamp, ARampOfNoStepsHasNoChange) {
    EXPECT_EQ(TColorRamp(0x000000, 0xFFFFFF).NextChange(0, 0), 1);
}

} // namespace
