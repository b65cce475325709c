#pragma once
// The bench window: its controls, panels, step commands, reference grids and document
// commands. One class; its methods are spread over files by concern.

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "ModalDialogs.h"
#include "Unit11.h"

class QColor;
class QLabel;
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
    void SetCaption();  // CaptionPrefix followed by the name part of FileName, shown as it is
    // The text after the last "\", ":" or "/" (dialogs return "/" paths on every host).
    static QString NamePart(const QString& fileName);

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
    // Open once the file is chosen: reads it, then takes its name.
    void OpenChosenFile(const QString& name);
    // Opens a file named on the command line as Open opens the one its dialog chose; an error
    // shows in the error box. An empty name opens nothing.
    void OpenGivenFile(const QString& name);
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuCloseClick();
    void mnuReportClick();
    enum class TCloseAction { caNone, caFree };
    void FormClose(TCloseAction& Action);  // caNone keeps the window open
    void NewFile();
    bool SaveAs();  // false when the user cancelled the dialog; a failure changes nothing of the document
    TAnswer MesNewFile();
    TAnswer MesOldFile();
    void InitFromFile(const QString& name);

    // The values of FileState.
    static constexpr int NothingToSave = 0;  // start-up, or after New
    static constexpr int PanelsLoaded = 1;   // the load button ran since the last Open, Save as or New
    static constexpr int BoundToFile = 2;    // bound to FileName by Open or Save as

    // The Edit numbers that start the blocks after the 128 program fields (Edit1..Edit128).
    static constexpr int FirstStackEdit = 129;   // Edit129..Edit132: stack slots 0 to 3
    static constexpr int FirstRONEdit = 133;     // Edit133..Edit148: RON0 to RON15
    static constexpr int FirstDecodeEdit = 149;  // Edit149..Edit164: decode lines of words 0 to 15

    // The machine and the window state.
    TMachineState Machine{};
    bool Loaded = false;
    int PrevPC = 0;
    QString CaptionPrefix;
    QString FileName;
    bool NameChosen = false;  // FileName was chosen by the user (Open or Save as), not given by start-up or New
    int FileState = NothingToSave;
    QString ReportName;

    // Control tables, bound by InitAll.
    std::array<QLineEdit*, 128> ProgEdits{};
    std::array<QLineEdit*, 4> StackEdits{};
    std::array<QLineEdit*, 16> RONEdits{};

    TFileDialog OpenDialog1{TFileDialog::TKind::Open, {}, {}, {}, {}};
    TFileDialog SaveDialog1{TFileDialog::TKind::Save, {}, {}, {}, {}};
    TFileDialog SaveDialog2{TFileDialog::TKind::Save, {}, {}, {}, {}};

protected:
    // Every request to close the window runs FormClose, which may keep it open.
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout: creates every control at its place, the menu bar and the tab order.
    void CreateControls();
    void CreateMenu();
    void SetTabOrder();
    QLineEdit* CreateEdit(const QString& name, int left, int top, int width);
    QLabel* CreateLabel(const QString& text, int left, int top);
    QTableWidget* CreateGrid(const QString& name, int gridIndex);

    // Connects every button and menu item to its handler through Guarded.
    void ConnectHandlers();
    // Runs a handler; any error it raises is shown in the error box and the command ends there.
    // True when the handler finished without error.
    bool Guarded(const std::function<void()>& handler);

    // Binds ProgEdits entries 8 x word .. 8 x word + 7 (InitEdit1 binds word 0, InitEdit16 word 15).
    void InitEdit(int word);
    void InitEditStack();
    void InitRONEdit();

    // Gives the eight program cells of a word one background colour; a word above 15 has none.
    void PaintRow(int word, const QColor& colour);

    // Controls, by their names.
    std::array<QLineEdit*, 164> Edit{};  // Edit1..Edit164 at index 0..163
    QLineEdit* SPEdit = nullptr;
    QLineEdit* PCEdit = nullptr;
    QLineEdit* RQEdit = nullptr;
    QLineEdit* FlagsEdit = nullptr;
    QLineEdit* VS1OutEdit = nullptr;
    QLineEdit* VU1OutEdit = nullptr;
    QLineEdit* StRegEdit = nullptr;
    QLineEdit* C4FlagEdit = nullptr;
    QLineEdit* OVRFlagEdit = nullptr;
    QLineEdit* F3FlagEdit = nullptr;
    QLineEdit* ZFlagEdit = nullptr;
    QLineEdit* PFlagEdit = nullptr;
    QLineEdit* GFlagEdit = nullptr;
    QLineEdit* C4StRegEdit = nullptr;
    QLineEdit* OVRStRegEdit = nullptr;
    QLineEdit* F3StRegEdit = nullptr;
    QLineEdit* ZStRegEdit = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    std::array<QTableWidget*, 4> StringGrid{};  // StringGrid1..StringGrid4
    QAction* mnuNew = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuReport = nullptr;

    std::unique_ptr<IModalDialogs> Dialogs;
};
