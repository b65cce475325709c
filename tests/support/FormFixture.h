#pragma once
// A bench form over a fake view that keeps the field texts, the row colours with their words and
// cues, the fields marked as changed, the status line with every text it was given, the focus,
// the caption, the links handed over and the picture of the data path as a window would show
// them, with scripted dialogs and the desktop's files. The fake knows the edit fields of the
// layout table and fails the test when the form names any other.

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FormView.h"
#include "HostFiles.h"
#include "Layout.h"
#include "ScriptedDialogs.h"
#include "TextCodec.h"
#include "TForm1.h"

class TFakeView : public IFormView {
public:
    TFakeView()
    {
        for (const TControl& control : Controls())
            if (control.Kind == TControlKind::Edit)
                Fields.emplace(control.Name, std::u16string());
    }

    std::map<std::string, std::u16string, std::less<>> Fields;  // every edit field's text
    std::array<std::optional<TColour>, 16> Rows{};              // nothing: the field colour
    std::array<std::u16string, 16> RowDescriptions{};
    std::array<TRowCue, 16> RowCues{};
    std::map<std::string, std::u16string, std::less<>> Changed;  // the fields marked, with their descriptions
    std::vector<std::u16string> Statuses;                        // every text the status line was given
    std::string Focus;                                           // the control with the focus
    bool Selected = false;                                       // its whole text selected
    std::u16string Caption;
    std::vector<std::string> Links;  // every program link handed over to be copied
    bool Open = true;
    int HistoryOpened = 0;         // the times the history view was opened
    std::size_t HistoryRows = 0;   // the history's rows and the one shown, as last told
    std::size_t HistoryShown = 0;
    bool PathOpen = false;           // the picture of the data path opened
    std::optional<TPathMarks> Path;  // what it was last given to show, with the sentence
    std::u16string PathSentence;

    std::u16string Status() const { return Statuses.empty() ? std::u16string() : Statuses.back(); }

    std::u16string EditText(std::string_view field) const override
    {
        const auto found = Fields.find(field);
        if (found == Fields.end()) {
            ADD_FAILURE() << "no field " << field;
            return {};
        }
        return found->second;
    }

    void SetEditText(std::string_view field, const std::u16string& text) override
    {
        const auto found = Fields.find(field);
        if (found == Fields.end())
            ADD_FAILURE() << "no field " << field;
        else
            found->second = text;
    }

    void SetRowColour(int word, std::optional<TColour> colour) override
    {
        ASSERT_TRUE(word >= 0 && word < 16) << word;
        Rows[static_cast<std::size_t>(word)] = colour;
    }

    void SetRowDescription(int word, std::u16string_view description) override
    {
        ASSERT_TRUE(word >= 0 && word < 16) << word;
        RowDescriptions[static_cast<std::size_t>(word)] = description;
    }

    void SetRowCue(int word, TRowCue cue) override
    {
        ASSERT_TRUE(word >= 0 && word < 16) << word;
        RowCues[static_cast<std::size_t>(word)] = cue;
    }

    void SetChanged(std::string_view field, std::u16string_view description) override
    {
        if (!Fields.contains(field))
            ADD_FAILURE() << "no field " << field;
        else if (description.empty())
            Changed.erase(std::string(field));
        else
            Changed[std::string(field)] = description;
    }

    void SetStatus(const std::u16string& text) override { Statuses.push_back(text); }

    std::string FocusedControl() const override { return Focus; }

    void FocusField(std::string_view field) override
    {
        if (!Fields.contains(field))
            ADD_FAILURE() << "no field " << field;
        Focus = field;
        Selected = true;
    }

    void SetCaption(const std::u16string& caption) override { Caption = caption; }

    bool CopyLink(std::string_view link) override
    {
        Links.emplace_back(link);
        return true;
    }

    void ShowHistory() override { ++HistoryOpened; }

    void HistoryChanged(std::size_t rows, std::size_t shown) override
    {
        HistoryRows = rows;
        HistoryShown = shown;
    }

    void OpenPath() override { PathOpen = true; }

    void ShowPath(const TPathMarks& marks, std::u16string_view sentence) override
    {
        Path = marks;
        PathSentence = sentence;
    }
};

class FormFixture : public testing::Test {
protected:
    FormFixture() { Form.Run(&TForm1::FormCreate); }

    std::u16string Text(std::string_view field) const { return View.EditText(field); }
    static std::string_view Edit(int number) { return EditName(number); }
    // The program cell of word r, byte c.
    static std::string_view Cell(int word, int byte) { return EditName(ProgramEdit(word, byte)); }

    // Replaces a field's text as a user does by typing.
    void Type(std::string_view field, const std::u16string& text) { View.SetEditText(field, text); }

    // A click, then the close the command asked for, as a front end does once it is over.
    void Click(std::string_view control)
    {
        Form.Click(control);
        if (Form.TakeCloseRequest())
            CloseWindow();
    }
    // The window's close button.
    void CloseWindow()
    {
        if (Form.Close())
            View.Open = false;
    }
    void Step() { Click("Button5"); }
    void Reset() { Click("Button3"); }
    void Load() { Click("Button2"); }

    // Every row's colour: 'g' light green, 'y' yellow, '.' unmarked.
    std::string Marked() const
    {
        std::string rows;
        for (const std::optional<TColour>& colour : View.Rows)
            rows += !colour ? '.' : *colour == 0xC0DCC0 ? 'g' : *colour == 0x00FFFF ? 'y' : '?';
        return rows;
    }

    // Every row's cue in the same letters.
    std::string Cued() const
    {
        std::string rows;
        for (const TRowCue cue : View.RowCues)
            rows += cue == TRowCue::None ? '.' : cue == TRowCue::JustExecuted ? 'g' : 'y';
        return rows;
    }

    // Every row's description in the same letters.
    std::string Told() const
    {
        std::string rows;
        for (const std::u16string& text : View.RowDescriptions)
            rows += text.empty()                           ? '.'
                    : text == TForm1::PrevPCDescription()  ? 'g'
                    : text == TForm1::CurrentDescription() ? 'y'
                                                           : '?';
        return rows;
    }

    ScriptedDialogs Script;
    TFakeView View;
    THostFiles Files;
    TForm1 Form{View, Script, Files};
};

// A text given as Windows-1251 bytes, as the program holds it.
inline std::u16string Cp1251(const std::string& bytes) { return DecodeCp1251(bytes); }
