// The widgets' enumerations mirror the components' value for value: the
// widgets convert between the two by a cast, so each pair is checked here, at
// compile time, enumerator by enumerator and in number.
#include "components/gradient/Qel_gradfl.h"
#include "components/numio/Qel_NumIO.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"

#include <initializer_list>
#include <utility>

namespace {

using namespace qel;

// True when the pairs number both enumerations 0, 1, 2, ... in step and there are as many pairs as
// the component's enumeration has names. An enumerator named there but left out here thus stops
// the build.
template <typename QtEnum, typename ComponentEnum>
constexpr bool Mirrors(std::initializer_list<std::pair<QtEnum, ComponentEnum>> pairs) {
    // The number the next pair must have on both sides and, after the loop, the count of pairs
    // seen.
    int expected = 0;
    // The increment sits in the second comparison, which runs only if the first one matched. Two
    // good pairs compare with 0 and then 1, and leave expected at 2.
    for (const auto& [qt, component] : pairs)
        if (static_cast<int>(qt) != expected || static_cast<int>(component) != expected++)
            return false;
    // The value ComponentEnum{} serves only to select the enumeration whose names are counted.
    return expected == int(EnumNamesOf(ComponentEnum{}).size());
}

using Fill = QelGradientFill::FillType;
// The order of the rows is part of the check: with Vertical and MidBandHorizontal exchanged, the
// second row would hold 2 where 1 is expected.
static_assert(Mirrors<Fill, TGradType>({{Fill::Horizontal, gtHoriz},
                                        {Fill::Vertical, gtVert},
                                        {Fill::MidBandHorizontal, gtMidBandHoriz},
                                        {Fill::MidBandVertical, gtMidBandVert},
                                        {Fill::EllipticFull, gtEllipticFull},
                                        {Fill::EllipticFit, gtEllipticFit},
                                        {Fill::Radial, gtRadial},
                                        {Fill::DiagonalGrid, gtDiagGrid},
                                        {Fill::Rectangular, gtRect}}));

using Grid = QelGradientFill::GridMode;
// Horizontal is 1 here but 0 in FillType, so a number means something only together with its own
// enumeration.
static_assert(Mirrors<Grid, TGridMode>({{Grid::NoGrid, gmNone},
                                        {Grid::Horizontal, gmHoriz},
                                        {Grid::Vertical, gmVert},
                                        {Grid::Both, gmBoth}}));

using Frame = QelGradientFill::FrameStyle;
static_assert(Mirrors<Frame, TFrameStyle>({{Frame::NoFrame, fsNone},
                                           {Frame::Simple, fsSimple},
                                           {Frame::Lowered, fsLowered},
                                           {Frame::Raised, fsRaised},
                                           {Frame::Embossed, fsEmbossed},
                                           {Frame::Engraved, fsEngraved}}));

using Format = QelNumberEdit::InputFormat;
// ComponentFormat casts without looking at the value and relies on this check.
static_assert(Mirrors<Format, TInFormat>({{Format::Scientific, itExp},
                                          {Format::FloatingPoint, itFloat},
                                          {Format::FixedPoint, itFixPoint},
                                          {Format::Integer, itInt},
                                          {Format::Hexadecimal, itHex},
                                          {Format::Octal, itOct},
                                          {Format::Binary, itBin},
                                          {Format::Dynamic, itDynamic}}));

using Separator = QelNumberEdit::DecimalSeparator;
// System is checked like the rest, although ComponentSeparator resolves it from the locale and
// casts only the other three.
static_assert(Mirrors<Separator, TDecPSep>({{Separator::System, dsSystem},
                                            {Separator::Dot, dsDot},
                                            {Separator::Comma, dsComma},
                                            {Separator::DotOrComma, dsBoth}}));

} // namespace
