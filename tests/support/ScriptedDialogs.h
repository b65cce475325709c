#pragma once
// The modal interaction of the window, scripted for tests: records every error box, prompt and
// file dialog shown, and answers from queues the test fills beforehand. A prompt or dialog with
// no scripted answer left fails the test and answers Cancel.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <vector>

#include "ModalDialogs.h"

class ScriptedDialogs : public IModalDialogs {
public:
    std::deque<TAnswer> Answers;                     // answers to the coming prompts, in order
    std::deque<std::optional<QString>> ChosenNames;  // results of the coming file dialogs; nullopt = Cancel

    std::vector<QString> Prompts;      // texts of the prompts shown
    std::vector<TFileDialog> Opened;   // settings of the file dialogs shown
    std::vector<QString> Errors;       // messages of the error boxes shown

    TAnswer Confirm(const QString& text) override
    {
        Prompts.push_back(text);
        if (Answers.empty()) {
            ADD_FAILURE() << "unscripted prompt: " << text.toStdString();
            return TAnswer::Cancel;
        }
        const TAnswer answer = Answers.front();
        Answers.pop_front();
        return answer;
    }

    std::optional<QString> Execute(const TFileDialog& dialog) override
    {
        Opened.push_back(dialog);
        if (ChosenNames.empty()) {
            ADD_FAILURE() << "unscripted file dialog: " << dialog.Filter.toStdString();
            return std::nullopt;
        }
        std::optional<QString> name;
        name.swap(ChosenNames.front());
        ChosenNames.pop_front();
        return name;
    }

    void ShowError(const QString& message) override { Errors.push_back(message); }
};
