#pragma once
// The bench form without a toolkit: the machine, the window state, the control tables, the
// dialogs' settings, and every handler and panel operation. It reaches its front end through
// IFormView (fields, row markers, cues of changed fields, status line, focus, caption),
// IModalDialogs and IDocumentFiles; a front end hands every event to Click, Close or Run, which
// run its handler through the one guard, and closes the window after a command that asked for it
// (TakeCloseRequest).
// One class; its methods are spread over files by concern.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DocumentFiles.h"
#include "Examples.h"
#include "FormView.h"
#include "ModalDialogs.h"
#include "StepDescription.h"
#include "StepHistory.h"
#include "Unit11.h"

class TForm1 {
public:
    TForm1(IFormView& view, IModalDialogs& dialogs, IDocumentFiles& files);

    // The entry points of a front end. Each runs its handler through Guarded and is true when
    // the handler finished without error.
    // Runs any handler, for example Run(&TForm1::FormCreate) once the controls exist.
    bool Run(void (TForm1::*handler)());
    // A click on the button or menu item `control` (Button2, Button3, Button5, mnuNew, mnuOpen,
    // mnuSave, mnuSaveAs, mnuClose, mnuReport, an example's entry, mnuCheckLab, mnuCopyLink,
    // mnuKeys), or the command of a key of the layout table (NextWord, PreviousWord, GoToPC,
    // GoToWord); any other name has no handler and does nothing.
    bool Click(std::string_view control);
    // A request to close the window (its close button, or a command that asked to close): runs
    // FormClose and is true when the window closes.
    bool Close();
    // True once after a command asked to close the window (mnuClose); the front end then calls
    // Close, as its close button does, once the command is over.
    bool TakeCloseRequest();
    // The one place that catches errors: runs handler; an error it raises is shown in the error
    // box, with a full stop added after a last character above ".", and the command ends there.
    // After the box, a field that failed to convert gets the focus with its text selected, and
    // the status line tells the field and the message.
    bool Guarded(const std::function<void()>& handler);

    // Field text (four binary digits, bit 3 first).
    static std::u16string ByToStr(Byte value);
    static Byte StrToBy(std::u16string_view text);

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
    // A cleared machine holding the program the panel shows, each field converted as a load
    // converts it; the form's own machine is left as it is.
    TMachineState PanelProgram();
    // The ten flag fields with the numbers ShowFlags shows in them for a value of Flags.
    struct TFlagField {
        std::string_view Field;
        int Value;
    };
    static std::array<TFlagField, 10> FlagFields(Byte flags);

    // Start-up and caption.
    void FormCreate();
    void ClearAll();
    void SetCaption();  // CaptionPrefix followed by the name part of FileName
    // The text after the last "\", ":" or "/" (dialogs return "/" paths on every host).
    static std::u16string NamePart(std::u16string_view fileName);

    // Step, reset and load.
    void Button5Click();
    void Button3Click();
    void Button2Click();
    void test();
    void SetMarker();
    void ReSetMarker();

    // The result of a step on the bench: the marker on PrevPC and PC, every field as the machine
    // holds it, the fields whose values the step changed marked as changed, and the step in
    // words in the status line. `step` describes the step from the record before it (the
    // engine's DescribeStep), with Machine and PrevPC as they stand after it; it is kept in
    // LastStep. A step runs it; so can anything that puts the machine back to how a step left
    // it and shows that step again.
    void ShowStep(const TStepDescription& step);
    // The description of the last step shown, until a reset, a load, New or Open.
    std::optional<TStepDescription> LastStep;

    // The history of the run: every step since the machine was last replaced, walked back by
    // the step back (mnuStepBack), shown in the history view (mnuHistory) and gone to by its
    // rows. Row 0 is the start (the machine as the command that replaced it left it), row k the
    // state after step k.
    TStepHistory History;
    struct THistoryRow {
        std::u16string Number;    // the step's number
        std::u16string Word;      // the word it executed
        std::u16string Sentence;  // what it did, as the status line told it
    };
    // The rows there are (the start and every step recorded) and the one shown on the bench.
    std::size_t HistoryRows() const;
    std::size_t HistoryRowShown() const;
    // A row made when it is asked for, rebuilt from the history (row 0: the start).
    THistoryRow HistoryRow(std::size_t row) const;
    // Every command that replaces the machine (the load, on its own or on the first step, the
    // reset, New, Open, an example, a program's link) ends here: the history starts afresh
    // from the machine as it now stands and the last step is forgotten.
    void MachineReplaced();
    // One step back: the bench as it was after the step before (after the start: as it was
    // then). Nothing at the start of the history.
    void mnuStepBackClick();
    // Opens the history view.
    void mnuHistoryClick();
    // The bench as it was after step `row` of the history (0: the start); a later step taken
    // from there drops the steps after it. A front end's choice of a row comes through
    // ChooseHistoryRow, which runs this through Guarded.
    void GoToHistoryRow(std::size_t row);
    bool ChooseHistoryRow(std::size_t row);
    // The run compared with a reference program chosen in CompareDialog: both run from the
    // history's start (loading the panels first, as a step would, when they are not loaded)
    // until both halt; at the first step after which they differ the bench goes there (the
    // steps not yet taken are recorded on the way), the history view opens on that row and the
    // status line names the fields that differ with both values; else it tells how many steps
    // they stayed alike.
    void mnuCompareClick();
    TFileDialog CompareDialog{"CompareDialog", TFileDialog::TKind::Open, {}, {}, {}, {}};
    // The picture of the data path (DataPath.h): the command that opens it, and what it shows
    // now: the last step lit, or the record at rest before any step.
    void mnuDataPathClick();
    TPathMarks CurrentPath() const;

    // The keys' commands and the box of keys (the menu entry mnuKeys): the focus to the first
    // field of the next or the previous word (from a field of a word, or else word 0 and 15),
    // to PC, to a word the user names.
    void NextWordKey();
    void PreviousWordKey();
    void PCKey();
    void GoToWordKey();
    void mnuKeysClick();

    // Document commands.
    void mnuNewClick();
    void mnuOpenClick();
    // Open once the file is chosen: reads it, then takes its name.
    void OpenChosenFile(const std::u16string& name);
    // Opens a file named on the command line as Open opens the one its dialog chose, through
    // Guarded, so an error shows in the error box. An empty name opens nothing.
    void OpenGivenFile(const std::u16string& name);
    void mnuSaveClick();
    void mnuSaveAsClick();
    void mnuCloseClick();
    void mnuReportClick();
    // An example's entry: opens its program as Open opens a chosen file, under the example's file
    // name but bound to no file (Save asks for a name), and tells what the example does.
    void mnuExampleClick(const TExample& example);
    enum class TCloseAction { caNone, caFree };
    void FormClose(TCloseAction& Action);  // caNone keeps the window open
    void NewFile();
    bool SaveAs();  // false when the user cancelled the dialog; a failure changes nothing of the document
    TAnswer MesNewFile();
    TAnswer MesOldFile();
    void InitFromFile(const std::u16string& name);
    // Opens a program's link ("rom=...", ProgramLink.h) handed over by the page's address as
    // Open opens a chosen file, through Guarded: the link is read, then Open's prompt asks
    // before the document is dropped. The document is then named as a new one, so that Save
    // asks for a name. A text that is no program link opens nothing.
    void OpenGivenLink(std::string_view link);
    void OpenProgramLink(std::string_view link);

    // The tools of Ventrik's own.
    void mnuCheckLabClick();  // runs a lab file's cases on the program in the panel
    void mnuCopyLinkClick();  // hands the link of the program in the panel to the front end

    // The values of FileState.
    static constexpr int NothingToSave = 0;  // start-up, or after New
    static constexpr int PanelsLoaded = 1;   // the load button ran since the last Open, Save as or New
    static constexpr int BoundToFile = 2;    // bound to FileName by Open or Save as

    // The marker's colours, and the same in words for screen readers (in the bench's language).
    static constexpr TColour PrevPCColour = 0xC0DCC0;   // light green: the word just executed
    static constexpr TColour CurrentColour = 0x00FFFF;  // yellow: the word to execute next
    static std::u16string_view PrevPCDescription();
    static std::u16string_view CurrentDescription();
    // The same of a field the last step changed.
    static std::u16string_view ChangedDescription();

    // The machine and the window state.
    TMachineState Machine{};
    bool Loaded = false;
    int PrevPC = 0;
    std::u16string CaptionPrefix;
    std::u16string FileName;
    bool NameChosen = false;  // FileName was chosen by the user (Open or Save as), not given by start-up or New
    int FileState = NothingToSave;
    std::u16string ReportName;

    // Control tables, bound by InitAll: the names of the fields.
    std::array<std::string_view, 128> ProgEdits{};
    std::array<std::string_view, 4> StackEdits{};
    std::array<std::string_view, 16> RONEdits{};

    TFileDialog OpenDialog1{"OpenDialog1", TFileDialog::TKind::Open, {}, {}, {}, {}};
    TFileDialog SaveDialog1{"SaveDialog1", TFileDialog::TKind::Save, {}, {}, {}, {}};
    TFileDialog SaveDialog2{"SaveDialog2", TFileDialog::TKind::Save, {}, {}, {}, {}};
    TFileDialog LabDialog{"LabDialog", TFileDialog::TKind::Open, {}, {}, {}, {}};

private:
    // Binds ProgEdits entries 8 x word .. 8 x word + 7 (InitEdit1 binds word 0, InitEdit16 word 15).
    void InitEdit(int word);
    void InitEditStack();
    void InitRONEdit();
    // Converts the program fields into words, each byte stored as soon as it is converted.
    void ReadProgramFields(TMicroWord* words);

    // Gives the program row of a word one colour (nothing: the field colour), its words and its
    // cue; a word above 15 has no row.
    void PaintRow(int word, std::optional<TColour> colour, std::u16string_view description, TRowCue cue);

    // A field's text converted to its byte. While it converts, ConvertingField names it, so
    // that a conversion error is known to be this field's.
    Byte ReadField(std::string_view field);
    std::string_view ConvertingField;

    // Marks the fields that show a byte the step changed, once their texts differ; unmarks
    // those of the step before.
    void ShowChanges(const TStepDescription& step);
    // Forgets the last step: no field marked as changed, no LastStep.
    void ForgetStep();
    // A step changes at most the fields of one stack slot, RON[B], SP, PC, RQ, Flags with its ten
    // flag fields, VS1Out, VU1Out and StReg.
    static constexpr std::size_t MaxChangedFields = 19;
    std::array<std::string_view, MaxChangedFields> ChangedFields{};
    std::size_t ChangedCount = 0;

    // The status line and what a screen reader reads.
    void SetStatus(const std::u16string& text);
    // The focus to the first field of a word.
    void FocusWord(int word);

    // Answers a prompt before the document is dropped; true when the command goes on.
    bool GoOnAfter(TAnswer answer);

    // The history's start as the bench showed it: PrevPC and the rows the marker painted then
    // (none after start-up or a reset), for the steps back that return there.
    struct TMarkedRows {
        int JustExecuted;
        int Next;
    };
    int StartPrevPC = 0;
    std::optional<TMarkedRows> StartMarked;
    // Every field's text at the start: a load leaves texts no step would show (the flag fields
    // it does not read, digits as typed), and the start is shown as it was.
    std::vector<std::pair<std::string_view, std::u16string>> StartTexts;
    void StartHistory();
    std::optional<TMarkedRows> Marked;  // the rows the marker paints now
    // Records the step just taken from the machine the history stands at (a history that does
    // not stand at the machine, changed by a save that read the panels back, starts afresh).
    void RecordStep(const TMachineState& before, const TStepDescription& step);
    // Shows the history's current record as the bench showed it then, and tells the view.
    void ShowHistoryPosition();
    void HistoryMoved();

    bool CloseRequested = false;
    IFormView& View;
    IModalDialogs& Dialogs;
    IDocumentFiles& Files;
};
