// The one place where errors are caught: every event of a front end runs its handler through
// Guarded, which shows a failure in the error box and returns to the front end. No exception
// reaches a toolkit's own frames.

#include <exception>
#include <string>
#include <utility>

#include "TForm1.h"
#include "TextCodec.h"

bool TForm1::Guarded(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        // Messages are Windows-1251; a full stop follows one whose last character is above ".".
        std::string message = error.what();
        if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
            message += '.';
        Dialogs.ShowError(DecodeCp1251(message));
        return false;
    }
}

bool TForm1::Run(void (TForm1::*handler)())
{
    return Guarded([this, handler] { (this->*handler)(); });
}

namespace {

struct THandler {
    std::string_view Control;
    void (TForm1::*Click)();
};

constexpr THandler ClickHandlers[] = {
    {"Button5", &TForm1::Button5Click},         {"Button3", &TForm1::Button3Click},
    {"Button2", &TForm1::Button2Click},         {"mnuNew", &TForm1::mnuNewClick},
    {"mnuOpen", &TForm1::mnuOpenClick},         {"mnuSave", &TForm1::mnuSaveClick},
    {"mnuSaveAs", &TForm1::mnuSaveAsClick},     {"mnuClose", &TForm1::mnuCloseClick},
    {"mnuReport", &TForm1::mnuReportClick},     {"mnuCheckLab", &TForm1::mnuCheckLabClick},
    {"mnuCopyLink", &TForm1::mnuCopyLinkClick},
};

}  // namespace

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
