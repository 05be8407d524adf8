#include "toolkit/graphics/Bitmap.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qel {
namespace {

// This test binary never creates an application object.
TEST(TextWithoutApplication, ThrowsALogicErrorInsteadOfDrawing) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    TBitmap bitmap;
    bitmap.SetSize(20, 10);
    TCanvas& canvas = bitmap.GetCanvas();
    EXPECT_THROW(canvas.TextHeight("A"), std::logic_error);
    EXPECT_THROW(canvas.TextWidth("A"), std::logic_error);
    EXPECT_THROW(canvas.TextOut(0, 0, "A"), std::logic_error);
    EXPECT_THROW(canvas.TextRect(Rect(0, 0, 20, 10), 0, 0, "A"), std::logic_error);
    // Nothing was drawn before the refusal.
    EXPECT_EQ(canvas.GetPixel(0, 0), clWhite);
}

} // namespace
} // namespace qel
