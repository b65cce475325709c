#pragma once
// The modal interaction of the form, scripted for tests: records every error box, prompt, file
// dialog, information box and lab's results shown, and answers from queues the test fills
// beforehand. A prompt or dialog with no scripted answer left fails the test and answers Cancel.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ModalDialogs.h"
#include "TextCodec.h"

class ScriptedDialogs : public IModalDialogs {
public:
    std::deque<TAnswer> Answers;                            // answers to the coming prompts, in order
    std::deque<std::optional<std::u16string>> ChosenNames;  // results of the coming file dialogs; nullopt = Cancel
    std::deque<std::optional<std::u16string>> Typed;        // answers to the coming text boxes; nullopt = Cancel

    std::vector<std::u16string> Prompts;  // texts of the prompts shown
    std::vector<TFileDialog> Opened;      // settings of the file dialogs shown
    std::vector<std::u16string> Errors;   // messages of the error boxes shown
    struct TInformation {
        std::u16string Title;
        std::u16string Text;
    };
    std::vector<TInformation> Informed;   // the information boxes shown
    std::vector<TLabResults> LabResults;  // the labs' results shown
    std::vector<std::u16string> Asked;    // labels of the text boxes shown
    // The boxes of keys shown: each title with its rows as "key: help".
    std::vector<std::pair<std::u16string, std::vector<std::u16string>>> KeyBoxes;

    TAnswer Confirm(const std::u16string& text) override
    {
        Prompts.push_back(text);
        if (Answers.empty()) {
            ADD_FAILURE() << "unscripted prompt: " << EncodeCp1251(text);
            return TAnswer::Cancel;
        }
        const TAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::optional<std::u16string> Execute(const TFileDialog& dialog) override
    {
        Opened.push_back(dialog);
        if (ChosenNames.empty()) {
            ADD_FAILURE() << "unscripted file dialog: " << EncodeCp1251(dialog.Filter);
            return std::nullopt;
        }
        std::optional<std::u16string> name;
        name.swap(ChosenNames.front());
        ChosenNames.pop_front();
        return name;
    }

    void ShowError(const std::u16string& message) override { Errors.push_back(message); }

    void ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys) override
    {
        std::vector<std::u16string> rows;
        for (const TKeyHelp& key : keys)
            rows.push_back(std::u16string(key.Key) + u": " + std::u16string(key.Help));
        KeyBoxes.emplace_back(title, std::move(rows));
    }

    std::optional<std::u16string> AskText(const std::u16string& title, const std::u16string& label) override
    {
        Asked.push_back(label);
        if (Typed.empty()) {
            ADD_FAILURE() << "unscripted text box: " << EncodeCp1251(title);
            return std::nullopt;
        }
        std::optional<std::u16string> text;
        text.swap(Typed.front());
        Typed.pop_front();
        return text;
    }

    void Inform(const std::u16string& title, const std::u16string& text) override { Informed.push_back({title, text}); }

    void ShowLabResults(const TLabResults& results) override { LabResults.push_back(results); }
};
