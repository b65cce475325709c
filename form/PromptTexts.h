#pragma once
// The confirmation prompts of the document commands. "%1" stands for the name part of the
// current file name; "\n\r" (line feed, then carriage return) breaks a line. The order of the
// break, the blanks, the lower-case "файл" and the question mark without a blank in the
// untitled New prompt are the trainer's own.

#include <string_view>

// Open, with a document to save.
inline constexpr std::u16string_view OpenPrompt = u" Открыт Файл %1 !\n\rСохранить его перед открытием другого файла ?";

// Closing the window, with a document to save.
inline constexpr std::u16string_view ExitPrompt = u" Открыт Файл %1 !\n\rСохранить его перед выходом ?";

// New, while the panels were loaded but never saved (no file name).
inline constexpr std::u16string_view NewFilePrompt
    = u"Открыт Новый файл !\n\rСохранить его \n\rперед созданием другого файла?";

// New, while bound to a file.
inline constexpr std::u16string_view OldFilePrompt
    = u"Открыт файл %1 !\n\rСохранить его \n\rперед созданием другого файла ?";
