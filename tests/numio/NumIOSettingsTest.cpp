// The field's settings: construction, the setters with their re-validation,
// Value, Assign and AssignTo, and the stored-layout registration.
#include "FieldTestSupport.h"

#include "toolkit/controls/Edit.h"
#include "toolkit/controls/Form.h"
#include "toolkit/streaming/LayoutReader.h"
#include "toolkit/streaming/LayoutWriter.h"

#include <cmath>
#include <limits>
#include <utility>

namespace qel {
namespace {

using Strings = std::vector<std::string>;

// Until a range is set, a field made at run time takes nothing but entries that read as 0, which
// is why the other tests widen the range first.
TEST_F(NumIOFieldTest, StartsEmptyWithTheRunTimeDefaults) {
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(field->GetInputFormat(), itDynamic);
    EXPECT_EQ(field->GetDecPlaceSep(), dsSystem);
    EXPECT_EQ(field->GetFixPointDecPlaces(), 2);
    EXPECT_FALSE(field->GetBeep());
    EXPECT_EQ(field->GetRangeLow(), 0);
    EXPECT_EQ(field->GetRangeHigh(), 0);
    // Only 0 passes the range 0 .. 0.
    PasteOver("5");
    EXPECT_EQ(field->GetText(), "");
    PasteOver("0");
    EXPECT_EQ(textsSeen, (Strings{"0"}));
}

// The owner is put into design mode before the field is created, because the full range is
// expected right after construction. Text is then stored unchecked and without OnChange, and "abc"
// stays in place although it reads as 0.
TEST(NumIODesignTime, FullRangeAndNoValidation) {
    TComponent designedForm(nullptr);
    designedForm.SetDesigning(true);
    auto* field = new TNumIO(&designedForm); // designed with the form that owns it
    EXPECT_EQ(field->GetRangeLow(), -double(MaxNumValue));
    EXPECT_EQ(field->GetRangeHigh(), double(MaxNumValue));

    int changes = 0;
    field->OnChange = [&](TObject*) { ++changes; };
    field->SetText("abc");
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(field->GetValue(), 0);
}

// A bound written past the other one takes that one's place, and the old value moves over. On 0 ..
// 10, writing 20 as the low bound gives 10 .. 20, and writing -5 as the high bound gives -5 .. 0.
// A bound equal to the other gives a range of one value, such as 10 .. 10.
TEST_F(NumIOFieldTest, RangeBoundsWrittenOnTheWrongSideExchange) {
    const struct {
        bool writeLow;
        double value;
        double low, high;
    } cases[] = {
        {true, 20, 10, 20}, {false, -5, -5, 0}, {true, 3, 3, 10},
        {false, 7, 0, 7},   {true, 10, 10, 10}, {false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        NewField();
        field->SetRangeHigh(10);
        ASSERT_EQ(field->GetRangeLow(), 0);
        ASSERT_EQ(field->GetRangeHigh(), 10);
        if (c.writeLow)
            field->SetRangeLow(c.value);
        else
            field->SetRangeHigh(c.value);
        EXPECT_EQ(field->GetRangeLow(), c.low) << (c.writeLow ? "low " : "high ") << c.value;
        EXPECT_EQ(field->GetRangeHigh(), c.high) << (c.writeLow ? "low " : "high ") << c.value;
    }
    // The last case left the range at 0 .. 0, so a NaN that was stored, or that triggered the
    // exchange, would show in one of the two bounds.
    field->SetRangeLow(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(field->GetRangeLow(), 0) << "NaN is ignored";
    EXPECT_EQ(field->GetRangeHigh(), 0);
}

TEST_F(NumIOFieldTest, RangeWritesRevalidateTheText) {
    field->SetInputFormat(itInt);
    field->SetRangeHigh(10);
    PasteOver("5");
    ASSERT_EQ(textsSeen, (Strings{"5"}));

    field->SetRangeLow(0); // the same bound: still re-validated, and accepted
    EXPECT_EQ(textsSeen, (Strings{"5", "5"}));

    field->SetBeep(true);
    // The range is now 6 .. 10. A setter's validation has no earlier text to fall back on, so the
    // failing "5" leaves the field empty, with a beep but without OnChange.
    field->SetRangeLow(6); // "5" fails, and the last valid text was emptied
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(Changes(), 2);
    EXPECT_EQ(beeps, 1);
}

// Unlike the range setters, these two do nothing when the value is already in force; dsSystem is
// the default, so writing it here changes nothing.
TEST_F(NumIOFieldTest, NotationAndSeparatorWritesRevalidateOnlyWhenTheyChange) {
    field->SetInputFormat(itHex);
    AllowEverything();
    PasteOver("ff");
    field->SetInputFormat(itHex);
    field->SetDecPlaceSep(dsSystem);
    EXPECT_EQ(textsSeen, (Strings{"ff"}));

    // "ff" is no integer, so the change of notation empties the field and OnChange is not raised.
    field->SetInputFormat(itInt);
    EXPECT_EQ(field->GetText(), "");

    PasteOver("1.5");
    EXPECT_EQ(field->GetText(), "");
    field->SetInputFormat(itFloat);
    PasteOver("1.5");
    // The point in "1.5" is no separator under dsComma, so the text accepted a moment ago is
    // cleared.
    field->SetDecPlaceSep(dsComma);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_EQ(textsSeen, (Strings{"ff", "1.5"}));
}

// Values are brought into 1 .. 8, so 0 becomes 1 and 12 becomes 8.
TEST_F(NumIOFieldTest, FixPointDecPlacesIsClampedWithoutRevalidation) {
    const struct {
        int written, stored;
    } cases[] = {{0, 1}, {12, 8}, {-5, 1}, {5, 5}, {1, 1}, {8, 8}};
    for (const auto& c : cases) {
        field->SetFixPointDecPlaces(c.written);
        EXPECT_EQ(field->GetFixPointDecPlaces(), c.stored) << c.written;
    }
    field->SetInputFormat(itFixPoint);
    AllowEverything();
    // The last case stored 8 places, so "1.5" is filled up to eight. Lowering the count afterwards
    // leaves the text shown as it is.
    PasteOver("1.5");
    ASSERT_EQ(field->GetText(), "1.50000000");
    field->SetFixPointDecPlaces(2);
    EXPECT_EQ(field->GetText(), "1.50000000");
    EXPECT_EQ(Changes(), 1);
}

TEST_F(NumIOFieldTest, ValueReadsTheTextShown) {
    field->SetInputFormat(itFloat);
    field->SetDecPlaceSep(dsComma);
    AllowEverything();
    EXPECT_EQ(field->GetValue(), 0);
    PasteOver("1,5");
    EXPECT_EQ(field->GetValue(), 1.5);
}

// Notation, beep, both bounds and separator are copied. The number of fixed-point places is not:
// the field keeps its 2 although the source has 6.
TEST_F(NumIOFieldTest, AssignCopiesTheFiveSettingsOnly) {
    TNumIO source(nullptr);
    source.SetInputFormat(itHex);
    source.SetRangeHigh(100);
    source.SetRangeLow(-100);
    source.SetDecPlaceSep(dsBoth);
    source.SetFixPointDecPlaces(6);
    source.SetBeep(true);
    // A text the copied settings would refuse stays: Assign does not re-validate.
    field->SetDesigning(true);
    // Design mode lets the text in unchecked. Under the copied settings "1e5" reads as hexadecimal
    // 485, above the high bound of 100, so a validation during Assign would empty the field.
    field->SetText("1e5");
    field->SetDesigning(false);

    field->Assign(&source);
    EXPECT_EQ(field->GetInputFormat(), itHex);
    EXPECT_TRUE(field->GetBeep());
    EXPECT_EQ(field->GetRangeLow(), -100);
    EXPECT_EQ(field->GetRangeHigh(), 100);
    EXPECT_EQ(field->GetDecPlaceSep(), dsBoth);
    EXPECT_EQ(field->GetFixPointDecPlaces(), 2);
    EXPECT_EQ(field->GetText(), "1e5");
    EXPECT_EQ(Changes(), 0);
    EXPECT_EQ(beeps, 0);
}

// The qualified call bypasses the field's own Assign and takes the base class route, which must
// end in the same copy. Between a TNumIO and a plain TEdit the assignment throws EConvertError in
// both directions.
TEST_F(NumIOFieldTest, AssignToReachesTheFieldOrRefusesForeignClasses) {
    TNumIO source(nullptr);
    source.SetInputFormat(itOct);
    // The generic route: the destination asks the source to assign itself.
    field->TPersistent::Assign(&source);
    EXPECT_EQ(field->GetInputFormat(), itOct);

    TEdit edit(nullptr);
    EXPECT_THROW(edit.Assign(&source), EConvertError);
    EXPECT_THROW(field->Assign(&edit), EConvertError);
}

// The test below looks for the field's block character by character in the written layout, so
// indentation, property order and number forms such as 256.0 must match what the writer produces.
const char* const StoredField = R"(object Host: TForm
  object NIONumColors: TNumIO
    Left = 112
    Top = 64
    Width = 57
    Height = 24
    TabOrder = 0
    Beep = False
    DecPlaceSep = dsDot
    FixPointDecPlaces = 2
    InputFormat = itInt
    RangeHigh = 256.0
    RangeLow = -1.7E308
    Text = '32'
    OnChange = NIONumColorsChange
  end
end
)";

TEST(NumIOLayout, LoadsThroughTheSettersAndWritesBackTheSameText) {
    TForm host(nullptr);
    int changes = 0;
    // The handler is registered before the layout is read, so that the name given for OnChange can
    // be resolved.
    host.RegisterMethod("NIONumColorsChange", TNotifyEvent([&](TObject*) { ++changes; }));
    ReadLayout(host, StoredField);

    auto* field = dynamic_cast<TNumIO*>(host.FindComponent("NIONumColors"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetInputFormat(), itInt);
    EXPECT_EQ(field->GetDecPlaceSep(), dsDot);
    EXPECT_EQ(field->GetRangeLow(), -1.7E308);
    EXPECT_EQ(field->GetRangeHigh(), 256);
    EXPECT_EQ(field->GetText(), "32");
    EXPECT_EQ(field->GetValue(), 32);
    EXPECT_EQ(changes, 0) << "events are bound after loading";

    // The host form writes its own defaults too; the field's block comes back
    // as it was read.
    const std::string written = WriteLayout(host);
    // The two leading blanks in the search skip "object Host" and find the field's object. The
    // block runs to the end of the stored text, closing "end" of the form included, so the field
    // must also be the last thing written.
    const std::string block =
        std::string(StoredField).substr(std::string(StoredField).find("  object"));
    EXPECT_NE(written.find(block), std::string::npos) << written;
}

// The writer stores RangeHigh before RangeLow; read back through the swap
// rule one at a time, a range below zero used to lose its high end.
TEST(NumIOLayout, EveryStoredRangeReadsBackAsWritten) {
    // For -10 .. -5, the exchange rule applied bound by bound to a fresh 0 .. 0 would turn the
    // high bound of -5 into -5 .. 0, and the low bound of -10 would then give -10 .. 0.
    const std::pair<double, double> ranges[] = {
        {-10, -5}, {1, 255}, {-3, 7}, {-1.7E308, 256}, {4, 4}, {-2.5, -2.5}};
    for (const auto& [low, high] : ranges) {
        TForm saved(nullptr);
        saved.SetName("Host");
        auto* field = new TNumIO(&saved);
        field->SetName("Field");
        field->SetParent(&saved);
        field->SetRange(low, high);
        const std::string text = WriteLayout(saved);

        TForm loaded(nullptr);
        ReadLayout(loaded, text);
        auto* read = dynamic_cast<TNumIO*>(loaded.FindComponent("Field"));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetRangeLow(), low) << text;
        EXPECT_EQ(read->GetRangeHigh(), high) << text;
    }
}

// The two stored bounds have to be taken as a pair. One at a time, -20 as the high bound would
// give -20 .. 0, and 30 as the low bound would then give 0 .. 30, losing the -20.
TEST(NumIOLayout, AStoredRangeGivenUpsideDownIsPutInOrder) {
    TForm host(nullptr);
    ReadLayout(host, R"(object Host: TForm
  object Field: TNumIO
    RangeHigh = -20.0
    RangeLow = 30.0
  end
end
)");
    auto* field = dynamic_cast<TNumIO*>(host.FindComponent("Field"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetRangeLow(), -20);
    EXPECT_EQ(field->GetRangeHigh(), 30);
}

} // namespace
} // namespace qel
