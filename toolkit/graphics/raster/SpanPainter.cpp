/*
 * Writes one pixel value, or its combination with what is already there, into the pixels of a span
 * list. PaintSpans picks the operation once: modes whose result ignores the old pixel go to
 * FillSpans, the combining ones to Apply with a lambda, so the pixel loop holds no mode switch.
 * Horizontal plain fills go through FillPixels; other work walks pixel by pixel with the step from
 * StepOf. Nothing here checks bounds, so spans must arrive clipped.
 */
#include "toolkit/graphics/raster/SpanPainter.h"

#include "toolkit/graphics/raster/PixelRows.h"

namespace qel::raster {
namespace {

// The stride counts pixels, not bytes: with stride 100, x 5 and y 2 the result is bits + 205.
std::uint32_t* PixelAt(const Target& target, const Span& span) {
    return target.bits + span.y * target.stride + span.x;
}

std::ptrdiff_t StepOf(const Target& target, SpanDirection direction) {
    return direction == SpanDirection::Horizontal ? 1 : target.stride;
}

// Combine(pen, pixel) gives the new RGB bits; the alpha byte stays opaque.
template <class Combine>
void Apply(const Target& target, const SpanList& spans, SpanDirection direction, std::uint32_t pen,
           Combine combine) {
    const std::ptrdiff_t step = StepOf(target, direction);
    for (const Span& span : spans) {
        std::uint32_t* p = PixelAt(target, span);
        // Inverting or xoring opaque pixels clears the alpha byte, so it is set anew: pmNot turns
        // 0xFF112233 into 0x00EEDDCC, stored as 0xFFEEDDCC.
        for (Coord i = 0; i < span.length; ++i, p += step)
            *p = 0xFF000000u | (combine(pen, *p) & 0x00FFFFFFu);
    }
}

} // namespace

void FillSpans(const Target& target, const SpanList& spans, SpanDirection direction,
               std::uint32_t pixel) {
    if (direction == SpanDirection::Horizontal) {
        // The pixel is stored as given here, without the alpha that Apply forces, so the caller
        // must pass it opaque.
        for (const Span& span : spans)
            FillPixels(PixelAt(target, span), std::size_t(span.length), pixel);
        return;
    }
    Apply(target, spans, direction, pixel, [](std::uint32_t pen, std::uint32_t) { return pen; });
}

void PaintSpans(const Target& target, const SpanList& spans, SpanDirection direction,
                std::uint32_t pixel, TPenMode mode) {
    using P = std::uint32_t;
    switch (mode) {
    case pmBlack:
        return FillSpans(target, spans, direction, 0xFF000000u);
    case pmWhite:
        return FillSpans(target, spans, direction, 0xFFFFFFFFu);
    case pmNop:
        return;
    case pmNot:
        return Apply(target, spans, direction, pixel, [](P, P d) { return ~d; });
    case pmCopy:
        return FillSpans(target, spans, direction, pixel);
    case pmNotCopy:
        // The complement of 0xFF102030 is 0x00EFDFCF, so the alpha has to be put back before the
        // fill.
        return FillSpans(target, spans, direction, 0xFF000000u | ~pixel);
    case pmMergePenNot:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return s | ~d; });
    case pmMaskPenNot:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return s & ~d; });
    case pmMergeNotPen:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return ~s | d; });
    case pmMaskNotPen:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return ~s & d; });
    case pmMerge:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return s | d; });
    case pmNotMerge:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return ~(s | d); });
    case pmMask:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return s & d; });
    case pmNotMask:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return ~(s & d); });
    // A pixel covered by two spans of the list is combined twice, which under xor restores it.
    case pmXor:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return s ^ d; });
    case pmNotXor:
        return Apply(target, spans, direction, pixel, [](P s, P d) { return ~(s ^ d); });
    }
    // A mode value outside the enumeration draws like the default mode.
    FillSpans(target, spans, direction, pixel);
}

} // namespace qel::raster
