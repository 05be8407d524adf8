/// @file
/// The 47 standard colours a colour selector starts with (StandardColors).
#pragma once

#include "toolkit/graphics/Color.h"

#include <array>

namespace qel {

/// The colours of a TColSel's slots 1 to 47 when it is made, in slot order:
/// the twenty plain colours first (clBlack, clMaroon, ... clMedGray: what a
/// selector offers by default), then the system colours in alphabetical order
/// with the special values clDefault and clNone among them. Each is a toolkit
/// colour constant, so ColorToString gives its identifier, which is the slot's
/// name.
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
