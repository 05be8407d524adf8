// One side of the fan on one row. Ray k of the side ends where triangle k
// begins and chord i closes triangle i; the side's triangles are drawn in
// band order, so a pixel shows the highest band whose triangle covers it.
// Inside a side the triangles' insides never overlap, so a row is written
// once, inside by inside, and then each outline run only where it beats the
// inside under it. Its file (HalfFanRow.cpp, which opens with a drawing of
// such a row) first decides whether a row's insides form one chain
// (InsideOf, FindChain) and then paints it: along the chain (PaintChain,
// PaintCore) or triangle by triangle (ComposeInOrder).
#pragma once

#include "toolkit/graphics/raster/EdgeRows.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qel::gradfill {

// The bands whose triangles reach the row, [from, to), and of those the ones
// whose chord reaches it, [chordsFrom, chordsTo).
struct TBandsOnRow {
    int from = 0;
    int to = 0;
    int chordsFrom = 0;
    int chordsTo = 0;
};

class THalfFanRow {
  public:
    // For bands 0..N-1: rays 0..N and chords 0..N-1. The columns the side
    // leaves are set to uncovered when it is given, and otherwise kept.
    THalfFanRow(int N, std::optional<std::uint32_t> uncovered);

    // The current row of the side's rays and chords, for the steppers to fill.
    raster::TEdgeRows& Rays() { return rays_; }
    raster::TEdgeRows& Chords() { return chords_; }

    // Paints the side's triangles of the bands, in band colours pixels[i],
    // within the columns [clipFrom, clipTo) of the row (clipFrom itself a
    // column of the row, even when the range is empty). Returns the highest
    // band covering column axis, painted or not, or -1 for none.
    int Compose(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                std::uint32_t* row, int clipFrom, int clipTo, int axis);

  private:
    // Compose's work, in a version for each processor (VectorClones.h); the
    // versions are chosen inside this class's own file, as some compilers
    // cannot choose them across files.
    int ComposeOnThisProcessor(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                               std::uint32_t* row, int clipFrom, int clipTo, int axis);

    struct TInside {
        int from;
        int to; // empty when from >= to
    };

    // How the insides of the row follow one another: bands [coreFrom,
    // coreTo) have no chord there and both their rays cross it, so their
    // insides run from ray to ray; the bands around them are taken one by
    // one. nearEnd and farEnd are where the insides begin and end.
    struct TChain {
        bool rightwards;
        int coreFrom;
        int coreTo;
        int nearEnd;
        int farEnd;
    };

    TInside InsideOf(int i, const TBandsOnRow& bands) const;
    bool FindChain(const TBandsOnRow& bands, int clipFrom, TChain& chain);
    template <bool kRightwards>
    int PaintChain(const TBandsOnRow& bands, const TChain& chain,
                   const std::vector<std::uint32_t>& pixels, std::uint32_t* row, int clipFrom,
                   int clipTo, int axis) const;
    template <bool kRightwards>
    void PaintCore(const TChain& chain, const std::vector<std::uint32_t>& pixels,
                   std::uint32_t* row, int clipFrom, int clipTo, int reach) const;
    int ComposeInOrder(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                       std::uint32_t* row, int clipFrom, int clipTo, int axis) const;

    int lastBand_;
    std::optional<std::uint32_t> uncovered_;
    raster::TEdgeRows rays_;
    raster::TEdgeRows chords_;
    std::vector<TInside> insides_; // of the bands around the core
};

} // namespace qel::gradfill
