// The module's entry points, called by the page: the bench's language, the layout tables,
// start-up, one command of a button or menu item, a file handed over by the system, a program's
// link in the page's address, whether closing would lose work, and the rows of the history.

#include <emscripten.h>

#include <string>

#include "Catalogue.h"
#include "HostText.h"
#include "JsonText.h"
#include "LayoutJson.h"
#include "PageBridge.h"
#include "PageDialogs.h"
#include "PageFiles.h"
#include "PageView.h"
#include "TForm1.h"

namespace {

// The form comes first: the files ask for a download's name with its program save dialog.
struct TPage {
    PageView View;
    PageDialogs Dialogs;
    TForm1 Form{View, Dialogs, Files};
    PageFiles Files{Form.SaveDialog1};
};

TPage& Page()
{
    static TPage page;
    return page;
}

}  // namespace

extern "C" {

// The bench's language by its code (the page's "?lang="), before the layout is asked for; an
// unknown code leaves it Russian.
EMSCRIPTEN_KEEPALIVE void VentrikChooseLanguage(const char* code)
{
    ChooseBenchLanguage(LanguageOfCode(code).value_or(TLanguage::Russian));
}

// The layout tables and the page's texts in the bench's language.
EMSCRIPTEN_KEEPALIVE const char* VentrikLayout()
{
    static std::string json;
    json = LayoutJson();
    return json.c_str();
}

// The page has built every control.
EMSCRIPTEN_KEEPALIVE void VentrikStart() { Page().Form.Run(&TForm1::FormCreate); }

// A click on the button or menu item `name`; a close it asked for is decided once it is over.
EMSCRIPTEN_KEEPALIVE void VentrikCommand(const char* name)
{
    TForm1& form = Page().Form;
    form.Click(name);
    if (form.TakeCloseRequest() && form.Close())
        PageBridge::End();
}

// The system handed the page the file `name` (UTF-8): it opens as Open opens a chosen file.
EMSCRIPTEN_KEEPALIVE void VentrikOpenGiven(const char* name) { Page().Form.OpenGivenFile(Utf16(name)); }

// The page's address carries the fragment `link` (after its "#"): a program's link ("rom=...")
// opens as Open opens a chosen file; any other fragment does nothing.
EMSCRIPTEN_KEEPALIVE void VentrikOpenLink(const char* link) { Page().Form.OpenGivenLink(link); }

// Row `row` of the history (0: the start) as JSON: its step's number, the word it executed and
// what it did. Asked for only while no command runs.
EMSCRIPTEN_KEEPALIVE const char* VentrikHistoryRow(double row)
{
    static std::string json;
    const TForm1& form = Page().Form;
    const std::size_t index = static_cast<std::size_t>(row);
    if (index >= form.HistoryRows())
        return "null";
    const TForm1::THistoryRow made = form.HistoryRow(index);
    json = "{\"number\":";
    AppendJsonString(json, made.Number);
    json += ",\"word\":";
    AppendJsonString(json, made.Word);
    json += ",\"sentence\":";
    AppendJsonString(json, made.Sentence);
    json += '}';
    return json.c_str();
}

// The history's row `row` chosen: the bench goes to it.
EMSCRIPTEN_KEEPALIVE void VentrikChooseHistoryRow(double row)
{
    Page().Form.ChooseHistoryRow(static_cast<std::size_t>(row));
}

// Closing now would lose work: the form would ask before dropping its document.
EMSCRIPTEN_KEEPALIVE int VentrikHasWork() { return Page().Form.FileState != TForm1::NothingToSave; }
}
