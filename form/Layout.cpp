// The layout tables, worked out at compile time from the rules of each panel (program rows in
// groups of four, RON in two groups of eight, numbered edits named from their numbers), once
// for each language: the places are the same, the texts and accessible names the language's.

#include "Layout.h"

#include <algorithm>
#include <array>

#include "Catalogue.h"
#include "Examples.h"
#include "MachineRegisters.h"

namespace {

constexpr int EditHeight = 21;

// "Edit1".."Edit164", NUL-terminated, for the views below.
struct TEditName {
    std::array<char, 8> Text{};
    std::size_t Size = 0;
};

constexpr std::array<TEditName, LastEdit> MakeEditNames()
{
    std::array<TEditName, LastEdit> names{};
    for (int number = 1; number <= LastEdit; ++number) {
        TEditName& name = names[static_cast<std::size_t>(number - 1)];
        for (const char c : std::string_view("Edit"))
            name.Text[name.Size++] = c;
        for (int weight = number >= 100 ? 100 : number >= 10 ? 10 : 1; weight > 0; weight /= 10)
            name.Text[name.Size++] = static_cast<char>('0' + number / weight % 10);
    }
    return names;
}

constexpr std::array<TEditName, LastEdit> EditNames = MakeEditNames();

constexpr std::string_view Edit(int number)
{
    const TEditName& name = EditNames[static_cast<std::size_t>(number - 1)];
    return {name.Text.data(), name.Size};
}

constexpr TControl Label(std::u16string_view text, int left, int top, bool large = false)
{
    return {TControlKind::Label, {}, left, top, 0, 0, text, large, {}, {}};
}

constexpr TControl EditAt(std::string_view name, int left, int top, int width, std::u16string_view accessibleName,
                          bool longText = false)
{
    return {TControlKind::Edit, name, left, top, width, EditHeight, {}, false, accessibleName, {}, longText};
}

// A text put together at compile time: an accessible name from the labels' texts and numbers,
// or a register's label from its name in the engine's table.
constexpr std::size_t ComposedCapacity = 40;
struct TComposed {
    std::array<char16_t, ComposedCapacity> Text{};
    std::size_t Size = 0;

    constexpr TComposed& operator<<(std::u16string_view part)
    {
        for (const char16_t c : part)
            Text[Size++] = c;
        return *this;
    }
    constexpr TComposed& operator<<(std::string_view ascii)
    {
        for (const char c : ascii)
            Text[Size++] = static_cast<char16_t>(c);
        return *this;
    }
    constexpr TComposed& operator<<(int number)
    {
        for (int weight = number >= 10 ? 10 : 1; weight > 0; weight /= 10)
            Text[Size++] = static_cast<char16_t>(u'0' + number / weight % 10);
        return *this;
    }
    constexpr std::u16string_view View() const { return {Text.data(), Size}; }
};

// The labels of the registers and flags are their names in the engine's table.
constexpr std::array<TComposed, RegisterCount> MakeRegisterLabels()
{
    std::array<TComposed, RegisterCount> labels{};
    for (std::size_t r = 0; r < RegisterCount; ++r)
        labels[r] << MachineRegisters[r].Name;
    return labels;
}

constexpr std::array<TComposed, RegisterCount> RegisterLabels = MakeRegisterLabels();

constexpr std::u16string_view RegisterLabel(TRegisterId id)
{
    return RegisterLabels[static_cast<std::size_t>(id)].View();
}

// A text of the layout in every language, in the order of TLanguage: a text of the catalogue,
// or one that is the same in every language (a register's name, a code, a number).
using TTexts = std::array<std::u16string_view, LanguageCount>;

consteval TTexts Texts(TTextKey key) { return Catalogue[key.Index].Texts; }

consteval TTexts Same(std::u16string_view text)
{
    TTexts texts;
    texts.fill(text);
    return texts;
}

constexpr std::size_t Index(TLanguage language) { return static_cast<std::size_t>(language); }

constexpr std::u16string_view In(const TTexts& texts, TLanguage language) { return texts[Index(language)]; }

// The tables below are made once for each language; a view into one stays valid for the run.
static_assert(LanguageCount == 2);

// The labels' texts, each also part of the accessible names of the fields it stands over.
constexpr TTexts ToText = Texts("Label.To");
constexpr TTexts FromText = Texts("Label.From");
constexpr TTexts AluText = Texts("Label.ALU");
constexpr TTexts ARText = Texts("Label.AR");
constexpr TTexts CAText = Texts("Label.CA");
constexpr TTexts M1Text = Texts("Label.M1");
constexpr TTexts M0Text = Texts("Label.M0");
constexpr TTexts COText = Texts("Label.CO");
constexpr TTexts AText = Texts("Label.A");
constexpr TTexts BText = Texts("Label.B");
constexpr TTexts DText = Texts("Label.D");
constexpr TTexts DecodeText = Texts("Label.Decode");
constexpr TTexts PCText = Same(RegisterLabel(TRegisterId::PC));
constexpr TTexts SPText = Same(RegisterLabel(TRegisterId::SP));
constexpr TTexts StackText = Texts("Label.Stack");
constexpr TTexts VU1OutText = Same(RegisterLabel(TRegisterId::VU1Out));
constexpr TTexts VS1OutText = Same(RegisterLabel(TRegisterId::VS1Out));
constexpr TTexts C4Text = Same(RegisterLabel(TRegisterId::C4));
constexpr TTexts OVRText = Same(RegisterLabel(TRegisterId::OVR));
constexpr TTexts F3Text = Same(RegisterLabel(TRegisterId::F3));
constexpr TTexts ZText = Same(RegisterLabel(TRegisterId::Z));
constexpr TTexts PText = Same(RegisterLabel(TRegisterId::P));
constexpr TTexts GText = Same(RegisterLabel(TRegisterId::G));
constexpr TTexts FlagsText = Texts("Label.Flags");
constexpr TTexts StRegText = Same(RegisterLabel(TRegisterId::StReg));
constexpr TTexts PQText = Texts("Label.PQ");
constexpr TTexts RONText = Texts("Label.RON");

struct TLabel {
    TTexts Text;
    int Left;
    int Top;
    bool Large = false;  // 10 points instead of the window's 8
};

// Column headings, panel captions and register captions. RQ is labelled "PQ" in Latin letters
// on the Russian bench, as on the trainer, and "RQ" on the English one.
constexpr TLabel Captions[] = {
    {ToText, 301, -1},      {FromText, 350, -2},    {AluText, 397, -1}, {ARText, 229, 18},      {CAText, 261, 17},
    {M1Text, 292, 17},      {M0Text, 344, 17},      {COText, 395, 17},  {AText, 453, 16, true}, {BText, 484, 16, true},
    {DText, 516, 16, true}, {DecodeText, 29, 15},   {PCText, 554, 17},  {SPText, 617, 19},      {StackText, 644, 19},
    {VU1OutText, 553, 136}, {VS1OutText, 601, 136}, {C4Text, 582, 198}, {OVRText, 605, 198},    {F3Text, 636, 198},
    {ZText, 660, 198},      {PText, 690, 198},      {GText, 718, 198},  {FlagsText, 547, 222},  {StRegText, 545, 245},
    {PQText, 4, 445},       {RONText, 53, 445},
};

// Row numbers left of the program panel: one digit at 208, two at 204.
constexpr std::u16string_view RowNumbers[16]
    = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11", u"12", u"13", u"14", u"15"};
constexpr int RowNumberTops[16] = {38, 63, 87, 112, 142, 167, 191, 216, 246, 271, 295, 320, 350, 375, 399, 424};

// Program panel: left edge and width of the field of each byte (0 D .. 7 AR), and the headings
// over its column, upper line first (most columns have only the lower one).
struct TColumn {
    int Left;
    int Width;
    TTexts Upper;
    TTexts Lower;
};
constexpr TTexts NoHeading = Same(u"");
constexpr TColumn ProgColumns[8] = {
    {504, 33, NoHeading, DText},  {472, 33, NoHeading, BText},  {440, 33, NoHeading, AText},
    {393, 45, AluText, COText},   {342, 48, FromText, M0Text},  {290, 49, ToText, M1Text},
    {253, 33, NoHeading, CAText}, {221, 33, NoHeading, ARText},
};

// Four groups of four rows 24 pixels apart, 8 more pixels between groups.
constexpr int RowTop(int word) { return 35 + 24 * word + 8 * (word / 4); }

constexpr int StackLeft = 637;
constexpr int StackWidth = 38;
constexpr int RegisterRowTop = 468;
constexpr int RONWidth = 33;
constexpr int RONLeft(int i) { return i < 8 ? 48 + 32 * i : 312 + 32 * (i - 8); }
constexpr int DecodeLeft = 2;
constexpr int DecodeWidth = 202;

constexpr TTexts WordText = Texts("Name.Word");              // before the number of a program word
constexpr TTexts DecodeWordText = Texts("Name.DecodeWord");  // the same word after the decode heading

// The numbered edits, in English "Word 3, CA", "Word 3, To, M1 I (6-8)", "Stack 2", "RON 5",
// "Decoded command, word 3", and the same in Russian.
consteval std::array<TComposed, LastEdit> MakeEditAccessibleNames(TLanguage language)
{
    std::array<TComposed, LastEdit> names{};
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte) {
            TComposed& name = names[static_cast<std::size_t>(ProgramEdit(word, byte) - 1)];
            name << In(WordText, language) << u" " << word << u", ";
            if (!In(ProgColumns[byte].Upper, language).empty())
                name << In(ProgColumns[byte].Upper, language) << u", ";
            name << In(ProgColumns[byte].Lower, language);
        }
    for (int slot = 0; slot < 4; ++slot)
        names[static_cast<std::size_t>(FirstStackEdit + slot - 1)] << In(StackText, language) << u" " << slot;
    for (int i = 0; i < 16; ++i)
        names[static_cast<std::size_t>(FirstRONEdit + i - 1)] << In(RONText, language) << u" " << i;
    for (int word = 0; word < 16; ++word)
        names[static_cast<std::size_t>(FirstDecodeEdit + word - 1)] << In(DecodeText, language) << u", "
                                                                    << In(DecodeWordText, language) << u" " << word;
    return names;
}

constexpr std::array<TComposed, LastEdit> EditAccessibleNames[LanguageCount] = {
    MakeEditAccessibleNames(TLanguage::Russian),
    MakeEditAccessibleNames(TLanguage::English),
};

constexpr std::u16string_view EditAccessibleName(int number, TLanguage language)
{
    return EditAccessibleNames[Index(language)][static_cast<std::size_t>(number - 1)].View();
}

// A flag field is named by the label of its row and that of its column: "Flags C4", "StReg Z".
consteval TComposed FlagName(const TTexts& row, const TTexts& column, TLanguage language)
{
    TComposed name;
    name << In(row, language) << u" " << In(column, language);
    return name;
}

consteval std::array<TComposed, 10> MakeFlagNames(TLanguage language)
{
    return {
        FlagName(FlagsText, C4Text, language), FlagName(FlagsText, OVRText, language),
        FlagName(FlagsText, F3Text, language), FlagName(FlagsText, ZText, language),
        FlagName(FlagsText, PText, language),  FlagName(FlagsText, GText, language),
        FlagName(StRegText, C4Text, language), FlagName(StRegText, OVRText, language),
        FlagName(StRegText, F3Text, language), FlagName(StRegText, ZText, language),
    };
}

constexpr std::array<TComposed, 10> FlagNames[LanguageCount] = {
    MakeFlagNames(TLanguage::Russian),
    MakeFlagNames(TLanguage::English),
};

// The register and flag fields, each named by its label.
constexpr std::size_t NamedEditCount = 17;

consteval std::array<TControl, NamedEditCount> MakeNamedEdits(TLanguage language)
{
    const std::array<TComposed, 10>& flags = FlagNames[Index(language)];
    return {
        EditAt("PCEdit", 549, 35, 36, In(PCText, language)),
        EditAt("SPEdit", 600, 35, 34, In(SPText, language)),
        EditAt("VU1OutEdit", 552, 155, 42, In(VU1OutText, language)),
        EditAt("VS1OutEdit", 600, 155, 44, In(VS1OutText, language)),
        EditAt("C4FlagEdit", 577, 216, 24, flags[0].View()),
        EditAt("OVRFlagEdit", 604, 216, 24, flags[1].View()),
        EditAt("F3FlagEdit", 630, 216, 23, flags[2].View()),
        EditAt("ZFlagEdit", 654, 216, 22, flags[3].View()),
        EditAt("PFlagEdit", 684, 216, 26, flags[4].View()),
        EditAt("GFlagEdit", 712, 216, 25, flags[5].View()),
        EditAt("FlagsEdit", 739, 216, 38, In(FlagsText, language)),
        EditAt("C4StRegEdit", 577, 240, 24, flags[6].View()),
        EditAt("OVRStRegEdit", 604, 240, 24, flags[7].View()),
        EditAt("F3StRegEdit", 630, 240, 23, flags[8].View()),
        EditAt("ZStRegEdit", 654, 240, 22, flags[9].View()),
        EditAt("StRegEdit", 739, 240, 38, In(StRegText, language)),
        EditAt("RQEdit", 2, RegisterRowTop, 38, In(PQText, language)),
    };
}

constexpr std::array<TControl, NamedEditCount> NamedEdits[LanguageCount] = {
    MakeNamedEdits(TLanguage::Russian),
    MakeNamedEdits(TLanguage::English),
};

// A button is named by its text, which is the catalogue's text of its name.
struct TButton {
    std::string_view Name;
    int Left;
    int Top;
    int Width;
    int Height;
    TTexts Text;
};
constexpr TButton Buttons[] = {
    {"Button5", 549, 291, 127, 25, Texts("Button5")},
    {"Button3", 549, 327, 127, 25, Texts("Button3")},
    {"Button2", 549, 366, 121, 26, Texts("Button2")},
};

// Each grid is named after its topic and described by the field whose codes it lists.
struct TGridPlace {
    std::string_view Name;
    int Left;
    int Top;
    int Width;
    int Height;
    TTexts AccessibleName;
    TTexts AccessibleDescription;
};
constexpr TGridPlace GridPlaces[] = {
    {"StringGrid1", 2, 504, 205, 156, Texts("StringGrid1"), Texts("StringGrid1.Description")},
    {"StringGrid2", 219, 504, 214, 156, Texts("StringGrid2"), Texts("StringGrid2.Description")},
    {"StringGrid3", 447, 502, 217, 156, Texts("StringGrid3"), Texts("StringGrid3.Description")},
    {"StringGrid4", 677, 366, 102, 292, Texts("StringGrid4"), Texts("StringGrid4.Description")},
};

constexpr std::size_t ControlCount = std::size(Captions) + std::size(RowNumbers) + LastEdit + NamedEditCount
                                     + std::size(Buttons) + std::size(GridPlaces);

consteval std::array<TControl, ControlCount> MakeControls(TLanguage language)
{
    std::array<TControl, ControlCount> controls{};
    std::size_t n = 0;
    for (const TLabel& caption : Captions)
        controls[n++] = Label(In(caption.Text, language), caption.Left, caption.Top, caption.Large);
    for (int word = 0; word < 16; ++word)
        controls[n++] = Label(RowNumbers[word], word < 10 ? 208 : 204, RowNumberTops[word]);
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            controls[n++] = EditAt(Edit(ProgramEdit(word, byte)), ProgColumns[byte].Left, RowTop(word),
                                   ProgColumns[byte].Width, EditAccessibleName(ProgramEdit(word, byte), language));
    for (int slot = 0; slot < 4; ++slot)
        controls[n++] = EditAt(Edit(FirstStackEdit + slot), StackLeft, RowTop(slot), StackWidth,
                               EditAccessibleName(FirstStackEdit + slot, language));
    for (int i = 0; i < 16; ++i)
        controls[n++] = EditAt(Edit(FirstRONEdit + i), RONLeft(i), RegisterRowTop, RONWidth,
                               EditAccessibleName(FirstRONEdit + i, language));
    for (int word = 0; word < 16; ++word)
        controls[n++] = EditAt(Edit(FirstDecodeEdit + word), DecodeLeft, RowTop(word), DecodeWidth,
                               EditAccessibleName(FirstDecodeEdit + word, language), true);
    for (const TControl& edit : NamedEdits[Index(language)])
        controls[n++] = edit;
    for (const TButton& button : Buttons) {
        const std::u16string_view text = In(button.Text, language);
        controls[n++] = {TControlKind::Button, button.Name, button.Left, button.Top, button.Width,
                         button.Height,        text,        false,       text,       {}};
    }
    for (const TGridPlace& grid : GridPlaces)
        controls[n++] = {TControlKind::Grid,
                         grid.Name,
                         grid.Left,
                         grid.Top,
                         grid.Width,
                         grid.Height,
                         {},
                         false,
                         In(grid.AccessibleName, language),
                         In(grid.AccessibleDescription, language)};
    return controls;
}

constexpr std::array<TControl, ControlCount> ControlTables[LanguageCount] = {
    MakeControls(TLanguage::Russian),
    MakeControls(TLanguage::English),
};

constexpr int GridRowHeight = 16;

// The grids' cells, row by row, the heading row first: the codes and numbers, the same in every
// language, are written here; every other cell is a text of the catalogue, keyed by its grid.
consteval TTexts Code(std::u16string_view code) { return Same(code); }

template <std::size_t Columns>
using TGridRow = std::array<TTexts, Columns>;

// ALU function by I3-5 (bits 0-2 of CO) and the carry-in C0 (bit 3 of CO).
constexpr int Grid1Widths[] = {26, 104, 36, 32};
constexpr TGridRow<4> Grid1Rows[] = {
    {Texts("StringGrid1.I3-5"), Texts("StringGrid1.Function"), Texts("StringGrid1.C0=0"), Texts("StringGrid1.C0=1")},
    {Code(u"000"), Texts("StringGrid1.000"), Code(u"0000"), Code(u"1000")},
    {Code(u"001"), Texts("StringGrid1.001"), Code(u"0001"), Code(u"1001")},
    {Code(u"010"), Texts("StringGrid1.010"), Code(u"0010"), Code(u"1010")},
    {Code(u"011"), Texts("StringGrid1.011"), Code(u"0011"), Code(u"1011")},
    {Code(u"100"), Texts("StringGrid1.100"), Code(u"0100"), Code(u"1100")},
    {Code(u"101"), Texts("StringGrid1.101"), Code(u"0101"), Code(u"1101")},
    {Code(u"110"), Texts("StringGrid1.110"), Code(u"0110"), Code(u"1110")},
    {Code(u"111"), Texts("StringGrid1.111"), Code(u"0111"), Code(u"1111")},
};

// Operand sources by I0-2 (bits 0-2 of M0) and the shift bit M0.
constexpr int Grid2Widths[] = {26, 56, 56, 36, 32};
constexpr TGridRow<5> Grid2Rows[] = {
    {Texts("StringGrid2.I0-2"), Texts("StringGrid2.R"), Texts("StringGrid2.S"), Texts("StringGrid2.M0=0"),
     Texts("StringGrid2.M0=1")},
    {Code(u"000"), Texts("StringGrid2.000.R"), Texts("StringGrid2.000.S"), Code(u"0000"), Code(u"1000")},
    {Code(u"001"), Texts("StringGrid2.001.R"), Texts("StringGrid2.001.S"), Code(u"0001"), Code(u"1001")},
    {Code(u"010"), Texts("StringGrid2.010.R"), Texts("StringGrid2.010.S"), Code(u"0010"), Code(u"1010")},
    {Code(u"011"), Texts("StringGrid2.011.R"), Texts("StringGrid2.011.S"), Code(u"0011"), Code(u"1011")},
    {Code(u"100"), Texts("StringGrid2.100.R"), Texts("StringGrid2.100.S"), Code(u"0100"), Code(u"1100")},
    {Code(u"101"), Texts("StringGrid2.101.R"), Texts("StringGrid2.101.S"), Code(u"0101"), Code(u"1101")},
    {Code(u"110"), Texts("StringGrid2.110.R"), Texts("StringGrid2.110.S"), Code(u"0110"), Code(u"1110")},
    {Code(u"111"), Texts("StringGrid2.111.R"), Texts("StringGrid2.111.S"), Code(u"0111"), Code(u"1111")},
};

// Destination and shift type by I6-8 (bits 0-2 of M1) and the shift bit M1.
constexpr int Grid3Widths[] = {26, 116, 36, 32};
constexpr TGridRow<4> Grid3Rows[] = {
    {Texts("StringGrid3.I6-8"), Texts("StringGrid3.Type"), Texts("StringGrid3.M1=0"), Texts("StringGrid3.M1=1")},
    {Code(u"000"), Texts("StringGrid3.000"), Code(u"0000"), Code(u"1000")},
    {Code(u"001"), Texts("StringGrid3.001"), Code(u"0001"), Code(u"1001")},
    {Code(u"010"), Texts("StringGrid3.010"), Code(u"0010"), Code(u"1010")},
    {Code(u"011"), Texts("StringGrid3.011"), Code(u"0011"), Code(u"1011")},
    {Code(u"100"), Texts("StringGrid3.100"), Code(u"0100"), Code(u"1100")},
    {Code(u"101"), Texts("StringGrid3.101"), Code(u"0101"), Code(u"1101")},
    {Code(u"110"), Texts("StringGrid3.110"), Code(u"0110"), Code(u"1110")},
    {Code(u"111"), Texts("StringGrid3.111"), Code(u"0111"), Code(u"1111")},
};

// Next-address codes by CA, with their numbers.
constexpr int Grid4Widths[] = {30, 46, 20};
constexpr TGridRow<3> Grid4Rows[] = {
    {Texts("StringGrid4.CA"), Texts("StringGrid4.Jump"), Texts("StringGrid4.Number")},
    {Code(u"0000"), Texts("StringGrid4.0000"), Code(u" 0")},
    {Code(u"0001"), Texts("StringGrid4.0001"), Code(u" 1")},
    {Code(u"0010"), Texts("StringGrid4.0010"), Code(u" 2")},
    {Code(u"0011"), Texts("StringGrid4.0011"), Code(u" 3")},
    {Code(u"0100"), Texts("StringGrid4.0100"), Code(u" 4")},
    {Code(u"0101"), Texts("StringGrid4.0101"), Code(u" 5")},
    {Code(u"0110"), Texts("StringGrid4.0110"), Code(u" 6")},
    {Code(u"0111"), Texts("StringGrid4.0111"), Code(u" 7")},
    {Code(u"1000"), Texts("StringGrid4.1000"), Code(u" 8")},
    {Code(u"1001"), Texts("StringGrid4.1001"), Code(u" 9")},
    {Code(u"1010"), Texts("StringGrid4.1010"), Code(u" 10")},
    {Code(u"1011"), Texts("StringGrid4.1011"), Code(u" 11")},
    {Code(u"1100"), Texts("StringGrid4.1100"), Code(u" 12")},
    {Code(u"1101"), Texts("StringGrid4.1101"), Code(u" 13")},
    {Code(u"1110"), Texts("StringGrid4.1110"), Code(u" 14")},
    {Code(u"1111"), Texts("StringGrid4.1111"), Code(u" 15")},
};

// A grid's cells, row by row, in every language.
template <std::size_t Rows, std::size_t Columns>
using TGridCells = std::array<std::array<std::u16string_view, Rows * Columns>, LanguageCount>;

template <std::size_t Rows, std::size_t Columns>
consteval TGridCells<Rows, Columns> GridCells(const TGridRow<Columns> (&rows)[Rows])
{
    TGridCells<Rows, Columns> cells{};
    for (const TLanguage language : {TLanguage::Russian, TLanguage::English})
        for (std::size_t r = 0; r < Rows; ++r)
            for (std::size_t c = 0; c < Columns; ++c)
                cells[Index(language)][r * Columns + c] = In(rows[r][c], language);
    return cells;
}

constexpr auto Grid1Cells = GridCells(Grid1Rows);
constexpr auto Grid2Cells = GridCells(Grid2Rows);
constexpr auto Grid3Cells = GridCells(Grid3Rows);
constexpr auto Grid4Cells = GridCells(Grid4Rows);

consteval std::array<TGrid, 4> MakeGrids(TLanguage language)
{
    return {{
        {"StringGrid1", 4, 9, GridRowHeight, Grid1Widths, Grid1Cells[Index(language)]},
        {"StringGrid2", 5, 9, GridRowHeight, Grid2Widths, Grid2Cells[Index(language)]},
        {"StringGrid3", 4, 9, GridRowHeight, Grid3Widths, Grid3Cells[Index(language)]},
        {"StringGrid4", 3, 17, GridRowHeight, Grid4Widths, Grid4Cells[Index(language)]},
    }};
}

constexpr std::array<TGrid, 4> GridTables[LanguageCount] = {
    MakeGrids(TLanguage::Russian),
    MakeGrids(TLanguage::English),
};

// The menu bar: each entry's text is the catalogue's text of its name (the empty one has none).
// The trainer's menus, then Ventrik's own: its submenu of examples (one entry an example), the
// lab check, and the program's link, which only the page has.
struct TMenuRow {
    std::string_view Name;
    std::string_view Menu;
};
// mnuTools is Ventrik's own menu, after the trainer's.
constexpr TMenuRow MenuRows[] = {
    {"N1", {}},
    {"mnuNew", "N1"},
    {"mnuOpen", "N1"},
    {"mnuSave", "N1"},
    {"mnuSaveAs", "N1"},
    {"mnuClose", "N1"},
    {{}, "N1"},
    {"mnuReport", {}},
    {"mnuTools", {}},
    {ExamplesMenuName, "mnuTools"},
    {"mnuCheckLab", "mnuTools"},
    {"mnuCopyLink", "mnuTools"},
    {"mnuStepBack", "mnuTools"},
    {"mnuHistory", "mnuTools"},
    {"mnuCompare", "mnuTools"},
    {"mnuDataPath", "mnuTools"},
    {"mnuKeys", "mnuTools"},
};

constexpr std::size_t MenuCount = std::size(MenuRows) + std::size(Examples);

// The entries of the page alone: only the page has an address to link a program to.
constexpr std::string_view PageOnlyEntries[] = {"mnuCopyLink"};

consteval std::u16string_view MenuText(std::string_view name, TLanguage language)
{
    return name.empty() ? std::u16string_view() : BenchText(TTextKey(name), language);
}

consteval bool PageOnly(std::string_view name)
{
    return std::find(std::begin(PageOnlyEntries), std::end(PageOnlyEntries), name) != std::end(PageOnlyEntries);
}

consteval std::array<TMenuEntry, MenuCount> MakeMenu(TLanguage language)
{
    std::array<TMenuEntry, MenuCount> entries{};
    std::size_t n = 0;
    for (const TMenuRow& row : MenuRows)
        entries[n++] = {row.Name, MenuText(row.Name, language), row.Menu, PageOnly(row.Name)};
    for (const TExample& example : Examples)
        entries[n++] = {example.MenuName, MenuText(example.MenuName, language), ExamplesMenuName};
    return entries;
}

constexpr std::array<TMenuEntry, MenuCount> MenuTables[LanguageCount] = {
    MakeMenu(TLanguage::Russian),
    MakeMenu(TLanguage::English),
};

// The panels' fields, the register fields with the load button among them, the flag fields,
// the other two buttons, the decode lines and the grids.
constexpr std::string_view TabMiddle[] = {
    "SPEdit",      "PCEdit",       "RQEdit",      "FlagsEdit",  "VS1OutEdit", "VU1OutEdit", "StRegEdit",
    "Button2",     "C4FlagEdit",   "OVRFlagEdit", "F3FlagEdit", "ZFlagEdit",  "PFlagEdit",  "GFlagEdit",
    "C4StRegEdit", "OVRStRegEdit", "F3StRegEdit", "ZStRegEdit", "Button3",    "Button5",
};

constexpr std::size_t TabCount = LastEdit + std::size(TabMiddle) + std::size(GridPlaces);

constexpr std::array<std::string_view, TabCount> MakeTabOrder()
{
    std::array<std::string_view, TabCount> order{};
    std::size_t n = 0;
    for (int number = 1; number < FirstDecodeEdit; ++number)
        order[n++] = Edit(number);
    for (const std::string_view name : TabMiddle)
        order[n++] = name;
    for (int number = FirstDecodeEdit; number <= LastEdit; ++number)
        order[n++] = Edit(number);
    for (const TGridPlace& grid : GridPlaces)
        order[n++] = grid.Name;
    return order;
}

constexpr std::array<std::string_view, TabCount> TabTable = MakeTabOrder();

// The keys: F8 steps and Ctrl+F2 resets exactly as their buttons do; the moves of the focus
// stop at the first field of a word in tab order (byte 0, D).
struct TKeyRow {
    std::string_view Sequence;
    std::string_view Command;
    TTexts Name;
    TTextKey Help;
};
constexpr TKeyRow KeyRows[] = {
    {"F8", "Button5", Same(u"F8"), "Key.Step"},
    {"Ctrl+F2", "Button3", Same(u"Ctrl+F2"), "Key.Reset"},
    {"Shift+F8", "mnuStepBack", Same(u"Shift+F8"), "Key.StepBack"},
    {"F9", "mnuHistory", Same(u"F9"), "Key.History"},
    {"Ctrl+Down", "NextWord", Texts("Key.CtrlDown"), "Key.NextWord"},
    {"Ctrl+Up", "PreviousWord", Texts("Key.CtrlUp"), "Key.PreviousWord"},
    {"F4", "GoToPC", Same(u"F4"), "Key.PC"},
    {"Ctrl+G", "GoToWord", Same(u"Ctrl+G"), "Key.GoToWord"},
    {"F1", "mnuKeys", Same(u"F1"), "Key.Keys"},
    {"F7", "mnuDataPath", Same(u"F7"), "Key.DataPath"},
    {MenuKey, {}, Same(u"F10"), "Key.Menu"},
    {"Alt", {}, Same(u"Alt"), "Key.Alt"},
    {"Tab", {}, Same(u"Tab"), "Key.Tab"},
    {"Shift+Tab", {}, Same(u"Shift+Tab"), "Key.ShiftTab"},
};

consteval std::array<TKey, std::size(KeyRows)> MakeKeys(TLanguage language)
{
    std::array<TKey, std::size(KeyRows)> keys{};
    for (std::size_t i = 0; i < std::size(KeyRows); ++i) {
        const TKeyRow& row = KeyRows[i];
        keys[i] = {row.Sequence, row.Command, In(row.Name, language), BenchText(row.Help, language)};
    }
    return keys;
}

constexpr std::array<TKey, std::size(KeyRows)> KeyTables[LanguageCount] = {
    MakeKeys(TLanguage::Russian),
    MakeKeys(TLanguage::English),
};

// The row cues stand in the gap between the panel's last column (D, ending at 537) and PCEdit
// (549), centred on their row, clear of the label "StReg" (from 545) beside row 8.
constexpr int RowCueLeft = 538;
constexpr int RowCueWidth = 6;
constexpr int RowCueHeight = 10;

}  // namespace

std::string_view EditName(int number) { return Edit(number); }

std::span<const TControl> Controls(TLanguage language) { return ControlTables[Index(language)]; }
std::span<const TControl> Controls() { return Controls(BenchLanguage()); }

std::span<const TGrid> Grids(TLanguage language) { return GridTables[Index(language)]; }
std::span<const TGrid> Grids() { return Grids(BenchLanguage()); }

std::span<const TMenuEntry> MenuEntries(TLanguage language) { return MenuTables[Index(language)]; }
std::span<const TMenuEntry> MenuEntries() { return MenuEntries(BenchLanguage()); }

std::span<const std::string_view> TabOrder() { return TabTable; }

std::span<const TKey> Keys(TLanguage language) { return KeyTables[Index(language)]; }
std::span<const TKey> Keys() { return Keys(BenchLanguage()); }

TRect RowCuePlace(int word)
{
    return {RowCueLeft, RowTop(word) + (EditHeight - RowCueHeight) / 2, RowCueWidth, RowCueHeight};
}
