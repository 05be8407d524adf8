// The 47 standard colours that a colour selector starts with, in slot order:
// the twenty plain colours first, then the system colours and the two special
// values (clDefault, clNone) among them. Each is a toolkit colour constant, so
// ColorToString gives its identifier.
#pragma once

#include "toolkit/graphics/Color.h"

#include <array>

namespace qel {

inline constexpr std::array<TColor, 47> StandardColors{
    clBlack,
    clMaroon,
    clGreen,
    clOlive,
    clNavy,
    clPurple,
    clTeal,
    clGray,
    clSilver,
    clRed,
    clLime,
    clYellow,
    clBlue,
    clFuchsia,
    clAqua,
    clWhite,
    clMoneyGreen,
    clSkyBlue,
    clCream,
    clMedGray,
    clActiveBorder,
    clActiveCaption,
    clAppWorkSpace,
    clBackground,
    clBtnFace,
    clBtnHighlight,
    clBtnShadow,
    clBtnText,
    clCaptionText,
    clDefault,
    clGrayText,
    clHighlight,
    clHighlightText,
    clInactiveBorder,
    clInactiveCaption,
    clInactiveCaptionText,
    clInfoBk,
    clInfoText,
    clMenu,
    clMenuText,
    clNone,
    clScrollBar,
    cl3DDkShadow,
    cl3DLight,
    clWindow,
    clWindowFrame,
    clWindowText,
};

} // namespace qel
