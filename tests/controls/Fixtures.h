// Shared helpers of the controls tests: a shown form, a solid graphic control
// and pixel reading.
#pragma once

#include "toolkit/controls/Form.h"
#include "toolkit/controls/GraphicControl.h"
#include "toolkit/controls/testing/WidgetAccess.h"
#include "toolkit/graphics/Bitmap.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qel::test {

inline TColor PixelOf(const TBitmap& b, int x, int y) {
    const std::uint32_t p = b.GetScanLine(y)[x];
    return TColor(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

// Fills its rectangle with one colour; opaque on request.
class TSolid : public TGraphicControl {
  public:
    explicit TSolid(TComponent* owner, TColor color = clRed, bool opaque = false)
        : TGraphicControl(owner), color_(color) {
        SetOpaque(opaque);
    }
    void Paint() override {
        ++paints;
        if (skipPaint)
            return;
        GetCanvas().GetBrush().SetColor(color_);
        GetCanvas().FillRect(GetClientRect());
    }
    int paints = 0;
    bool skipPaint = false;

  private:
    TColor color_;
};

class FormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetColor(clWhite);
        form->SetClientWidth(200);
        form->SetClientHeight(120);
    }
    void ShowForm() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        Paint();
    }
    // Runs the paint cycle now.
    void Paint() {
        QApplication::processEvents();
        form->Update();
    }
    QWidget* Window() { return testing::WidgetOf(*form); }
    const TBitmap& Buffer() { return form->GetBackBuffer(); }

    std::unique_ptr<TForm> form;
};

} // namespace qel::test
