// The window's wiring to the form, through the real widgets: clicks, menu items and the close
// button reach their handlers, typed text reaches the form, and the form's row colours, field
// texts, caption and error box show in the window.

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>

#include "TestBytes.h"
#include "WindowFixture.h"

namespace {

const QColor LightGreen(192, 220, 192);
const QColor Yellow(255, 255, 0);

}  // namespace

class Wiring : public WindowFixture {
protected:
    // Every row's colour: 'g' light green, 'y' yellow, '.' unmarked; a row must be one colour.
    std::string Marked() const
    {
        const QColor plain = QApplication::palette(Cell(0, 0)).color(QPalette::Base);
        std::string rows;
        for (int word = 0; word < 16; ++word) {
            const QColor c = RowColour(word);
            for (int byte = 1; byte < 8; ++byte)
                if (RowColour(word, byte) != c)
                    return "row " + std::to_string(word) + " has mixed colours";
            rows += c == LightGreen ? 'g' : c == Yellow ? 'y' : c == plain ? '.' : '?';
        }
        return rows;
    }

    void Trigger(const char* action)
    {
        auto* item = Window->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
    }
};

TEST_F(Wiring, StepAndResetPaintTheRowsOfTheRealFields)
{
    Click("Button5");
    EXPECT_EQ(Marked(), "gy..............");
    EXPECT_EQ(Field("PCEdit")->text(), "0001");
    Click("Button5");
    EXPECT_EQ(Marked(), ".gy.............");
    Click("Button3");
    EXPECT_EQ(Marked(), "................");
    EXPECT_EQ(Field("PCEdit")->text(), "0000");
    EXPECT_FALSE(Window->Form.Loaded);
}

TEST_F(Wiring, TypedTextReachesTheFormAndABadFieldShowsTheErrorBox)
{
    Type(Field("PCEdit"), "0011");
    Click("Button2");
    EXPECT_EQ(Window->Form.Machine.PC, 3);
    EXPECT_EQ(Window->Form.FileState, TForm1::PanelsLoaded);
    EXPECT_FALSE(Edit(FirstDecodeEdit)->text().isEmpty());

    Type(Cell(5, 4), QString::fromStdU16String(DecodeCp1251("11\xCE"
                                                            "1")));  // "11О1", Cyrillic O
    Click("Button2");
    ASSERT_EQ(Script.Errors.size(), 1u);
    EXPECT_EQ(EncodeCp1251(Script.Errors[0]), "'\xCE' is not a valid integer value.");
}

TEST_F(Wiring, MenuItemsRunTheirCommandsAndTheCaptionFollows)
{
    for (int i = 0; i < 3; ++i)
        Script.ChosenNames.push_back(std::nullopt);
    Trigger("mnuOpen");
    Trigger("mnuSaveAs");
    Trigger("mnuReport");
    ASSERT_EQ(Script.Opened.size(), 3u);
    EXPECT_EQ(Script.Opened[0].Kind, TFileDialog::TKind::Open);
    EXPECT_EQ(Script.Opened[1].DefaultExt, u"rom");
    EXPECT_EQ(Script.Opened[2].DefaultExt, u"txt");

    Trigger("mnuNew");
    // ends in "Общий.rom"
    EXPECT_TRUE(Cp1251Bytes(Window->windowTitle()).ends_with(HexBytes("CE E1 F9 E8 E9 2E 72 6F 6D")));

    Trigger("mnuClose");
    EXPECT_FALSE(Window->isVisible());
    EXPECT_TRUE(Script.Prompts.empty());
}

TEST_F(Wiring, CloseButtonAsksTheFormWhichMayKeepTheWindowOpen)
{
    Click("Button2");
    Script.Answers = {TAnswer::Cancel, TAnswer::No};
    Window->close();
    EXPECT_TRUE(Window->isVisible());
    Window->close();
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Script.Prompts.size(), 2u);
}

// "Выйти" closes the window after its command, through the same question as the close button.
TEST_F(Wiring, MenuCloseAsksTheFormOnceItsCommandIsOver)
{
    Click("Button2");
    Script.Answers = {TAnswer::Cancel};
    Trigger("mnuClose");
    EXPECT_TRUE(Window->isVisible());
    Script.Answers = {TAnswer::No};
    Trigger("mnuClose");
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Script.Prompts.size(), 2u);
}

// The caption shows a file's name as it is, also where Qt would read "[*]" as the place of its
// modified marker.
TEST_F(Wiring, CaptionShowsTheNameAsItIs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"a[*].rom", "[*][*]b.rom", "<b>c.rom"}) {
        SCOPED_TRACE(name);
        Script.ChosenNames.push_back(folder.filePath(QString::fromLatin1(name)).toStdU16String());

        Trigger("mnuSaveAs");

        ASSERT_NE(Window->windowHandle(), nullptr);
        EXPECT_EQ(Window->windowHandle()->title(),
                  QString::fromStdU16String(Window->Form.CaptionPrefix) + QString::fromLatin1(name));
    }
    EXPECT_TRUE(Script.Errors.empty());
}
