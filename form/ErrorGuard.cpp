// The one place where errors are caught: every event of a front end runs its handler through
// Guarded, which shows a failure in the error box, points at the field that failed to convert,
// and returns to the front end. No exception reaches a toolkit's own frames.

#include <exception>
#include <string>
#include <utility>

#include "Layout.h"
#include "TForm1.h"
#include "TextCodec.h"

namespace {

struct THandler {
    std::string_view Control;
    void (TForm1::*Click)();
};

// The buttons, the menu entries and the keys' commands (Layout.cpp's key table) by their names.
constexpr THandler ClickHandlers[] = {
    {"Button5", &TForm1::Button5Click},
    {"Button3", &TForm1::Button3Click},
    {"Button2", &TForm1::Button2Click},
    {"mnuNew", &TForm1::mnuNewClick},
    {"mnuOpen", &TForm1::mnuOpenClick},
    {"mnuSave", &TForm1::mnuSaveClick},
    {"mnuSaveAs", &TForm1::mnuSaveAsClick},
    {"mnuClose", &TForm1::mnuCloseClick},
    {"mnuReport", &TForm1::mnuReportClick},
    {"mnuCheckLab", &TForm1::mnuCheckLabClick},
    {"mnuCopyLink", &TForm1::mnuCopyLinkClick},
    {"mnuStepBack", &TForm1::mnuStepBackClick},
    {"mnuHistory", &TForm1::mnuHistoryClick},
    {"mnuCompare", &TForm1::mnuCompareClick},
    {"mnuDataPath", &TForm1::mnuDataPathClick},
    {"mnuKeys", &TForm1::mnuKeysClick},
    {"NextWord", &TForm1::NextWordKey},
    {"PreviousWord", &TForm1::PreviousWordKey},
    {"GoToPC", &TForm1::PCKey},
    {"GoToWord", &TForm1::GoToWordKey},
};

// The name a screen reader gives the field, from the layout table.
std::u16string_view AccessibleName(std::string_view field)
{
    for (const TControl& control : Controls())
        if (control.Name == field)
            return control.AccessibleName;
    return {};
}

}  // namespace

bool TForm1::Guarded(const std::function<void()>& handler)
{
    ConvertingField = {};
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        // Messages are Windows-1251; a full stop follows one whose last character is above ".".
        std::string message = error.what();
        if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
            message += '.';
        const std::u16string shown = DecodeCp1251(message);
        Dialogs.ShowError(shown);
        // The box is closed: the field that failed gets the focus, and the status line names it.
        const std::string_view field = std::exchange(ConvertingField, {});
        if (field.empty()) {
            SetStatus(shown);
        } else {
            View.FocusField(field);
            SetStatus(std::u16string(AccessibleName(field)) + u": " + shown);
        }
        return false;
    }
}

bool TForm1::Run(void (TForm1::*handler)())
{
    return Guarded([this, handler] { (this->*handler)(); });
}

bool TForm1::Click(std::string_view control)
{
    for (const THandler& handler : ClickHandlers)
        if (handler.Control == control)
            return Run(handler.Click);
    if (const TExample* example = ExampleOfMenu(control))
        return Guarded([this, example] { mnuExampleClick(*example); });
    return true;
}

// A failure inside FormClose keeps the window open.
bool TForm1::Close()
{
    TCloseAction action = TCloseAction::caNone;
    Guarded([this, &action] { FormClose(action); });
    return action == TCloseAction::caFree;
}

bool TForm1::TakeCloseRequest() { return std::exchange(CloseRequested, false); }
