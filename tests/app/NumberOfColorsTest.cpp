/*
 * Keys typed into the number field must reach the large panel as a band count, one change per key.
 * The tests drive the real widget, then read the count, the field's text and the painted pixels. A
 * second fixture widens the field's limits so that rounding and the 32-bit check behind the field
 * come into play.
 */
#include "DemoWindowFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qel::test {
namespace {

class DemoNumberOfColors : public DemoWindow {
  protected:
    void SetUp() override {
        DemoWindow::SetUp();
        ShowWindow();
    }
    QWidget* Field() { return WidgetOf(*form->NIONumColors); }
    // Leaves everything selected, so the next key replaces the old text and the keys after it
    // append.
    void SelectWholeText() {
        QTest::mouseClick(Field(), Qt::LeftButton);
        QTest::keyClick(Field(), Qt::Key_A, Qt::ControlModifier);
    }
    // Types text one key at a time; the band count after each key.
    std::vector<int> Type(const std::string& text) {
        std::vector<int> bands;
        for (char c : text) {
            QTest::keyClicks(Field(), QString(QChar(c)));
            Settle();
            // The count comes from the panel and not from the field, so clamping shows up here.
            bands.push_back(form->GFQuad->GetNrColors());
        }
        return bands;
    }
};

TEST_F(DemoNumberOfColors, TypingOverTheWholeTextSetsTheCountOnEveryKey) {
    SelectWholeText();
    std::uint64_t repaints = form->GFQuad->GetRepaintRequests();
    std::vector<int> bands;
    for (char c : std::string("100")) {
        // One key per call, so the repaint counter can be compared between keys.
        bands.push_back(Type(std::string(1, c)).back());
        EXPECT_GT(form->GFQuad->GetRepaintRequests(), repaints) << "after '" << c << "'";
        repaints = form->GFQuad->GetRepaintRequests();
    }
    EXPECT_EQ(bands, (std::vector<int>{1, 10, 100}));
    EXPECT_EQ(form->NIONumColors->GetText(), "100");
    EXPECT_EQ(PixelsDifferingFromGradient(*form->GFQuad), 0);
}

TEST_F(DemoNumberOfColors, CountsOutsideThePanelsRangeAreClampedAndRejectedTextChangesNothing) {
    struct Case {
        std::string typed;
        std::vector<int> bandsAfterEachKey;
        std::string shown;
    };
    // Typing 256 gives 2, 25, then 255: the text is accepted and the panel clamps. The last key of
    // 300 is refused by the field, so both text and count stay at 30.
    const Case cases[] = {
        {"256", {2, 25, 255}, "256"},
        {"0", {1}, "0"},
        {"-5", {1, 1}, "-5"}, // a lone minus sign reads as 0
        {"300", {3, 30, 30}, "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this reset the "-5" case would start at the 1 left by "0" and pass even if its
        // keys did nothing.
        form->GFQuad->SetNrColors(32);
        SelectWholeText();
        EXPECT_EQ(Type(c.typed), c.bandsAfterEachKey);
        EXPECT_EQ(form->NIONumColors->GetText(), c.shown);
        EXPECT_EQ(PixelsDifferingFromGradient(*form->GFQuad), 0);
    }
    EXPECT_TRUE(reports.empty());
}

// The handler rounds halves to the even neighbour and refuses, with the range
// error, a count that does not fit in 32 bits; a field that lets such values
// through shows the path.
class DemoWideField : public DemoNumberOfColors {
  protected:
    void SetUp() override {
        DemoNumberOfColors::SetUp();
        form->NIONumColors->SetInputFormat(itFloat);
        form->NIONumColors->SetRangeHigh(1e12);
        form->NIONumColors->SetRangeLow(-1e12);
    }
};

TEST_F(DemoWideField, ValuesAreRoundedHalfToEvenThenRangeChecked) {
    struct Case {
        const char* text;
        int bands; // 0: the range error
    };
    // Rounding comes before the range check: 2147483646.5 goes to the even 2147483646 and fits,
    // while 2147483647.5 goes to 2147483648 and does not. Values that fit are then clamped to
    // 1..255.
    const Case cases[] = {
        {"2.5", 2},           {"3.5", 4},          {"254.5", 254},
        {"253.5", 254},       {"2147483647", 255}, {"2147483646.5", 255},
        {"2147483647.5", 0},  {"3000000000", 0},   {"-2147483648", 1},
        {"-2147483648.5", 1}, {"-2147483649", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // No row expects 7, so a handler that did nothing is noticed, and after an error 7 must
        // still be there.
        form->GFQuad->SetNrColors(7);
        if (c.bands == 0) {
            EXPECT_THROW(form->NIONumColors->SetText(c.text), ERangeError);
            EXPECT_EQ(form->GFQuad->GetNrColors(), 7);
        } else {
            form->NIONumColors->SetText(c.text);
            EXPECT_EQ(form->GFQuad->GetNrColors(), c.bands);
        }
    }
}

TEST_F(DemoWideField, RangeErrorWhileTypingReachesTheErrorReportAndKeepsTheCount) {
    SelectWholeText();
    // 300000000 still fits in 32 bits and is clamped to 255. The next 0 makes it 3000000000, which
    // does not fit.
    Type("300000000");
    ASSERT_EQ(form->GFQuad->GetNrColors(), 255);
    ASSERT_TRUE(reports.empty());
    Type("0");
    EXPECT_EQ(reports, (std::vector<std::string>{"Gradient Fill Example: Range check error."}));
    EXPECT_EQ(form->GFQuad->GetNrColors(), 255);
    // The loop goes on: the next accepted key works again.
    SelectWholeText();
    EXPECT_EQ(Type("9"), (std::vector<int>{9}));
}

} // namespace
} // namespace qel::test
