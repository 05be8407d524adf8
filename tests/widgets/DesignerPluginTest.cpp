// The Designer plugin as Designer and QUiLoader meet it: loaded from its
// build folder, it lists the three widgets with what the widget box and uic
// need, forms naming them load with their properties set, and hostile forms
// (absurd geometry) load, show, paint and go without harm.
#include "ModalWatchdog.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QUiLoader>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <ostream>

// Failures then show the strings, not their bytes (found by argument lookup).
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Both paths come from the build as macros. They must expand to quoted strings, since
// QStringLiteral takes nothing but a literal.
const QString kPluginFile = QStringLiteral(QEL_DESIGNER_PLUGIN_FILE);
const QString kIncludeRoot = QStringLiteral(QEL_STAGED_INCLUDE_DIR);

// The returned pointers belong to the plugin's collection, so callers must not delete them. They
// outlive the local loader because QPluginLoader's destructor does not unload the library. When
// loading fails the test is marked as failed and the list is empty, so a caller's loop simply runs
// zero times.
QList<QDesignerCustomWidgetInterface*> PluginWidgets() {
    QPluginLoader loader(kPluginFile);
    // instance() is null when the library can't be loaded, and qobject_cast passes null through.
    // The one check below therefore covers both a failed load and a plugin without this interface.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    if (collection == nullptr) {
        ADD_FAILURE() << "cannot load " << kPluginFile.toStdString() << ": "
                      << loader.errorString().toStdString();
        return {};
    }
    return collection->customWidgets();
}

// A loader that sees our plugin only, not whatever the system's Designer
// folder holds.
std::unique_ptr<QUiLoader> PluginUiLoader() {
    auto loader = std::make_unique<QUiLoader>();
    // A new QUiLoader starts with the default plugin folders. Clearing has to come before adding,
    // or it would drop our folder as well.
    loader->clearPluginPaths();
    // The loader searches folders, so the file name is cut off the plugin's path.
    loader->addPluginPath(QFileInfo(kPluginFile).absolutePath());
    return loader;
}

// The form has no parent, so the returned pointer owns it and all its children. A failed load is
// recorded here without stopping the test, which is why callers assert that the result is not null
// before using it.
std::unique_ptr<QWidget> LoadForm(QUiLoader& loader, const QByteArray& ui) {
    QBuffer buffer;
    // QBuffer refuses new data while it is open, so the bytes go in before open().
    buffer.setData(ui);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> form(loader.load(&buffer));
    EXPECT_NE(form, nullptr) << loader.errorString().toStdString();
    return form;
}

// The name of an enumeration property's value, as a .ui file writes it.
QString EnumKey(const QObject& object, const char* property) {
    const QMetaObject& meta = *object.metaObject();
    // For an unknown property name the index is -1 and the property is an invalid one. Its key
    // then comes out as an empty string, so a misspelt name fails the comparison instead of
    // crashing.
    const QMetaProperty p = meta.property(meta.indexOfProperty(property));
    return QString::fromLatin1(p.enumerator().valueToKey(p.read(&object).toInt()));
}

TEST(DesignerPlugin, ListsTheThreeWidgetsInGroupQelWithIconsAndInstalledIncludes) {
    const QList<QDesignerCustomWidgetInterface*> widgets = PluginWidgets();
    QStringList names;
    for (QDesignerCustomWidgetInterface* widget : widgets) {
        const QString name = widget->name();
        names << name;
        // Adds the widget's name to each failure in this pass, as the same checks run for every
        // widget.
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(widget->group(), QStringLiteral("Qel"));
        EXPECT_FALSE(widget->icon().pixmap(32, 32).isNull());
        EXPECT_FALSE(widget->toolTip().isEmpty());
        EXPECT_FALSE(widget->whatsThis().isEmpty());
        EXPECT_FALSE(widget->isContainer());
        // Angle brackets make uic write #include <...>; the header must be one
        // the package installs under that name.
        const QString include = widget->includeFile();
        EXPECT_EQ(include, QStringLiteral("<qel/widgets/%1.h>").arg(name));
        // mid(1) drops the opening bracket and chopped(1) the closing one:
        // "<qel/widgets/QelNumberEdit.h>" is looked up as qel/widgets/QelNumberEdit.h below the
        // include root.
        EXPECT_TRUE(QFileInfo::exists(kIncludeRoot + QLatin1Char('/') + include.mid(1).chopped(1)))
            << include.toStdString();

        widget->initialize(nullptr);
        EXPECT_TRUE(widget->isInitialized());
        // Made without a parent, so the test owns the widget and deletes it at the end of each
        // pass.
        const std::unique_ptr<QWidget> made(widget->createWidget(nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(QString::fromLatin1(made->metaObject()->className()), name);
    }
    // The lists are compared in order, so a change in the order of the plugin's collection fails
    // here too.
    EXPECT_EQ(names,
              QStringList({QStringLiteral("QelGradientFill"), QStringLiteral("QelColorSelector"),
                           QStringLiteral("QelNumberEdit")}));
}

TEST(DesignerPlugin, EachWidgetsStartingFormLoadsAtItsGeometry) {
    const std::unique_ptr<QUiLoader> loader = PluginUiLoader();
    for (QDesignerCustomWidgetInterface* widget : PluginWidgets()) {
        SCOPED_TRACE(widget->name().toStdString());
        // The XML a widget hands to Designer for a new instance is loaded here as a whole form, so
        // the form's top widget is the custom widget itself.
        const std::unique_ptr<QWidget> made = LoadForm(*loader, widget->domXml().toUtf8());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(QString::fromLatin1(made->metaObject()->className()), widget->name());
        EXPECT_GE(made->width(), 24);
        EXPECT_GE(made->height(), 20);
    }
}

TEST(DesignerPlugin, UiLoaderCreatesTheWidgetsWithTheirPropertiesSet) {
    const std::unique_ptr<QUiLoader> loader = PluginUiLoader();
    for (const char* name : {"QelGradientFill", "QelColorSelector", "QelNumberEdit"}) {
        EXPECT_TRUE(loader->availableWidgets().contains(QLatin1String(name))) << name;
    }

    const std::unique_ptr<QWidget> form = LoadForm(*loader, R"(<ui version="4.0">
 <widget class="QWidget" name="form">
  <layout class="QVBoxLayout" name="column">
   <item>
    <widget class="QelGradientFill" name="panel">
     <property name="fillType"><enum>QelGradientFill::FillType::Radial</enum></property>
     <property name="nrColors"><number>32</number></property>
     <property name="colorFirst"><color><red>255</red><green>204</green><blue>0</blue></color></property>
     <property name="gridMode"><enum>Both</enum></property>
     <property name="frameStyle"><enum>QelGradientFill::Engraved</enum></property>
    </widget>
   </item>
   <item>
    <widget class="QelColorSelector" name="selector">
     <property name="numColors"><number>47</number></property>
     <property name="color"><color><red>0</red><green>128</green><blue>128</blue></color></property>
    </widget>
   </item>
   <item>
    <widget class="QelNumberEdit" name="number">
     <property name="inputFormat"><enum>QelNumberEdit::Hexadecimal</enum></property>
     <property name="decimalSeparator"><enum>QelNumberEdit::Comma</enum></property>
     <property name="rangeLow"><double>0.0</double></property>
     <property name="rangeHigh"><double>4096.0</double></property>
    </widget>
   </item>
  </layout>
 </widget>
</ui>
)");
    ASSERT_NE(form, nullptr);

    const auto* panel = form->findChild<QWidget*>(QStringLiteral("panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(EnumKey(*panel, "fillType"), QStringLiteral("Radial"));
    EXPECT_EQ(panel->property("nrColors").toInt(), 32);
    EXPECT_EQ(panel->property("colorFirst").value<QColor>(), QColor(255, 204, 0));
    EXPECT_EQ(EnumKey(*panel, "gridMode"), QStringLiteral("Both"));
    EXPECT_EQ(EnumKey(*panel, "frameStyle"), QStringLiteral("Engraved"));

    const auto* selector = form->findChild<QWidget*>(QStringLiteral("selector"));
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->property("numColors").toInt(), 47);
    EXPECT_EQ(selector->property("color").value<QColor>(), QColor(0, 128, 128));

    const auto* number = form->findChild<QWidget*>(QStringLiteral("number"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(EnumKey(*number, "inputFormat"), QStringLiteral("Hexadecimal"));
    EXPECT_EQ(EnumKey(*number, "decimalSeparator"), QStringLiteral("Comma"));
    EXPECT_EQ(number->property("rangeHigh").toDouble(), 4096.0);
}

// A form may name an enumerator that does not exist or give any number; the
// field keeps the value it has.
TEST(DesignerPlugin, AFormsUnknownNotationOrSeparatorIsRefused) {
    const std::unique_ptr<QUiLoader> loader = PluginUiLoader();
    const std::unique_ptr<QWidget> number = LoadForm(*loader, R"(<ui version="4.0">
 <widget class="QelNumberEdit" name="number">
  <property name="inputFormat"><enum>QelNumberEdit::Bogus</enum></property>
  <property name="decimalSeparator"><number>-1</number></property>
 </widget>
</ui>
)");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(EnumKey(*number, "inputFormat"), QStringLiteral("Dynamic"));
    EXPECT_EQ(EnumKey(*number, "decimalSeparator"), QStringLiteral("System"));
}

// A form naming a value that is no enumerator (an unknown key, which the
// loader passes on as -1, a number, a key of an older version) leaves the
// property as it was.
TEST(DesignerPlugin, AnEnumerationValueThatNamesNoEnumeratorIsRefused) {
    const std::unique_ptr<QUiLoader> loader = PluginUiLoader();
    const std::unique_ptr<QWidget> form = LoadForm(*loader, R"(<ui version="4.0">
 <widget class="QWidget" name="form">
  <layout class="QVBoxLayout" name="column">
   <item>
    <widget class="QelGradientFill" name="unknownKeys">
     <property name="fillType"><enum>QelGradientFill::Bogus</enum></property>
     <property name="gridMode"><enum>QelGradientFill::Horiz</enum></property>
     <property name="frameStyle"><enum>Sideways</enum></property>
    </widget>
   </item>
   <item>
    <widget class="QelGradientFill" name="numbers">
     <property name="fillType"><number>-1</number></property>
     <property name="gridMode"><number>4</number></property>
     <property name="frameStyle"><number>7</number></property>
    </widget>
   </item>
  </layout>
 </widget>
</ui>
)");
    ASSERT_NE(form, nullptr);
    for (const char* name : {"unknownKeys", "numbers"}) {
        const auto* panel = form->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(panel, nullptr) << name;
        EXPECT_EQ(EnumKey(*panel, "fillType"), QStringLiteral("Horizontal")) << name;
        EXPECT_EQ(EnumKey(*panel, "gridMode"), QStringLiteral("NoGrid")) << name;
        EXPECT_EQ(EnumKey(*panel, "frameStyle"), QStringLiteral("NoFrame")) << name;
    }
}

// Hostile forms, seeds for a loader fuzz target too: each widget class at a
// geometry that is huge, at the int limits or negative, inside a small shown
// window. Each must load, show, paint (never opening a dialog: an oversized
// panel paints a placeholder), follow the window's resize and go; the sanitizer build
// checks that nothing overflows or reads freed memory on the way.
struct HostileGeometry {
    const char* what;
    long long x, y, width, height;
};

QByteArray FormWith(const QString& className, const HostileGeometry& g) {
    return QStringLiteral(R"(<ui version="4.0">
 <widget class="QWidget" name="form">
  <property name="geometry"><rect><x>0</x><y>0</y><width>200</width><height>120</height></rect></property>
  <widget class="%1" name="hostile">
   <property name="geometry"><rect><x>%2</x><y>%3</y><width>%4</width><height>%5</height></rect></property>
  </widget>
 </widget>
</ui>
)")
        .arg(className)
        .arg(g.x)
        .arg(g.y)
        .arg(g.width)
        .arg(g.height)
        .toUtf8();
}

TEST(DesignerPlugin, HostileGeometryLoadsShowsAndGoesWithoutHarm) {
    const HostileGeometry cases[] = {
        {"just past the bitmap limit", 0, 0, 16385, 16385},
        {"int max everywhere", INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {"int min origin", INT_MIN, INT_MIN, INT_MAX, INT_MAX},
        {"negative size", -5, -5, -100, -100},
        {"beyond int in the file", 0, 0, 4294967296LL, 99999999999LL},
    };
    const std::unique_ptr<QUiLoader> loader = PluginUiLoader();
    // Fusion paints a combo box through a pixmap of its whole size: at these
    // sizes Qt's allocation fails (and the sanitizer's allocator aborts),
    // whoever owns the box. The Windows style paints directly.
    const QString formerStyle = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Windows"));
    struct TRestoreStyle {
        QString name;
        ~TRestoreStyle() { QApplication::setStyle(name); }
    } restoreStyle{formerStyle};
    const qel::test::ModalWatchdog watchdog;
    for (const char* className : {"QelGradientFill", "QelColorSelector", "QelNumberEdit"})
        for (const HostileGeometry& g : cases) {
            SCOPED_TRACE(std::string(className) + ", " + g.what);
            std::unique_ptr<QWidget> form = LoadForm(*loader, FormWith(className, g));
            ASSERT_NE(form, nullptr);
            // Its size is not read here: at these limits Qt's own QRect::width()
            // overflows in the code that calls it.
            ASSERT_NE(form->findChild<QWidget*>(QStringLiteral("hostile")), nullptr);
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
            QApplication::processEvents();
            form->resize(240, 150);
            QApplication::processEvents();
            EXPECT_FALSE(form->grab().isNull());
            form.reset();
            QApplication::processEvents();
            EXPECT_FALSE(watchdog.DialogOpened());
        }
}

} // namespace
