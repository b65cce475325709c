// Start-up of the bench window and the caption rule.

#include <algorithm>

#include "TForm1.h"

TForm1::TForm1(std::unique_ptr<IModalDialogs> dialogs, QWidget* parent) : QMainWindow(parent), Dialogs(std::move(dialogs))
{
    setObjectName(QStringLiteral("Form1"));
    move(3, 2);
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate()
{
    CaptionPrefix = QStringLiteral("Эмулятор микротренажера Ventrik    ");
    InitStringGrid1();
    InitStringGrid2();
    InitStringGrid3();
    InitStringGrid4();
    Loaded = false;
    PrevPC = 0;
    ClearAll();
    FileName = QStringLiteral("     ");
    NameChosen = false;
    FileState = NothingToSave;
    SetCaption();
    OpenDialog1.DefaultExt = QStringLiteral("rom");
    SaveDialog1.DefaultExt = QStringLiteral("rom");
    SaveDialog2.DefaultExt = QStringLiteral("txt");
    OpenDialog1.Filter = QStringLiteral("Файлы для стенда Ventrik|*.rom");
    SaveDialog1.Filter = QStringLiteral("Файлы для стенда Ventrik|*.rom");
    SaveDialog2.Filter = QStringLiteral("Файлы для отчета-Ventrik|*.txt");
}

void TForm1::ClearAll()
{
    InitMachine(Machine);
    InitAll();
    ShowAll();
}

QString TForm1::NamePart(const QString& fileName)
{
    const qsizetype separator = std::max({fileName.lastIndexOf(QLatin1Char('\\')), fileName.lastIndexOf(QLatin1Char(':')),
                                          fileName.lastIndexOf(QLatin1Char('/'))});
    return fileName.mid(separator + 1);
}

// Qt reads "[*]" in a title as the place of its modified marker, and shows "[*][*]" as "[*]".
void TForm1::SetCaption()
{
    QString caption = CaptionPrefix + NamePart(FileName);
    setWindowTitle(caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}
