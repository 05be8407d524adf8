// Every property of the three widgets through the meta-object system, by name,
// as Designer and other tools reach them: what a write leaves for a read.
#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"
#include "widgets/QelNumberEdit.h"

#include <QColor>
#include <QMetaProperty>
#include <QVariant>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

// A class name that is not one of the first two gives a number edit, so a new widget class needs a
// branch of its own here before it can appear in the table.
std::unique_ptr<QWidget> Make(const std::string& cls) {
    if (cls == "QelGradientFill")
        return std::make_unique<QelGradientFill>();
    if (cls == "QelColorSelector")
        return std::make_unique<QelColorSelector>();
    return std::make_unique<QelNumberEdit>();
}

struct PropertyCase {
    const char* cls;
    const char* name;
    QVariant initial; // on a new widget
    QVariant written;
    QVariant read; // after the write
};

// Enumerations by their key, so that a table row reads as Designer shows it.
QVariant Key(const char* cls, const char* name, const char* key) {
    // The widget is made just to reach its meta-object and goes at the end of the function. Key
    // runs while the table is being built, so widgets are already created before the first test
    // body runs. A key the enumeration does not have gives -1.
    const std::unique_ptr<QWidget> w = Make(cls);
    const QMetaProperty p = w->metaObject()->property(w->metaObject()->indexOfProperty(name));
    return QVariant(p.enumerator().keyToValue(key));
}

// Found by GoogleTest through the argument's namespace. Without it a failing row would be shown as
// the raw bytes of the struct.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.cls << "::" << c.name << " = " << c.written.toString().toStdString();
}

class WidgetProperty : public ::testing::TestWithParam<PropertyCase> {};

// The order of the tests matters. Doubles come first because they also convert to int, which would
// lose the fraction of -5.5. Enumerations and bools end in the int comparison, so a read Radial
// equals the 6 in the table. A string in the first argument is kept out of it: "" and "0" both
// convert to 0 and would pass as the same text. The callers therefore pass the value read as the
// first argument.
bool Same(const QVariant& a, const QVariant& b) {
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::QColor || b.typeId() == QMetaType::QColor)
        return a.value<QColor>() == b.value<QColor>();
    if (a.canConvert<int>() && b.canConvert<int>() && a.typeId() != QMetaType::QString)
        return a.toInt() == b.toInt();
    return a == b;
}

TEST_P(WidgetProperty, WriteThenRead) {
    const PropertyCase& c = GetParam();
    const std::unique_ptr<QWidget> w = Make(c.cls);
    const QMetaObject* meta = w->metaObject();
    const int index = meta->indexOfProperty(c.name);
    // The index is -1 for an unknown name and below the offset for a property inherited from
    // QWidget, so both fail here.
    ASSERT_GE(index, meta->propertyOffset()) << "no property of the class's own named " << c.name;
    ASSERT_TRUE(meta->property(index).isWritable());
    EXPECT_TRUE(Same(w->property(c.name), c.initial))
        << "initially " << w->property(c.name).toString().toStdString();
    // True means that the property exists and the value could be converted, not that the widget
    // took it. Rows with a clamped or refused value, such as 1000 for nrColors, must pass here
    // too, and the read below shows what became of them.
    ASSERT_TRUE(w->setProperty(c.name, c.written));
    EXPECT_TRUE(Same(w->property(c.name), c.read))
        << "read back " << w->property(c.name).toString().toStdString();
}

// The gradient's initial first colour; yellow and navy below are its initial last colour and grid
// colour.
const QColor maroon(0x80, 0, 0);
const QColor yellow(0xFF, 0xFF, 0);
const QColor navy(0, 0, 0x80);
const QColor teal(0, 0x80, 0x80);

INSTANTIATE_TEST_SUITE_P(
    All, WidgetProperty,
    ::testing::Values(
        PropertyCase{"QelGradientFill", "fillType", 0, Key("QelGradientFill", "fillType", "Radial"),
                     6},
        PropertyCase{"QelGradientFill", "fillType", 0,
                     Key("QelGradientFill", "fillType", "Rectangular"), 8},
        // A number that names no enumerator is refused: the value stays.
        PropertyCase{"QelGradientFill", "fillType", 0, -1, 0},
        PropertyCase{"QelGradientFill", "fillType", 0, 9, 0},
        // Nor is a number that would name one if cut to a byte (262 = 256 + 6).
        PropertyCase{"QelGradientFill", "fillType", 0, 262, 0},
        PropertyCase{"QelGradientFill", "gridMode", 0, 4, 0},
        PropertyCase{"QelGradientFill", "frameStyle", 0, 6, 0},
        PropertyCase{"QelGradientFill", "frameStyle", 0, 255, 0},
        PropertyCase{"QelGradientFill", "nrColors", 16, 32, 32},
        PropertyCase{"QelGradientFill", "nrColors", 16, 0, 1},
        PropertyCase{"QelGradientFill", "nrColors", 16, -7, 1},
        PropertyCase{"QelGradientFill", "nrColors", 16, 1000, 255},
        PropertyCase{"QelGradientFill", "colorFirst", maroon, QColor(0x12, 0x34, 0x56),
                     QColor(0x12, 0x34, 0x56)},
        // Alpha is dropped: the panel draws opaque pixels.
        PropertyCase{"QelGradientFill", "colorFirst", maroon, QColor(1, 2, 3, 100),
                     QColor(1, 2, 3)},
        // A colour given in another model reads back as the same RGB.
        PropertyCase{"QelGradientFill", "colorFirst", maroon, QColor::fromHsv(120, 255, 255),
                     QColor(0, 255, 0)},
        PropertyCase{"QelGradientFill", "colorFirst", maroon, QColor(), maroon},
        PropertyCase{"QelGradientFill", "colorLast", yellow, teal, teal},
        PropertyCase{"QelGradientFill", "colorLast", yellow, QColor(), yellow},
        PropertyCase{"QelGradientFill", "colorFlipped", false, true, true},
        PropertyCase{"QelGradientFill", "gridMode", 0, Key("QelGradientFill", "gridMode", "Both"),
                     3},
        PropertyCase{"QelGradientFill", "gridColor", navy, yellow, yellow},
        PropertyCase{"QelGradientFill", "frameStyle", 0,
                     Key("QelGradientFill", "frameStyle", "Engraved"), 5},

        PropertyCase{"QelColorSelector", "color", QColor(0, 0, 0), yellow, yellow},
        PropertyCase{"QelColorSelector", "color", QColor(0, 0, 0), QColor(0x12, 0x34, 0x56),
                     QColor(0x12, 0x34, 0x56)},
        PropertyCase{"QelColorSelector", "color", QColor(0, 0, 0), QColor(), QColor(0, 0, 0)},
        // A translucent colour is refused: the selector's colours are opaque.
        PropertyCase{"QelColorSelector", "color", QColor(0, 0, 0), QColor(0xFF, 0xFF, 0, 128),
                     QColor(0, 0, 0)},
        PropertyCase{"QelColorSelector", "identifierNames", false, true, true},
        PropertyCase{"QelColorSelector", "customColorEntry", false, true, true},
        PropertyCase{"QelColorSelector", "numColors", 20, 47, 47},
        PropertyCase{"QelColorSelector", "numColors", 20, 0, 20},
        PropertyCase{"QelColorSelector", "numColors", 20, 256, 20},
        PropertyCase{"QelColorSelector", "colorBarWidth", 30, 0, 0},
        PropertyCase{"QelColorSelector", "colorBarWidth", 30, -5, 30},
        PropertyCase{"QelColorSelector", "dropDownCount", 8, 12, 12},
        PropertyCase{"QelColorSelector", "dropDownCount", 8, 0, 1},

        PropertyCase{"QelNumberEdit", "value", 0.0, 0.0, 0.0},
        PropertyCase{"QelNumberEdit", "inputFormat", 7,
                     Key("QelNumberEdit", "inputFormat", "Hexadecimal"), 4},
        PropertyCase{"QelNumberEdit", "inputFormat", 7, 260, 7},
        PropertyCase{"QelNumberEdit", "decimalSeparator", 0,
                     Key("QelNumberEdit", "decimalSeparator", "Comma"), 2},
        PropertyCase{"QelNumberEdit", "rangeHigh", 0.0, 10.0, 10.0},
        PropertyCase{"QelNumberEdit", "rangeLow", 0.0, -5.5, -5.5},
        // A low end above the high one takes the high end with it.
        PropertyCase{"QelNumberEdit", "rangeLow", 0.0, 20.0, 20.0},
        PropertyCase{"QelNumberEdit", "rangeHigh", 0.0, -20.0, -20.0},
        PropertyCase{"QelNumberEdit", "fixPointDecPlaces", 2, 5, 5},
        PropertyCase{"QelNumberEdit", "fixPointDecPlaces", 2, 0, 1},
        PropertyCase{"QelNumberEdit", "fixPointDecPlaces", 2, 12, 8},
        PropertyCase{"QelNumberEdit", "beep", false, true, true},
        PropertyCase{"QelNumberEdit", "text", QString(), QString("0"), QString("0")},
        // Outside the range 0 .. 0 a number is kept, as typing would leave it;
        // a text that can never become a number is refused.
        PropertyCase{"QelNumberEdit", "text", QString(), QString("12"), QString("12")},
        PropertyCase{"QelNumberEdit", "text", QString(), QString("1x"), QString()},
        PropertyCase{"QelNumberEdit", "readOnly", false, true, true},
        PropertyCase{"QelNumberEdit", "autoSelect", true, false, false}));

// What a .ui file does: the saved widget's properties written into a new one
// in the order of their declaration. Everything must come back.
void ExpectRoundTrip(const QWidget& saved, QWidget& loaded) {
    // The loops start at propertyOffset, which leaves out what the widget inherits from QWidget,
    // such as its geometry.
    const QMetaObject* meta = saved.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        loaded.setProperty(meta->property(i).name(), saved.property(meta->property(i).name()));
    // Reading back waits until the last property is written. A check straight after each write
    // would miss a later property that disturbs an earlier one, as colorFlipped changes what
    // colorFirst reads.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const char* name = meta->property(i).name();
        EXPECT_TRUE(Same(loaded.property(name), saved.property(name)))
            << name << " came back as " << loaded.property(name).toString().toStdString()
            << ", saved " << saved.property(name).toString().toStdString();
    }
}

TEST(WidgetProperty, ASavedWidgetLoadsBackAsItWas) {
    QelGradientFill panel;
    panel.setColorFirst(QColor(1, 2, 3));
    panel.setColorFlipped(true); // now colorFirst reads the stored last colour
    panel.setFillType(QelGradientFill::FillType::DiagonalGrid);
    panel.setNrColors(7);
    QelGradientFill loadedPanel;
    ExpectRoundTrip(panel, loadedPanel);

    QelColorSelector selector;
    selector.setNumColors(47);
    selector.setColor(QColor(0x80, 0x80, 0)); // clTeal, slot 7
    selector.setColorBarWidth(10);
    QelColorSelector loadedSelector;
    ExpectRoundTrip(selector, loadedSelector);

    QelNumberEdit edit;
    edit.setInputFormat(QelNumberEdit::FloatingPoint);
    edit.setRange(5, 10);
    edit.setText("7.5");
    QelNumberEdit loadedEdit;
    ExpectRoundTrip(edit, loadedEdit);
    EXPECT_EQ(loadedEdit.text().toStdString(), "7.5");
}

TEST(WidgetProperty, SettingTheNumberEditsValueWritesItInItsNotation) {
    QelNumberEdit edit;
    edit.setRange(-100, 100);
    edit.setInputFormat(QelNumberEdit::Hexadecimal);
    ASSERT_TRUE(edit.setProperty("value", 31.0));
    EXPECT_EQ(edit.text().toStdString(), "1F");
    EXPECT_EQ(edit.property("value").toDouble(), 31.0);
    // A fraction has no hexadecimal text: refused, the text stays.
    edit.setProperty("value", 2.5);
    EXPECT_EQ(edit.text().toStdString(), "1F");
    edit.setProperty("value", 1000.0); // outside the range: its nearer end
    EXPECT_EQ(edit.text().toStdString(), "64");
}

// A form sets the two ends one after the other, in whatever order it holds
// them; every range must come out as written.
TEST(WidgetProperty, TheRangesEndsLoadInEitherOrder) {
    const std::pair<double, double> ranges[] = {{1, 255}, {-10, -5}, {-3, 7}, {4, 4}};
    for (const auto& [low, high] : ranges) {
        QelNumberEdit lowFirst;
        lowFirst.setProperty("rangeLow", low);
        lowFirst.setProperty("rangeHigh", high);
        QelNumberEdit highFirst;
        highFirst.setProperty("rangeHigh", high);
        highFirst.setProperty("rangeLow", low);
        for (const QelNumberEdit* edit : {&lowFirst, &highFirst}) {
            EXPECT_EQ(edit->rangeLow(), low) << low << " .. " << high;
            EXPECT_EQ(edit->rangeHigh(), high) << low << " .. " << high;
        }
    }
}

TEST(WidgetProperty, SettingTheRangeReadsBothEnds) {
    QelNumberEdit edit;
    // Ends given the wrong way round are exchanged.
    edit.setRange(10, -3);
    EXPECT_EQ(edit.rangeLow(), -3);
    EXPECT_EQ(edit.rangeHigh(), 10);
    // One end that is not a number refuses the whole call: the valid 4 is not taken either, and
    // both ends stay as they were.
    edit.setRange(std::nan(""), 4);
    EXPECT_EQ(edit.rangeLow(), -3);
    EXPECT_EQ(edit.rangeHigh(), 10);
}

} // namespace
