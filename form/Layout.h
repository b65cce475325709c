#pragma once
// The bench window's layout as data, the one description every front end builds its window
// from: the client area, every control with its name, kind, place, size, text and the name a
// screen reader gives it, the reference grids with their cells, the menu, the tab order, the
// keys, the row markers' cues and the status line.
// Coordinates are client pixels (the menu bar sits above the client area); texts are UTF-16,
// from the catalogue, in the bench's language or a given one. Every view points into static
// storage.

#include <span>
#include <string_view>

#include "Catalogue.h"

inline constexpr std::string_view FormName = "Form1";
inline constexpr std::string_view MainMenuName = "MainMenu1";
inline constexpr int ClientWidth = 785;
inline constexpr int ClientHeight = 665;

// The edit fields are numbered: Edit1..Edit128 the program panel (word r, byte c is number
// 8r + c + 1), then the blocks below.
inline constexpr int FirstStackEdit = 129;   // Edit129..Edit132: stack slots 0 to 3
inline constexpr int FirstRONEdit = 133;     // Edit133..Edit148: RON0 to RON15
inline constexpr int FirstDecodeEdit = 149;  // Edit149..Edit164: decode lines of words 0 to 15
inline constexpr int LastEdit = 164;

constexpr int ProgramEdit(int word, int byte) { return 8 * word + byte + 1; }

// "Edit" followed by the number (1..164).
std::string_view EditName(int number);

enum class TControlKind { Label, Edit, Button, Grid };

struct TControl {
    TControlKind Kind = TControlKind::Label;
    std::string_view Name;  // the object name; empty for a label
    int Left = 0;
    int Top = 0;
    int Width = 0;  // a label's width and height are 0: it takes the size of its text
    int Height = 0;
    std::u16string_view Text;  // a label's or a button's text; edits start empty, grids have none
    bool Large = false;        // 10 points instead of the window's 8
    // What a screen reader calls an edit, button or grid, unique over the window, made from the
    // labels a sighted user reads around it (a label is read by its own text); and what it adds
    // about a grid.
    std::u16string_view AccessibleName;
    std::u16string_view AccessibleDescription;
    // An edit whose text can be wider than the field (a decode line): it shows the text's start,
    // and its whole text is also its tooltip and its accessible description.
    bool LongText = false;
};

// A reference grid's contents; its place is that of the grid control of the same name. The
// first row is the fixed heading row; no cell can be edited, no scroll bars.
struct TGrid {
    std::string_view Name;
    int Columns = 0;
    int Rows = 0;       // the heading row included
    int RowHeight = 0;  // every row, the heading row too
    std::span<const int> ColumnWidths;
    std::span<const std::u16string_view> Cells;  // row by row, the heading row first

    std::u16string_view Cell(int row, int column) const
    {
        return Cells[static_cast<std::size_t>(row * Columns + column)];
    }
};

// One entry of the menu bar MainMenu1. An entry whose Menu is empty stands on the bar; the
// others belong to the drop-down menu named Menu. An entry that other entries belong to opens
// that menu (from the bar, or as a submenu of its own menu); every other entry acts when
// clicked (the unnamed, empty one does nothing).
struct TMenuEntry {
    std::string_view Name;
    std::u16string_view Text;
    std::string_view Menu;
    bool PageOnly = false;  // the page has the entry, the window not
};

// The key that opens the first menu of the bar from the keyboard, beside Alt, which puts the
// bar in keyboard mode; the arrows, Enter and Escape then work as in any menu.
inline constexpr std::string_view MenuKey = "F10";

// A key of the bench. One with a command runs it from anywhere in the window, whatever control
// has the focus, as Click runs a button's or a menu item's; one without is a key the menu bar
// or the toolkit handles, listed with the others in the box of keys. No key here is a menu's
// key or one a field edits its text with.
struct TKey {
    // Modifiers, then the key, as Qt's portable key sequences write them: "F8", "Ctrl+F2",
    // "Ctrl+Down", "Shift+Tab".
    std::string_view Sequence;
    std::string_view Command;  // the name Click takes; empty for a key handled elsewhere
    std::u16string_view Name;  // the key as the box of keys shows it
    std::u16string_view Help;  // what it does
};

// A place in client pixels.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The cue beside program row `word` (0..15) that shows its marker by shape, in the gap between
// the panel and the register fields.
TRect RowCuePlace(int word);

// The status line under the client area, as wide as it: two lines of the window's font.
inline constexpr int StatusLineHeight = 30;

// Every control, in the order the window creates them (later ones lie above earlier ones).
std::span<const TControl> Controls();
std::span<const TControl> Controls(TLanguage language);
// StringGrid1..StringGrid4.
std::span<const TGrid> Grids();
std::span<const TGrid> Grids(TLanguage language);
// The menu bar's entries in the order shown; a named entry's text is the catalogue's text of
// its name.
std::span<const TMenuEntry> MenuEntries();
std::span<const TMenuEntry> MenuEntries(TLanguage language);
// The names of the controls that take the focus, in tab order.
std::span<const std::string_view> TabOrder();
// The keys, in the order the box of keys lists them.
std::span<const TKey> Keys();
std::span<const TKey> Keys(TLanguage language);
