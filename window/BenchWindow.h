#pragma once
// The bench window: a Qt view over the form. It creates every control from the layout table with
// its accessible name, shows what the form writes into its fields, rows (in colour, in the
// fields' accessible descriptions and by the cues beside them), the changed fields' cues, the
// status line under the bench (which a screen reader reads at once, through TAnnouncer) and the
// caption, and hands every click, menu command, key of the layout table and close request to the
// form. The bench stands in a scroll area, which shows scroll bars only when the window is
// smaller than the bench (a small screen, a large scale factor).

#include <QMainWindow>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Announcer.h"
#include "FormView.h"
#include "HostFiles.h"
#include "TForm1.h"

class QCloseEvent;
class QLabel;
class QLineEdit;
class TBenchField;
class THistoryView;
class TDataPathWindow;

class TBenchWindow : public QMainWindow, public IFormView {
    Q_OBJECT

public:
    explicit TBenchWindow(IModalDialogs& dialogs, QWidget* parent = nullptr);

    std::u16string EditText(std::string_view field) const override;
    void SetEditText(std::string_view field, const std::u16string& text) override;
    void SetRowColour(int word, std::optional<TColour> colour) override;
    void SetRowDescription(int word, std::u16string_view description) override;
    void SetRowCue(int word, TRowCue cue) override;
    void SetChanged(std::string_view field, std::u16string_view description) override;
    void SetStatus(const std::u16string& text) override;
    std::string FocusedControl() const override;
    void FocusField(std::string_view field) override;
    void SetCaption(const std::u16string& caption) override;
    void ShowHistory() override;
    void HistoryChanged(std::size_t rows, std::size_t shown) override;
    // The picture of the data path, in its own window, made when first opened.
    void OpenPath() override;
    void ShowPath(const TPathMarks& marks, std::u16string_view sentence) override;
    TDataPathWindow* PathWindow = nullptr;

    THostFiles Files;
    TForm1 Form;

protected:
    // Every request to close the window asks the form, which may keep it open.
    void closeEvent(QCloseEvent* event) override;
    // Paints the row cues on the client area, under its controls.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Shown for the first time, the window knows its frame and fits the screen with it.
    void showEvent(QShowEvent* event) override;

private:
    // Creates every control of the layout table at its place, the menu bar and the tab order;
    // every button and menu item hands its click to the form.
    void CreateControls();
    void CreateMenu();
    // The whole bench where the screen has room for it, else as much as it has, with scroll bars.
    void FitToScreen();
    void SetTabOrder();
    // The status line under the client area, and a shortcut for every key with a command.
    void CreateStatusLine();
    void CreateKeys();
    // Runs the command of the button or menu item `name`, then closes the window when it asked to.
    void Command(std::string_view name);

    TBenchField* Field(std::string_view name) const;

    std::map<std::string, TBenchField*, std::less<>> Fields;  // every edit field by name
    std::map<std::string, QWidget*, std::less<>> Named;       // every named control
    std::array<std::array<QLineEdit*, 8>, 16> ProgramRows{};  // the program fields of each word
    std::array<TRowCue, 16> RowCues{};
    QWidget* Client = nullptr;
    QLabel* Status = nullptr;
    TAnnouncer* Announcer = nullptr;
    THistoryView* History = nullptr;  // made when the form first tells of its history
    bool Fitted = false;  // fitted to the screen with its frame
    TPathMarks Path;      // what the form last gave the picture of the data path to show
    std::u16string PathSentence;
};
