// The four reference grids: the meaning of every field code, fixed texts filled at start-up.
// Row 0 of each table is the grid's heading row.

#include <QTableWidget>
#include <array>

#include "TForm1.h"

namespace {

template <std::size_t Columns, std::size_t Rows>
using TGridTexts = std::array<std::array<const char16_t*, Columns>, Rows>;

// ALU function by I3-5 (bits 0-2 of CO) and the carry-in C0 (bit 3 of CO).
constexpr TGridTexts<4, 9> Grid1Texts = {{
    {u"I3-5", u"Функция АЛУ(F)", u"C0=0", u"C0=1"},
    {u"000", u" R + S + CO", u"0000", u"1000"},
    {u"001", u" S -- R --1 + CO", u"0001", u"1001"},
    {u"010", u" R -- S --1 + CO", u"0010", u"1010"},
    {u"011", u" R v S", u"0011", u"1011"},
    {u"100", u" R * S", u"0100", u"1100"},
    {u"101", u"/R * S", u"0101", u"1101"},
    {u"110", u" R(+)S", u"0110", u"1110"},
    {u"111", u"/R/(+)/S", u"0111", u"1111"},
}};

// Operand sources by I0-2 (bits 0-2 of M0) and the shift bit M0. "РОН(А)" is Cyrillic,
// "POH(B)", "POH(A)" and "PQ" Latin; "М0" begins with a Cyrillic М.
constexpr TGridTexts<5, 9> Grid2Texts = {{
    {u"I0-2", u"Опер.R", u"Опер.S", u"М0=0", u"М0=1"},
    {u"000", u"РОН(А)", u"  PQ", u"0000", u"1000"},
    {u"001", u"РОН(А)", u"POH(B)", u"0001", u"1001"},
    {u"010", u"  0", u"  PQ", u"0010", u"1010"},
    {u"011", u"  0", u"POH(B)", u"0011", u"1011"},
    {u"100", u"  0", u"POH(A)", u"0100", u"1100"},
    {u"101", u"  D", u"POH(A)", u"0101", u"1101"},
    {u"110", u"  D", u"  PQ", u"0110", u"1110"},
    {u"111", u"  D", u"   0", u"0111", u"1111"},
}};

// Destination and shift type by I6-8 (bits 0-2 of M1) and the shift bit M1 (Latin M).
constexpr TGridTexts<4, 9> Grid3Texts = {{
    {u"I6-8", u"Тип загрузки", u"M1=0", u"M1=1"},
    {u"000", u"  F-->PQ", u"0000", u"1000"},
    {u"001", u"Нет загрузки", u"0001", u"1001"},
    {u"010", u" F-->POH(B)", u"0010", u"1010"},
    {u"011", u" F-->POH(B)", u"0011", u"1011"},
    {u"100", u"F/2-->POH(B),Q/2-->PQ", u"0100", u"1100"},
    {u"101", u"F/2-->POH(B)", u"0101", u"1101"},
    {u"110", u"2F-->POH(B),2Q-->PQ", u"0110", u"1110"},
    {u"111", u"2F-->POH(B)", u"0111", u"1111"},
}};

// Next-address codes by CA.
constexpr TGridTexts<3, 17> Grid4Texts = {{
    {u"CA", u"Переход", u"№"},
    {u"0000", u" Jnz", u" 0"},
    {u"0001", u" Jmp", u" 1"},
    {u"0010", u"Jnxt", u" 2"},
    {u"0011", u"Jadr", u" 3"},
    {u"0100", u"Clnz", u" 4"},
    {u"0101", u"Call", u" 5"},
    {u"0110", u"Ret", u" 6"},
    {u"0111", u"Jsp", u" 7"},
    {u"1000", u"Jsnz", u" 8"},
    {u"1001", u"Push", u" 9"},
    {u"1010", u"Pop", u" 10"},
    {u"1011", u"Jsnc4", u" 11"},
    {u"1100", u"Jz", u" 12"},
    {u"1101", u"Jf3", u" 13"},
    {u"1110", u"Jovr", u" 14"},
    {u"1111", u"Jc4", u" 15"},
}};

template <std::size_t Columns, std::size_t Rows>
void FillGrid(QTableWidget* grid, const TGridTexts<Columns, Rows>& texts)
{
    for (std::size_t c = 0; c < Columns; ++c)
        grid->setHorizontalHeaderItem(int(c), new QTableWidgetItem(QString::fromUtf16(texts[0][c])));
    for (std::size_t r = 1; r < Rows; ++r)
        for (std::size_t c = 0; c < Columns; ++c) {
            auto* cell = new QTableWidgetItem(QString::fromUtf16(texts[r][c]));
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grid->setItem(int(r - 1), int(c), cell);
        }
}

}  // namespace

void TForm1::InitStringGrid1() { FillGrid(StringGrid[0], Grid1Texts); }

void TForm1::InitStringGrid2() { FillGrid(StringGrid[1], Grid2Texts); }

void TForm1::InitStringGrid3() { FillGrid(StringGrid[2], Grid3Texts); }

void TForm1::InitStringGrid4() { FillGrid(StringGrid[3], Grid4Texts); }
