// The module's entry points, called by the page: the layout tables, start-up, one command of
// a button or menu item, and whether closing would lose work.

#include <emscripten.h>

#include <string>

#include "LayoutJson.h"
#include "PageDialogs.h"
#include "PageFiles.h"
#include "PageView.h"
#include "TForm1.h"

namespace {

struct TPage {
    PageView View;
    PageDialogs Dialogs;
    PageFiles Files;
    TForm1 Form{View, Dialogs, Files};
};

TPage& Page()
{
    static TPage page;
    return page;
}

// The bodies of EM_JS are JavaScript, which the C++ formatter would mangle.
// clang-format off
EM_JS(void, PageEnd, (), { Module.page.end(); });
// clang-format on

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* VentrikLayout()
{
    static const std::string json = LayoutJson();
    return json.c_str();
}

// The page has built every control.
EMSCRIPTEN_KEEPALIVE void VentrikStart() { Page().Form.Run(&TForm1::FormCreate); }

// A click on the button or menu item `name`; a close it asked for is decided once it is over.
EMSCRIPTEN_KEEPALIVE void VentrikCommand(const char* name)
{
    TPage& page = Page();
    page.Form.Click(name);
    if (page.View.TakeCloseRequest() && page.Form.Close())
        PageEnd();
}

// Closing now would lose work: the form would ask before dropping its document.
EMSCRIPTEN_KEEPALIVE int VentrikHasWork() { return Page().Form.FileState != TForm1::NothingToSave; }
}
