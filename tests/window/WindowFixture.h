#pragma once
// A shown bench window with scripted dialogs, and the ways a user reaches it: fields by name,
// typing, clicks, and the colour of a program row.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BenchWindow.h"
#include "Layout.h"
#include "ScriptedDialogs.h"
#include "TextCodec.h"

// A text's Windows-1251 bytes, to compare with hex written in a test.
inline std::string Cp1251Bytes(const QString& text) { return EncodeCp1251(text.toStdU16String()); }

class WindowFixture : public testing::Test {
protected:
    WindowFixture() { Window->show(); }

    // The client area, which holds every control at its client coordinates.
    QWidget* Client() const { return Window->findChild<QWidget*>(QStringLiteral("Client")); }

    QLineEdit* Field(const QString& name) const
    {
        auto* field = Window->findChild<QLineEdit*>(name);
        EXPECT_NE(field, nullptr) << name.toStdString();
        return field;
    }
    QLineEdit* Edit(int number) const { return Field(QStringLiteral("Edit%1").arg(number)); }
    // The program cell of word r, byte c.
    QLineEdit* Cell(int word, int byte) const { return Edit(ProgramEdit(word, byte)); }

    // Replaces a field's text as a user does: select everything, then type one key per character
    // (QTest::keyClicks takes only ASCII).
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void Click(const char* button) const
    {
        auto* widget = Window->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(widget, nullptr) << button;
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    QColor RowColour(int word, int byte = 0) const { return Cell(word, byte)->palette().color(QPalette::Base); }

    ScriptedDialogs Script;
    std::unique_ptr<TBenchWindow> Window = std::make_unique<TBenchWindow>(Script);
};
