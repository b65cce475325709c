#include "FileDialogs.h"

#include <cstdlib>

#include "HostText.h"
#include "TForm1.h"

namespace {

// Where the file dialogs start: the given folder on Windows, the home folder elsewhere (the
// root folder when HOME is unset).
std::u16string StartFolder([[maybe_unused]] std::u16string_view windowsFolder)
{
#ifdef _WIN32
    return std::u16string(windowsFolder);
#else
    const char* home = std::getenv("HOME");
    return home && *home ? Utf16(home) : u"/";
#endif
}

// A chosen name whose name part has no extension gets the dialog's default one.
std::u16string WithDefaultExt(const std::u16string& chosen, const TFileDialog& dialog)
{
    if (dialog.DefaultExt.empty() || TForm1::NamePart(chosen).find(u'.') != std::u16string::npos)
        return chosen;
    return chosen + u'.' + dialog.DefaultExt;
}

}  // namespace

std::optional<std::u16string> RunDialog(IModalDialogs& dialogs, TFileDialog& dialog, std::u16string_view windowsFolder)
{
    dialog.InitialDir = StartFolder(windowsFolder);
    const std::optional<std::u16string> chosen = dialogs.Execute(dialog);
    if (!chosen)
        return std::nullopt;
    return WithDefaultExt(*chosen, dialog);
}
