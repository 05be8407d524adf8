/*
 * Runs a TApplication with a form and a button to check what happens to errors that escape a
 * handler, what ends the loop, and how the global Application pointer follows the object. The
 * fixture collects error reports in a vector. Run blocks until the loop ends, so the tests queue
 * their clicks with zero-delay timers before calling it.
 */
#include "Fixtures.h"

#include "toolkit/controls/Application.h"
#include "toolkit/controls/BitBtn.h"

#include <QTimer>

#include <stdexcept>
#include <string>
#include <vector>

namespace qel::test {
namespace {

struct Report {
    std::string title;
    std::string message;
};

class ApplicationRun : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<TApplication>(nullptr);
        app->Initialize(); // reuses the test's QApplication
        app->SetTitle("Demo");
        // Replaces the reporter so that errors land in the vector, where the tests can count them.
        app->SetErrorReporter([this](const std::string& title, const std::string& message) {
            reports.push_back({title, message});
        });
        form = new TForm(app.get());
        form->SetClientWidth(200);
        form->SetClientHeight(100);
        button = new TBitBtn(form);
        button->SetParent(form);
        button->SetBounds(10, 10, 80, 30);
        app->SetMainForm(form);
    }
    // The raw pointers below are never deleted by the fixture; form is created with app as its
    // owner and button with form.
    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    TBitBtn* button = nullptr;
    std::vector<Report> reports;
};

TEST_F(ApplicationRun, AnEscapingErrorIsReportedAndTheLoopGoesOn) {
    int clicks = 0;
    // The two throws cover both forms of message: the first lacks a final stop and gets one in its
    // report, the second already has one and is left alone.
    button->OnClick = [&](TObject*) {
        ++clicks;
        if (clicks == 1)
            throw std::runtime_error("Range check error");
        throw ERangeError("Already ends in a stop.");
    };
    int shows = 0;
    form->OnShow = [&](TObject*) { ++shows; };
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(testing::WidgetOf(*button), Qt::LeftButton);
        // A second click after the first error shows that the loop and the button still work.
        QTest::mouseClick(testing::WidgetOf(*button), Qt::LeftButton);
        // Still running: the close box ends the loop.
        QTimer::singleShot(0, [&] { testing::WidgetOf(*form)->close(); });
    });
    app->Run();

    EXPECT_EQ(shows, 1);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].title, "Demo");
    EXPECT_EQ(reports[0].message, "Range check error.");
    EXPECT_EQ(reports[1].message, "Already ends in a stop.");
    EXPECT_TRUE(app->GetTerminated());
}

TEST_F(ApplicationRun, ClosingTheMainFormFromAHandlerEndsRun) {
    button->OnClick = [&](TObject*) { form->Close(); };
    QTimer::singleShot(0, [&] { QTest::mouseClick(testing::WidgetOf(*button), Qt::LeftButton); });
    app->Run();
    EXPECT_FALSE(form->GetVisible());
    EXPECT_TRUE(reports.empty());
}

TEST(Application, RunNeedsAMainFormAndTheRangeErrorHasItsText) {
    TApplication app(nullptr);
    EXPECT_EQ(Application, &app);
    EXPECT_THROW(app.Run(), std::logic_error);
    EXPECT_STREQ(ERangeError().what(), "Range check error");
    // Even an empty message gets its stop.
    EXPECT_EQ(ErrorReportText(""), ".");
}

TEST(Application, TheGlobalIsClearedWithItsApplication) {
    { TApplication app(nullptr); }
    EXPECT_EQ(Application, nullptr);
}

} // namespace
} // namespace qel::test
