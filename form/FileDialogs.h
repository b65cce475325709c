#pragma once
// Running a file dialog of the form: from the folder it starts in on this host, with its default
// extension added to a chosen name that has none.

#include <optional>
#include <string>
#include <string_view>

#include "ModalDialogs.h"

// Sets the dialog's start folder and runs it: the chosen name with its default extension, or
// nothing when the user cancelled. windowsFolder is where it starts on Windows ("c:\" for
// Open, "C:\" for the saves, as the trainer has them); elsewhere it starts in the home folder.
std::optional<std::u16string> RunDialog(IModalDialogs& dialogs, TFileDialog& dialog, std::u16string_view windowsFolder);
