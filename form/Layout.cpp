// The layout tables, worked out at compile time from the rules of each panel: program rows in
// groups of four, RON in two groups of eight, numbered edits named from their numbers.

#include "Layout.h"

#include <array>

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

constexpr TControl EditAt(std::string_view name, int left, int top, int width, std::u16string_view accessibleName)
{
    return {TControlKind::Edit, name, left, top, width, EditHeight, {}, false, accessibleName, {}};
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

// The labels' texts, each also part of the accessible names of the fields it stands over.
constexpr std::u16string_view ToText = u"Куда";
constexpr std::u16string_view FromText = u"Откуда";
constexpr std::u16string_view AluText = u"F(АЛУ)";  // Latin F, Cyrillic АЛУ
constexpr std::u16string_view ARText = u"AR";
constexpr std::u16string_view CAText = u"CA";
constexpr std::u16string_view M1Text = u"M1 I (6-8)";  // Latin letters, digit 0 in "M0", letter O in "CO"
constexpr std::u16string_view M0Text = u"M0 I (0-2)";
constexpr std::u16string_view COText = u"CO I (3-5)";
constexpr std::u16string_view AText = u"A";
constexpr std::u16string_view BText = u"B";
constexpr std::u16string_view DText = u"D";
constexpr std::u16string_view DecodeText = u"Расшифровка команды";
constexpr std::u16string_view PCText = RegisterLabel(TRegisterId::PC);
constexpr std::u16string_view SPText = RegisterLabel(TRegisterId::SP);
constexpr std::u16string_view StackText = u"Стек";
constexpr std::u16string_view VU1OutText = RegisterLabel(TRegisterId::VU1Out);
constexpr std::u16string_view VS1OutText = RegisterLabel(TRegisterId::VS1Out);
constexpr std::u16string_view C4Text = RegisterLabel(TRegisterId::C4);
constexpr std::u16string_view OVRText = RegisterLabel(TRegisterId::OVR);
constexpr std::u16string_view F3Text = RegisterLabel(TRegisterId::F3);
constexpr std::u16string_view ZText = RegisterLabel(TRegisterId::Z);
constexpr std::u16string_view PText = RegisterLabel(TRegisterId::P);
constexpr std::u16string_view GText = RegisterLabel(TRegisterId::G);
constexpr std::u16string_view FlagsText = u"Flags";
constexpr std::u16string_view StRegText = RegisterLabel(TRegisterId::StReg);
constexpr std::u16string_view PQText = u"PQ";    // Latin
constexpr std::u16string_view RONText = u"РОН";  // Cyrillic

// Column headings, panel captions and register captions. RQ is labelled "PQ" in Latin letters,
// as on the trainer.
constexpr TControl Captions[] = {
    Label(ToText, 301, -1),      Label(FromText, 350, -2),    Label(AluText, 397, -1),     Label(ARText, 229, 18),
    Label(CAText, 261, 17),      Label(M1Text, 292, 17),      Label(M0Text, 344, 17),      Label(COText, 395, 17),
    Label(AText, 453, 16, true), Label(BText, 484, 16, true), Label(DText, 516, 16, true), Label(DecodeText, 29, 15),
    Label(PCText, 554, 17),      Label(SPText, 617, 19),      Label(StackText, 644, 19),   Label(VU1OutText, 553, 136),
    Label(VS1OutText, 601, 136), Label(C4Text, 582, 198),     Label(OVRText, 605, 198),    Label(F3Text, 636, 198),
    Label(ZText, 660, 198),      Label(PText, 690, 198),      Label(GText, 718, 198),      Label(FlagsText, 547, 222),
    Label(StRegText, 545, 245),  Label(PQText, 4, 445),       Label(RONText, 53, 445),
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
    std::u16string_view Upper;
    std::u16string_view Lower;
};
constexpr TColumn ProgColumns[8] = {
    {504, 33, {}, DText},        {472, 33, {}, BText},      {440, 33, {}, AText},  {393, 45, AluText, COText},
    {342, 48, FromText, M0Text}, {290, 49, ToText, M1Text}, {253, 33, {}, CAText}, {221, 33, {}, ARText},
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

constexpr std::u16string_view WordText = u"Слово";        // before the number of a program word
constexpr std::u16string_view DecodeWordText = u"слово";  // the same word after the decode heading

// The numbered edits: "Слово 3, CA", "Слово 3, Куда, M1 I (6-8)", "Стек 2", "РОН 5",
// "Расшифровка команды, слово 3".
constexpr std::array<TComposed, LastEdit> MakeEditAccessibleNames()
{
    std::array<TComposed, LastEdit> names{};
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte) {
            TComposed& name = names[static_cast<std::size_t>(ProgramEdit(word, byte) - 1)];
            name << WordText << u" " << word << u", ";
            if (!ProgColumns[byte].Upper.empty())
                name << ProgColumns[byte].Upper << u", ";
            name << ProgColumns[byte].Lower;
        }
    for (int slot = 0; slot < 4; ++slot)
        names[static_cast<std::size_t>(FirstStackEdit + slot - 1)] << StackText << u" " << slot;
    for (int i = 0; i < 16; ++i)
        names[static_cast<std::size_t>(FirstRONEdit + i - 1)] << RONText << u" " << i;
    for (int word = 0; word < 16; ++word)
        names[static_cast<std::size_t>(FirstDecodeEdit + word - 1)] << DecodeText << u", " << DecodeWordText << u" "
                                                                    << word;
    return names;
}

constexpr std::array<TComposed, LastEdit> EditAccessibleNames = MakeEditAccessibleNames();

constexpr std::u16string_view EditAccessibleName(int number)
{
    return EditAccessibleNames[static_cast<std::size_t>(number - 1)].View();
}

// A flag field is named by the label of its row and that of its column: "Flags C4", "StReg Z".
constexpr TComposed FlagName(std::u16string_view row, std::u16string_view column)
{
    TComposed name;
    name << row << u" " << column;
    return name;
}
constexpr TComposed FlagNames[] = {
    FlagName(FlagsText, C4Text), FlagName(FlagsText, OVRText), FlagName(FlagsText, F3Text),
    FlagName(FlagsText, ZText),  FlagName(FlagsText, PText),   FlagName(FlagsText, GText),
    FlagName(StRegText, C4Text), FlagName(StRegText, OVRText), FlagName(StRegText, F3Text),
    FlagName(StRegText, ZText),
};

constexpr TControl NamedEdits[] = {
    EditAt("PCEdit", 549, 35, 36, PCText),
    EditAt("SPEdit", 600, 35, 34, SPText),
    EditAt("VU1OutEdit", 552, 155, 42, VU1OutText),
    EditAt("VS1OutEdit", 600, 155, 44, VS1OutText),
    EditAt("C4FlagEdit", 577, 216, 24, FlagNames[0].View()),
    EditAt("OVRFlagEdit", 604, 216, 24, FlagNames[1].View()),
    EditAt("F3FlagEdit", 630, 216, 23, FlagNames[2].View()),
    EditAt("ZFlagEdit", 654, 216, 22, FlagNames[3].View()),
    EditAt("PFlagEdit", 684, 216, 26, FlagNames[4].View()),
    EditAt("GFlagEdit", 712, 216, 25, FlagNames[5].View()),
    EditAt("FlagsEdit", 739, 216, 38, FlagsText),
    EditAt("C4StRegEdit", 577, 240, 24, FlagNames[6].View()),
    EditAt("OVRStRegEdit", 604, 240, 24, FlagNames[7].View()),
    EditAt("F3StRegEdit", 630, 240, 23, FlagNames[8].View()),
    EditAt("ZStRegEdit", 654, 240, 22, FlagNames[9].View()),
    EditAt("StRegEdit", 739, 240, 38, StRegText),
    EditAt("RQEdit", 2, RegisterRowTop, 38, PQText),
};

// A button is named by its text.
constexpr TControl ButtonAt(std::string_view name, int left, int top, int width, int height, std::u16string_view text)
{
    return {TControlKind::Button, name, left, top, width, height, text, false, text, {}};
}

// "Загрузить комады" lacks a letter, as on the trainer; kept.
constexpr TControl Buttons[] = {
    ButtonAt("Button5", 549, 291, 127, 25, u"Выполнить команды"),
    ButtonAt("Button3", 549, 327, 127, 25, u"Сброс регистр. и флаг."),
    ButtonAt("Button2", 549, 366, 121, 26, u"Загрузить комады"),
};

// Each grid is named after its topic and described by the field whose codes it lists (Latin
// letters, the digits 0 and 1).
constexpr TControl GridPlaces[] = {
    {TControlKind::Grid, "StringGrid1", 2, 504, 205, 156, {}, false, u"Функции АЛУ", u"Коды поля CO"},
    {TControlKind::Grid, "StringGrid2", 219, 504, 214, 156, {}, false, u"Источники операндов", u"Коды поля M0"},
    {TControlKind::Grid, "StringGrid3", 447, 502, 217, 156, {}, false, u"Типы загрузки", u"Коды поля M1"},
    {TControlKind::Grid, "StringGrid4", 677, 366, 102, 292, {}, false, u"Переходы", u"Коды поля CA"},
};

constexpr std::size_t ControlCount = std::size(Captions) + std::size(RowNumbers) + LastEdit + std::size(NamedEdits)
                                     + std::size(Buttons) + std::size(GridPlaces);

constexpr std::array<TControl, ControlCount> MakeControls()
{
    std::array<TControl, ControlCount> controls{};
    std::size_t n = 0;
    for (const TControl& caption : Captions)
        controls[n++] = caption;
    for (int word = 0; word < 16; ++word)
        controls[n++] = Label(RowNumbers[word], word < 10 ? 208 : 204, RowNumberTops[word]);
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte)
            controls[n++] = EditAt(Edit(ProgramEdit(word, byte)), ProgColumns[byte].Left, RowTop(word),
                                   ProgColumns[byte].Width, EditAccessibleName(ProgramEdit(word, byte)));
    for (int slot = 0; slot < 4; ++slot)
        controls[n++] = EditAt(Edit(FirstStackEdit + slot), StackLeft, RowTop(slot), StackWidth,
                               EditAccessibleName(FirstStackEdit + slot));
    for (int i = 0; i < 16; ++i)
        controls[n++] = EditAt(Edit(FirstRONEdit + i), RONLeft(i), RegisterRowTop, RONWidth,
                               EditAccessibleName(FirstRONEdit + i));
    for (int word = 0; word < 16; ++word)
        controls[n++] = EditAt(Edit(FirstDecodeEdit + word), DecodeLeft, RowTop(word), DecodeWidth,
                               EditAccessibleName(FirstDecodeEdit + word));
    for (const TControl& edit : NamedEdits)
        controls[n++] = edit;
    for (const TControl& button : Buttons)
        controls[n++] = button;
    for (const TControl& grid : GridPlaces)
        controls[n++] = grid;
    return controls;
}

constexpr std::array<TControl, ControlCount> ControlTable = MakeControls();

constexpr int GridRowHeight = 16;

// ALU function by I3-5 (bits 0-2 of CO) and the carry-in C0 (bit 3 of CO). "Функция АЛУ" is
// Cyrillic, the F after it Latin; "C0" is a Latin C and a zero, "CO" Latin C and O.
constexpr int Grid1Widths[] = {26, 104, 36, 32};
constexpr std::u16string_view Grid1Cells[] = {
    u"I3-5", u"Функция АЛУ(F)",   u"C0=0", u"C0=1", u"000", u" R + S + CO",      u"0000", u"1000",
    u"001",  u" S -- R --1 + CO", u"0001", u"1001", u"010", u" R -- S --1 + CO", u"0010", u"1010",
    u"011",  u" R v S",           u"0011", u"1011", u"100", u" R * S",           u"0100", u"1100",
    u"101",  u"/R * S",           u"0101", u"1101", u"110", u" R(+)S",           u"0110", u"1110",
    u"111",  u"/R/(+)/S",         u"0111", u"1111",
};

// Operand sources by I0-2 (bits 0-2 of M0) and the shift bit M0. "РОН(А)" is Cyrillic,
// "POH(B)", "POH(A)" and "PQ" Latin; "М0" begins with a Cyrillic М, "Опер." is Cyrillic.
constexpr int Grid2Widths[] = {26, 56, 56, 36, 32};
constexpr std::u16string_view Grid2Cells[] = {
    u"I0-2",   u"Опер.R", u"Опер.S", u"М0=0",   u"М0=1",   u"000",    u"РОН(А)", u"  PQ", u"0000",
    u"1000",   u"001",    u"РОН(А)", u"POH(B)", u"0001",   u"1001",   u"010",    u"  0",  u"  PQ",
    u"0010",   u"1010",   u"011",    u"  0",    u"POH(B)", u"0011",   u"1011",   u"100",  u"  0",
    u"POH(A)", u"0100",   u"1100",   u"101",    u"  D",    u"POH(A)", u"0101",   u"1101", u"110",
    u"  D",    u"  PQ",   u"0110",   u"1110",   u"111",    u"  D",    u"   0",   u"0111", u"1111",
};

// Destination and shift type by I6-8 (bits 0-2 of M1) and the shift bit M1 (Latin M).
constexpr int Grid3Widths[] = {26, 116, 36, 32};
constexpr std::u16string_view Grid3Cells[] = {
    u"I6-8", u"Тип загрузки",
    u"M1=0", u"M1=1",
    u"000",  u"  F-->PQ",
    u"0000", u"1000",
    u"001",  u"Нет загрузки",
    u"0001", u"1001",
    u"010",  u" F-->POH(B)",
    u"0010", u"1010",
    u"011",  u" F-->POH(B)",
    u"0011", u"1011",
    u"100",  u"F/2-->POH(B),Q/2-->PQ",
    u"0100", u"1100",
    u"101",  u"F/2-->POH(B)",
    u"0101", u"1101",
    u"110",  u"2F-->POH(B),2Q-->PQ",
    u"0110", u"1110",
    u"111",  u"2F-->POH(B)",
    u"0111", u"1111",
};

// Next-address codes by CA; "№" is the numero sign.
constexpr int Grid4Widths[] = {30, 46, 20};
constexpr std::u16string_view Grid4Cells[] = {
    u"CA",   u"Переход", u"№",    u"0000", u" Jnz",  u" 0",   u"0001", u" Jmp", u" 1",   u"0010", u"Jnxt",
    u" 2",   u"0011",    u"Jadr", u" 3",   u"0100",  u"Clnz", u" 4",   u"0101", u"Call", u" 5",   u"0110",
    u"Ret",  u" 6",      u"0111", u"Jsp",  u" 7",    u"1000", u"Jsnz", u" 8",   u"1001", u"Push", u" 9",
    u"1010", u"Pop",     u" 10",  u"1011", u"Jsnc4", u" 11",  u"1100", u"Jz",   u" 12",  u"1101", u"Jf3",
    u" 13",  u"1110",    u"Jovr", u" 14",  u"1111",  u"Jc4",  u" 15",
};

constexpr TGrid GridTable[] = {
    {"StringGrid1", 4, 9, GridRowHeight, Grid1Widths, Grid1Cells},
    {"StringGrid2", 5, 9, GridRowHeight, Grid2Widths, Grid2Cells},
    {"StringGrid3", 4, 9, GridRowHeight, Grid3Widths, Grid3Cells},
    {"StringGrid4", 3, 17, GridRowHeight, Grid4Widths, Grid4Cells},
};
static_assert(std::size(Grid1Cells) == 4 * 9 && std::size(Grid2Cells) == 5 * 9 && std::size(Grid3Cells) == 4 * 9
              && std::size(Grid4Cells) == 3 * 17);

constexpr TMenuEntry MenuTable[] = {
    {"N1", u"Файл", {}},
    {"mnuNew", u"Новый", "N1"},
    {"mnuOpen", u"Открыть", "N1"},
    {"mnuSave", u"Сохранить", "N1"},
    {"mnuSaveAs", u"Сохранить как", "N1"},
    {"mnuClose", u"Выйти", "N1"},
    {{}, {}, "N1"},
    {"mnuReport", u"Отчет", {}},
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
    for (const TControl& grid : GridPlaces)
        order[n++] = grid.Name;
    return order;
}

constexpr std::array<std::string_view, TabCount> TabTable = MakeTabOrder();

}  // namespace

std::string_view EditName(int number) { return Edit(number); }

std::span<const TControl> Controls() { return ControlTable; }

std::span<const TGrid> Grids() { return GridTable; }

std::span<const TMenuEntry> MenuEntries() { return MenuTable; }

std::span<const std::string_view> TabOrder() { return TabTable; }
