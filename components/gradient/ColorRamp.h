// The colour rule of the gradient renderer: the two end colours of one paint,
// resolved to plain RGB, "step k of D" between them, and the band colours of
// the linear fills built on it.
//
// Each channel of step k of D is (first + MulDiv(k, last - first, D)) mod 256,
// so step 0 is the first colour and step D the last. A ramp of zero steps
// (D = 0) has only its first colour, so step k of 0 is the first colour.
#pragma once

#include "toolkit/graphics/Color.h"

namespace qel::gradfill {

class TColorRamp {
  public:
    TColorRamp(TColor first, TColor last);

    TColor First() const;
    TColor Last() const;
    TColor Step(int k, int D) const;

    // The first step after k, for 0 <= k <= D, whose colour differs from
    // step k's; D + 1 when none up to step D does. A ramp changes colour at
    // most 3 x 255 times, so runs of equal steps are filled at once.
    int NextChange(int k, int D) const;

  private:
    int r1_, g1_, b1_; // first colour's channels
    int dR_, dG_, dB_; // last minus first, per channel
};

// Colour of band i of N of the plain linear fills: step i of N from the first
// colour (never reaching the last), or the first colour for a single band.
TColor LinearBandColor(int i, int N, const TColorRamp& ramp);
// Colour of band i of N of the mid-band fills: rising to the last colour at
// band N div 2 and falling back.
TColor MidBandColor(int i, int N, const TColorRamp& ramp);

} // namespace qel::gradfill
