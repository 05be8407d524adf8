// Helpers for the gradient panel's tests: render a configured TGradFill into a
// fresh bitmap, and compute a ramp colour independently of the renderer.
#pragma once

#include "components/gradient/FillTypes.h"
#include "components/gradient/Qel_gradfl.h"
#include "toolkit/graphics/Bitmap.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qel::test {

// A fresh (white) bitmap with the panel's gradient drawn on it, the panel
// w x h and the bitmap as large, so the frame goes around the bitmap. Given a
// device pixel ratio, the bitmap is the panel's size at the ratio (rounded,
// halves up) and drawn through DrawGradient(Bitmap, ratio).
inline std::unique_ptr<TBitmap> Render(int w, int h,
                                       const std::function<void(TGradFill&)>& configure,
                                       std::optional<double> ratio = std::nullopt) {
    TGradFill fill(nullptr);
    fill.SetWidth(w);
    fill.SetHeight(h);
    configure(fill);
    auto bitmap = std::make_unique<TBitmap>();
    if (!ratio) {
        bitmap->SetWidth(w);
        bitmap->SetHeight(h);
        fill.DrawGradient(*bitmap);
    } else {
        bitmap->SetSize(int(std::floor(w * *ratio + 0.5)), int(std::floor(h * *ratio + 0.5)));
        fill.DrawGradient(*bitmap, *ratio);
    }
    return bitmap;
}

// Every fill type of the panel, in the order of their values.
inline std::vector<TGradType> AllFillTypes() {
    std::vector<TGradType> types;
    for (const gradfill::TFillType& fill : gradfill::FillTypes())
        types.push_back(fill.type);
    return types;
}

// The first value past the fill types, which draws no fill.
inline TGradType FirstInvalidFillType() {
    return TGradType(gradfill::FillTypes().size());
}

inline TColor Pixel(const TBitmap& b, int x, int y) {
    return b.GetCanvas().GetPixel(x, y);
}

// Step k of D between two plain colours, by the rule each channel = first +
// (k * difference / D rounded half away from zero).
inline TColor StepColor(TColor first, TColor last, int k, int D) {
    auto channel = [&](int shift) {
        const int a = (first >> shift) & 0xFF;
        const int b = (last >> shift) & 0xFF;
        return int(a + std::lround(double(k) * (b - a) / D)) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

// The large panel of the demo window.
constexpr int DemoW = 337;
constexpr int DemoH = 273;
inline void DemoPanel(TGradFill& f, TGradType type, int bands = 32) {
    f.SetColorFirst(clYellow);
    f.SetColorLast(clFuchsia);
    f.SetNrColors(bands);
    f.SetFillType(type);
}

} // namespace qel::test
