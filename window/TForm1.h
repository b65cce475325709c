#pragma once
// The bench window: its controls, panels, step commands, reference grids and document
// commands. One class; its methods are spread over files by concern.

#include <QMainWindow>
#include <array>
#include <memory>

#include "ModalDialogs.h"
#include "Unit11.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class QAction;
class QCloseEvent;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(std::unique_ptr<IModalDialogs> dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // Field text (four binary digits, bit 3 first).
    static QString ByToStr(Byte value);
    static Byte StrToBy(const QString& text);

    // Panels.
    void InitAll();
    void ShowProgMem();
    void ShowStackMem();
    void ShowRON();
    void ShowSign();
    void ShowFlags();
    void ShowCommands();
    void ShowAll();
    void LoadProgMem();
    void LoadStackMem();
    void LoadRON();
    void LoadSign();
    void LoadAll();

    // Reference grids.
    void InitStringGrid1();
    void InitStringGrid2();
    void InitStringGrid3();
    void InitStringGrid4();

    // Start-up and caption.
    void FormCreate();
    void ClearAll();
    void SetCaption();

    // Step, reset and load.
    void Button5Click();
    void Button3Click();
    void Button2Click();
    void test();
    void SetMarker();
    void ReSetMarker();

    // Document commands.
    void mnuNewClick();
    void mnuOpenClick();
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuCloseClick();
    void mnuReportClick();
    enum class TCloseAction { caNone, caFree };
    void FormClose(TCloseAction& Action);  // caNone keeps the window open
    void NewFile();
    bool SaveAs();     // false when the user cancelled the dialog
    TAnswer MesNewFile();
    TAnswer MesOldFile();
    void InitFromFile(const QString& name);

    // The machine and the window state.
    TMachineState Machine{};
    bool Loaded = false;
    int PrevPC = 0;
    QString CaptionPrefix;
    QString FileName;
    int FileState = 0;
    QString ReportName;

    // Control tables, bound by InitAll.
    std::array<QLineEdit*, 128> ProgEdits{};
    std::array<QLineEdit*, 4> StackEdits{};
    std::array<QLineEdit*, 16> RONEdits{};

    TFileDialog OpenDialog1{TFileDialog::TKind::Open, {}, {}, {}};
    TFileDialog SaveDialog1{TFileDialog::TKind::Save, {}, {}, {}};
    TFileDialog SaveDialog2{TFileDialog::TKind::Save, {}, {}, {}};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs a handler; any error it raises is shown in the error box and the command ends there.
    template <typename Handler>
    void Guarded(Handler handler);

    std::unique_ptr<IModalDialogs> Dialogs;
};
