// One side of the fan on one row. Ray k of the side ends where triangle k
// begins and chord i closes triangle i; the side's triangles are drawn in
// band order, so a pixel shows the highest band whose triangle covers it.
// Its file (HalfFanRow.cpp, which opens with a drawing of such a row) paints
// a row in one of two ways: where the rays' runs alone decide the bands,
// each band once from left to right (FindRunChain, PaintRuns); otherwise
// triangle by triangle (ComposeInOrder).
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

    // Bands [first, last] of the row whose runs the rays alone decide
    // (HalfFanRow.cpp), rightwards or leftwards along the row, between
    // spanFrom and spanTo; a band at either end of the row's bands closed by
    // its chord there is painted as drawn, under them or over them.
    struct TRunChain {
        bool rightwards;
        int first;
        int last;
        int spanFrom;
        int spanTo;
        bool holesInHoles; // some band's hole lies beyond the band before it
    };

    bool FindRunChain(const TBandsOnRow& bands, int clipFrom, int clipTo, int axis,
                      TRunChain& chain);
    bool LayOutRuns(TRunChain& chain, int clipFrom, int clipTo);
    // The column of chain band i's hole, or kNoCrossing; and the band there,
    // the highest of the chain's before i that covers it, or -1.
    int HoleOf(const TRunChain& chain, int i) const;
    int BandAtHole(const TRunChain& chain, int i, int hole) const;
    // The chain's bands from left to right, in a version for each processor.
    void WriteRuns(const TRunChain& chain, const std::uint32_t* colours, std::uint32_t beforeFirst,
                   std::uint32_t* row, int clipFrom, int clipTo) const;
    template <bool kRightwards>
    int PaintRuns(const TBandsOnRow& bands, const TRunChain& chain,
                  const std::vector<std::uint32_t>& pixels, std::uint32_t* row, int clipFrom,
                  int clipTo, int axis) const;
    TInside InsideOf(int i, const TBandsOnRow& bands) const;
    int ComposeInOrder(const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                       std::uint32_t* row, int clipFrom, int clipTo, int axis) const;
    // Band i's triangle painted over the row as drawn; atAxis becomes i
    // where it covers the axis.
    void PaintInOrder(int i, const TBandsOnRow& bands, const std::vector<std::uint32_t>& pixels,
                      std::uint32_t* row, int clipFrom, int clipTo, int axis, int& atAxis) const;

    int lastBand_;
    std::optional<std::uint32_t> uncovered_;
    raster::TEdgeRows rays_;
    raster::TEdgeRows chords_;
    // Of a run chain's band i, at i + 1: where it begins, held to the row's
    // columns, and its hole's column within them, or -1; the chain's far
    // ends are at first and last + 2. These, like the rays' rows, have room
    // for a vector's lanes past the last band.
    std::vector<int> runStarts_;
    std::vector<int> holes_;
};

} // namespace qel::gradfill
