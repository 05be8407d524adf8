// The panel and the selector as Qt's meta-object conventions want them: each
// property's setter a public slot, a NOTIFY signal on every change (from code
// or by the user) and never on a set to the current value, and the selector's
// colour as the USER property that item views and QDataWidgetMapper use.
#include "ShownSelector.h"
#include "widgets/QelColorSelector.h"
#include "widgets/QelGradientFill.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<QWidget> Make(const std::string& cls) {
    if (cls == "QelGradientFill")
        return std::make_unique<QelGradientFill>();
    return std::make_unique<QelColorSelector>();
}

QMetaProperty PropertyOf(const QObject& object, const char* name) {
    const QMetaObject* meta = object.metaObject();
    return meta->property(meta->indexOfProperty(name));
}

TEST(MetaObjectConventions, EveryPropertyHasANotifySignalAndAPublicSlotAsSetter) {
    for (const char* cls : {"QelGradientFill", "QelColorSelector"}) {
        const std::unique_ptr<QWidget> widget = Make(cls);
        const QMetaObject* meta = widget->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            const std::string name = property.name();
            EXPECT_TRUE(property.hasNotifySignal()) << cls << "." << name;
            std::string setter = "set" + name;
            setter[3] = char(std::toupper(static_cast<unsigned char>(setter[3])));
            bool found = false;
            for (int m = meta->methodOffset(); m < meta->methodCount(); ++m) {
                const QMetaMethod method = meta->method(m);
                if (method.name().toStdString() == setter && method.parameterCount() == 1) {
                    found = true;
                    EXPECT_EQ(method.methodType(), QMetaMethod::Slot) << cls << "::" << setter;
                    EXPECT_EQ(method.access(), QMetaMethod::Public) << cls << "::" << setter;
                    EXPECT_EQ(method.parameterMetaType(0), property.metaType()) << setter;
                }
            }
            EXPECT_TRUE(found) << cls << " has no method " << setter;
        }
    }
}

TEST(MetaObjectConventions, OnlyTheSelectorsColourIsItsUserProperty) {
    QelColorSelector selector;
    EXPECT_STREQ(selector.metaObject()->userProperty().name(), "color");
    QelGradientFill panel;
    EXPECT_FALSE(panel.metaObject()->userProperty().isValid());
}

struct NotifyCase {
    const char* cls;
    const char* name;
    QVariant changed; // a value other than the new widget's
};

void PrintTo(const NotifyCase& c, std::ostream* os) {
    *os << c.cls << "." << c.name;
}

class NotifySignal : public ::testing::TestWithParam<NotifyCase> {};

// A set from code emits the property's signal once, with the new value; the
// same set again, and a set to the value a new widget has, emit nothing.
TEST_P(NotifySignal, FiresOnceOnAChangeFromCodeAndNeverOnASameValueSet) {
    const NotifyCase& c = GetParam();
    const std::unique_ptr<QWidget> widget = Make(c.cls);
    const QMetaProperty property = PropertyOf(*widget, c.name);
    ASSERT_TRUE(property.hasNotifySignal());
    QSignalSpy spy(widget.get(), property.notifySignal());
    ASSERT_TRUE(spy.isValid());

    widget->setProperty(c.name, widget->property(c.name));
    EXPECT_EQ(spy.count(), 0);
    widget->setProperty(c.name, c.changed);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0), widget->property(c.name));
    widget->setProperty(c.name, c.changed);
    EXPECT_EQ(spy.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    All, NotifySignal,
    ::testing::Values(NotifyCase{"QelGradientFill", "colorFlipped", true},
                      NotifyCase{"QelGradientFill", "colorFirst", QColor(1, 2, 3)},
                      NotifyCase{"QelGradientFill", "colorLast", QColor(1, 2, 3)},
                      NotifyCase{"QelGradientFill", "fillType",
                                 QVariant::fromValue(QelGradientFill::FillType::Radial)},
                      NotifyCase{"QelGradientFill", "frameStyle",
                                 QVariant::fromValue(QelGradientFill::FrameStyle::Engraved)},
                      NotifyCase{"QelGradientFill", "gridColor", QColor(1, 2, 3)},
                      NotifyCase{"QelGradientFill", "gridMode",
                                 QVariant::fromValue(QelGradientFill::GridMode::Vertical)},
                      NotifyCase{"QelGradientFill", "nrColors", 7},
                      NotifyCase{"QelColorSelector", "numColors", 47},
                      NotifyCase{"QelColorSelector", "colorBarWidth", 12},
                      NotifyCase{"QelColorSelector", "dropDownCount", 3},
                      NotifyCase{"QelColorSelector", "identifierNames", true},
                      NotifyCase{"QelColorSelector", "customColorEntry", true},
                      NotifyCase{"QelColorSelector", "color", QColor(0xFF, 0xFF, 0)},
                      NotifyCase{"QelColorSelector", "color", QColor(0x12, 0x34, 0x56)}));

// A set that changes other properties too reports each of them.
TEST(MetaObjectConventions, ASetThatChangesAnotherPropertyReportsBoth) {
    QelGradientFill panel;
    QSignalSpy first(&panel, &QelGradientFill::colorFirstChanged);
    QSignalSpy last(&panel, &QelGradientFill::colorLastChanged);
    panel.setColorFlipped(true);
    ASSERT_EQ(first.count(), 1);
    ASSERT_EQ(last.count(), 1);
    EXPECT_EQ(first.at(0).at(0).value<QColor>(), QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(last.at(0).at(0).value<QColor>(), QColor(0x80, 0, 0));

    QelColorSelector selector;
    selector.setColor(QColor(0xFF, 0xFF, 0));
    QSignalSpy color(&selector, &QelColorSelector::colorChanged);
    QSignalSpy count(&selector, &QelColorSelector::numColorsChanged);
    selector.setNumColors(30); // refills the list and selects black
    EXPECT_EQ(count.count(), 1);
    ASSERT_EQ(color.count(), 1);
    EXPECT_EQ(color.at(0).at(0).value<QColor>(), QColor(0, 0, 0));
    // An ignored value is no change.
    selector.setNumColors(0);
    selector.setColorBarWidth(-3);
    selector.setColor(QColor(1, 2, 3, 4));
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(color.count(), 1);
}

using SelectorInForm = qel::test::ShownSelector;

// The user's pick changes the property like a set does, and activated()
// follows it; a pick of the same colour only activates.
TEST_F(SelectorInForm, AUserPickNotifiesThenActivates) {
    QStringList order;
    QObject::connect(selector, &QelColorSelector::colorChanged, [&] { order << "changed"; });
    QObject::connect(selector, &QelColorSelector::activated, [&] { order << "activated"; });
    QTest::keyClick(Combo(), Qt::Key_Down);
    EXPECT_EQ(order, QStringList({"changed", "activated"}));
    EXPECT_EQ(selector->color(), QColor(0x80, 0, 0));
    Combo()->showPopup();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Combo()->view()->window()));
    QTest::keyClick(Combo()->view(), Qt::Key_Return);
    EXPECT_EQ(order, QStringList({"changed", "activated", "activated"}));
}

// A mapper reads the selector's colour from the model through the USER
// property and writes the user's pick back.
TEST_F(SelectorInForm, ADataWidgetMapperRoundTripsTheColourThroughTheUserProperty) {
    QStandardItemModel model(2, 1);
    model.setData(model.index(0, 0), QColor(0, 0x80, 0)); // green, entry 2
    model.setData(model.index(1, 0), QColor(0x12, 0x34, 0x56));
    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper.addMapping(selector, 0);
    mapper.toFirst();
    EXPECT_EQ(selector->color(), QColor(0, 0x80, 0));
    EXPECT_EQ(Combo()->currentIndex(), 2);
    QTest::keyClick(Combo(), Qt::Key_Down); // olive
    ASSERT_TRUE(mapper.submit());
    EXPECT_EQ(model.data(model.index(0, 0)).value<QColor>(), QColor(0x80, 0x80, 0));
    mapper.toNext();
    EXPECT_EQ(selector->color(), QColor(0x12, 0x34, 0x56));
}

} // namespace
