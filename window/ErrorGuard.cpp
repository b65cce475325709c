// The one place where errors are caught: every button and menu item runs its handler through
// Guarded, which shows a failure in the error box and returns to the event loop. No exception
// reaches Qt's own frames.

#include <QAction>
#include <QCloseEvent>
#include <QPushButton>
#include <exception>
#include <string_view>

#include "Cp1251.h"
#include "TForm1.h"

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
        Dialogs->ShowError(QString::fromStdU16String(DecodeCp1251(message)));
        return false;
    }
}

void TForm1::ConnectHandlers()
{
    const auto connectButton = [this](QPushButton* button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    connectButton(Button5, &TForm1::Button5Click);
    connectButton(Button3, &TForm1::Button3Click);
    connectButton(Button2, &TForm1::Button2Click);
    const auto connectItem = [this](QAction* item, void (TForm1::*handler)()) {
        connect(item, &QAction::triggered, this, [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    connectItem(mnuNew, &TForm1::mnuNewClick);
    connectItem(mnuOpen, &TForm1::mnuOpenClick);
    connectItem(mnuSave, &TForm1::mnuSaveClick);
    connectItem(mnuSaveAs, &TForm1::mnuSaveAsClick);
    connectItem(mnuClose, &TForm1::mnuCloseClick);
    connectItem(mnuReport, &TForm1::mnuReportClick);
}

// Every request to close the window asks FormClose; a failure inside it keeps the window open.
void TForm1::closeEvent(QCloseEvent* event)
{
    TCloseAction action = TCloseAction::caNone;
    Guarded([this, &action] { FormClose(action); });
    event->setAccepted(action == TCloseAction::caFree);
}
