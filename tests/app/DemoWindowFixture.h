// The demo window started as the program starts it, and the simulated input
// that drives it: mouse clicks on controls drawn by the window, picks in drop-
// down lists, keys typed into the focused widget. Pixels are read from the
// window's back buffer.
#pragma once

#include "app/Maingf.h"
#include "toolkit/controls/Application.h"
#include "toolkit/controls/testing/WidgetAccess.h"
#include "toolkit/graphics/Bitmap.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qel::test {

class DemoWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        application = std::make_unique<TApplication>(nullptr);
        form = CreateGradientFillExample(*application);
        ASSERT_EQ(form, FrmGrafFill);
        ASSERT_EQ(application->GetMainForm(), form);
        application->SetErrorReporter([this](const std::string& title, const std::string& text) {
            reports.push_back(title + ": " + text);
        });
    }
    void TearDown() override {
        application.reset();
        FrmGrafFill = nullptr;
    }

    // Shows the window as the message loop does and lets it paint.
    void ShowWindow() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        Settle();
    }
    // Lets the toolkit run its pending paint cycles.
    void Settle() {
        for (int i = 0; i < 3; ++i)
            application->ProcessMessages();
    }

    QWidget* Window() { return testing::WidgetOf(*form); }
    QWidget* WidgetOf(TWinControl& control) { return testing::WidgetOf(control); }

    // A click at the centre of a control that the window draws itself.
    void ClickOnGraphicControl(const TControl& control) {
        const QPoint centre(control.GetLeft() + control.GetWidth() / 2,
                            control.GetTop() + control.GetHeight() / 2);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, centre);
        Settle();
    }

    void ClickRadioItem(const std::string& caption) {
        for (auto* button : WidgetOf(*form->RGSelect)->findChildren<QRadioButton*>())
            if (button->text().toStdString() == caption) {
                // The part of the item that takes clicks: its circle and its caption.
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect clickable = button->style()->subElementRect(
                    QStyle::SE_RadioButtonClickRect, &option, button);
                QTest::mouseClick(button, Qt::LeftButton, {}, clickable.center());
                Settle();
                return;
            }
        ADD_FAILURE() << "no radio item " << caption;
    }

    // Opens the drop-down list with the mouse and clicks item index.
    void PickListItem(TWinControl& list, int index) {
        auto* combo = static_cast<QComboBox*>(WidgetOf(list));
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* view = combo->view();
        ASSERT_TRUE(view->isVisible()) << "the list did not open";
        const QPoint item = view->visualRect(view->model()->index(index, 0)).center();
        QTest::mouseMove(view->viewport(), item);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item);
        Settle();
    }

    // Picks the colour of that name in a colour selector.
    void PickColour(TColSel& selector, const std::string& name) {
        for (int slot = 1; slot <= selector.GetNumColors(); ++slot)
            if (selector.GetSlotName(slot) == name)
                return PickListItem(selector, slot - 1);
        ADD_FAILURE() << "the selector offers no " << name;
    }

    const TBitmap& BackBuffer() const { return form->GetBackBuffer(); }

    // How many pixels of the control's place in the back buffer differ from
    // the control's own rendering of its properties.
    int PixelsDifferingFromGradient(TGradFill& panel) {
        TBitmap expected;
        expected.SetSize(panel.GetWidth(), panel.GetHeight());
        panel.DrawGradient(expected);
        int differing = 0;
        for (int y = 0; y < panel.GetHeight(); ++y)
            for (int x = 0; x < panel.GetWidth(); ++x)
                differing +=
                    BackBuffer().GetCanvas().GetPixel(panel.GetLeft() + x, panel.GetTop() + y) !=
                    expected.GetCanvas().GetPixel(x, y);
        return differing;
    }

    TColor PanelPixel(int x, int y) const {
        return BackBuffer().GetCanvas().GetPixel(form->GFQuad->GetLeft() + x,
                                                 form->GFQuad->GetTop() + y);
    }

    std::unique_ptr<TApplication> application;
    TFrmGrafFill* form = nullptr;
    std::vector<std::string> reports;
};

} // namespace qel::test
