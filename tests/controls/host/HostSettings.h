// Shared by the tests of the toolkit inside a host Qt program: what such a
// program may have chosen for its whole process, and the check that none of
// it changed.
#pragma once

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStringList>
#include <QStyle>

#include <gtest/gtest.h>

namespace qel::test {

struct HostSettings {
    bool quitOnLastWindowClosed;
    QString applicationName;
    QString organizationName;
    QString applicationDisplayName;
    QStyle* style;
    QString styleName;
    QPalette palette;
    QFont font;
    QStringList substitutes; // of the faces the toolkit's fonts ask for

    static HostSettings Read() {
        QStringList substitutes;
        for (const char* face : {"MS Sans Serif", "Arial", "Times New Roman", "Courier New"})
            substitutes << QString(face) + ": " + QFont::substitutes(face).join(", ");
        return {QApplication::quitOnLastWindowClosed(),
                QCoreApplication::applicationName(),
                QCoreApplication::organizationName(),
                QGuiApplication::applicationDisplayName(),
                QApplication::style(),
                QApplication::style()->name(),
                QApplication::palette(),
                QApplication::font(),
                substitutes};
    }
};

inline void ExpectUnchanged(const HostSettings& before) {
    const HostSettings now = HostSettings::Read();
    EXPECT_EQ(now.quitOnLastWindowClosed, before.quitOnLastWindowClosed);
    EXPECT_EQ(now.applicationName.toStdString(), before.applicationName.toStdString());
    EXPECT_EQ(now.organizationName.toStdString(), before.organizationName.toStdString());
    EXPECT_EQ(now.applicationDisplayName.toStdString(),
              before.applicationDisplayName.toStdString());
    EXPECT_EQ(now.style, before.style);
    EXPECT_EQ(now.styleName.toStdString(), before.styleName.toStdString());
    EXPECT_TRUE(now.palette == before.palette) << "the program's palette changed";
    EXPECT_EQ(now.font.toString().toStdString(), before.font.toString().toStdString());
    EXPECT_EQ(now.substitutes.join("; ").toStdString(),
              before.substitutes.join("; ").toStdString());
}

} // namespace qel::test
