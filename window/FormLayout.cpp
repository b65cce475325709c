// The window's controls: every one created in code at its client coordinates, named as the
// handlers and panel operations know it, with the window font, the menu bar and the tab order.

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "TForm1.h"

namespace {

constexpr int ClientWidth = 785;
constexpr int ClientHeight = 665;
constexpr int EditHeight = 21;

// Program panel: left edge and width of the field of each byte (0 D .. 7 AR).
struct TColumn {
    int Left;
    int Width;
};
constexpr std::array<TColumn, 8> ProgColumns = {{
    {504, 33}, {472, 33}, {440, 33}, {393, 45}, {342, 48}, {290, 49}, {253, 33}, {221, 33},
}};

// Four groups of four rows 24 pixels apart, 8 more pixels between groups.
constexpr int RowTop(int word) { return 35 + 24 * word + 8 * (word / 4); }

constexpr std::array<int, 16> RowNumberTops = {38, 63, 87, 112, 142, 167, 191, 216,
                                               246, 271, 295, 320, 350, 375, 399, 424};
constexpr int DecodeLeft = 2;
constexpr int DecodeWidth = 202;
constexpr int StackLeft = 637;
constexpr int StackWidth = 38;
constexpr int RegisterRowTop = 468;
constexpr int RONWidth = 33;
constexpr int RONLeft(int i) { return i < 8 ? 48 + 32 * i : 312 + 32 * (i - 8); }

struct TLabelPlace {
    const char* Text;  // UTF-8
    int Left;
    int Top;
    bool Large;  // 10 points instead of the window's 8
};
constexpr TLabelPlace Labels[] = {
    {"Куда", 301, -1, false},       {"Откуда", 350, -2, false},    {"F(АЛУ)", 397, -1, false},
    {"AR", 229, 18, false},         {"CA", 261, 17, false},        {"M1 I (6-8)", 292, 17, false},
    {"M0 I (0-2)", 344, 17, false}, {"CO I (3-5)", 395, 17, false}, {"A", 453, 16, true},
    {"B", 484, 16, true},           {"D", 516, 16, true},          {"Расшифровка команды", 29, 15, false},
    {"PC", 554, 17, false},         {"SP", 617, 19, false},        {"Стек", 644, 19, false},
    {"VU1Out", 553, 136, false},    {"VS1Out", 601, 136, false},   {"C4", 582, 198, false},
    {"OVR", 605, 198, false},       {"F3", 636, 198, false},       {"Z", 660, 198, false},
    {"P", 690, 198, false},         {"G", 718, 198, false},        {"Flags", 547, 222, false},
    {"StReg", 545, 245, false},     {"PQ", 4, 445, false},         {"РОН", 53, 445, false},
};

struct TGridPlace {
    int Left;
    int Top;
    int Width;
    int Height;
    int Rows;  // the heading row included
    std::array<int, 5> ColumnWidths;  // 0 past the last column
};
constexpr std::array<TGridPlace, 4> GridPlaces = {{
    {2, 504, 205, 156, 9, {26, 104, 36, 32, 0}},
    {219, 504, 214, 156, 9, {26, 56, 56, 36, 32}},
    {447, 502, 217, 156, 9, {26, 116, 36, 32, 0}},
    {677, 366, 102, 292, 17, {30, 46, 20, 0, 0}},
}};
constexpr int GridRowHeight = 16;
constexpr int GridLine = 1;  // a Qt section holds its grid line; the given sizes do not

// "MS Sans Serif" where the host has it; elsewhere the platform's sans serif with the same
// character height (pixels at 96 per inch), narrowed to the widths of that face, for which the
// fixed geometry of the labels, buttons and grid columns was drawn.
QFont WindowFont(int points)
{
    if (QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")))
        return QFont(QStringLiteral("MS Sans Serif"), points);
    constexpr int NarrowStretch = 80;
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setStretch(NarrowStretch);
    return font;
}

}  // namespace

QLineEdit* TForm1::CreateEdit(const QString& name, int left, int top, int width)
{
    auto* edit = new QLineEdit(centralWidget());
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, EditHeight);
    return edit;
}

QLabel* TForm1::CreateLabel(const QString& text, int left, int top)
{
    auto* label = new QLabel(text, centralWidget());
    label->move(left, top);
    label->adjustSize();
    return label;
}

QTableWidget* TForm1::CreateGrid(const QString& name, int gridIndex)
{
    const TGridPlace& place = GridPlaces[gridIndex];
    const int columns = static_cast<int>(std::count_if(place.ColumnWidths.begin(), place.ColumnWidths.end(),
                                                       [](int w) { return w > 0; }));
    auto* grid = new QTableWidget(place.Rows - 1, columns, centralWidget());
    grid->setObjectName(name);
    grid->setGeometry(place.Left, place.Top, place.Width, place.Height);
    grid->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    grid->setLineWidth(1);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setTextElideMode(Qt::ElideNone);
    grid->setWordWrap(false);
    grid->setCornerButtonEnabled(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setDefaultSectionSize(GridRowHeight + GridLine);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* heading = grid->horizontalHeader();
    heading->setMinimumSectionSize(0);
    heading->setFixedHeight(GridRowHeight + GridLine);
    heading->setSectionResizeMode(QHeaderView::Fixed);
    heading->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setHighlightSections(false);
    heading->setSectionsClickable(false);
    heading->setTextElideMode(Qt::ElideNone);
    for (int c = 0; c < columns; ++c)
        heading->resizeSection(c, place.ColumnWidths[c] + GridLine);
    return grid;
}

void TForm1::CreateControls()
{
    setFont(WindowFont(8));
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    const QFont largeFont = WindowFont(10);
    for (const TLabelPlace& place : Labels) {
        QLabel* label = CreateLabel(QString::fromUtf8(place.Text), place.Left, place.Top);
        if (place.Large) {
            label->setFont(largeFont);
            label->adjustSize();
        }
    }
    for (int word = 0; word < 16; ++word)
        CreateLabel(QString::number(word), word < 10 ? 208 : 204, RowNumberTops[word]);

    const auto editName = [](int number) { return QStringLiteral("Edit%1").arg(number); };
    for (int word = 0; word < 16; ++word)
        for (int byte = 0; byte < 8; ++byte) {
            const int number = 8 * word + byte + 1;
            Edit[number - 1] = CreateEdit(editName(number), ProgColumns[byte].Left, RowTop(word), ProgColumns[byte].Width);
        }
    for (int slot = 0; slot < 4; ++slot)
        Edit[FirstStackEdit - 1 + slot] = CreateEdit(editName(FirstStackEdit + slot), StackLeft, RowTop(slot), StackWidth);
    for (int i = 0; i < 16; ++i)
        Edit[FirstRONEdit - 1 + i] = CreateEdit(editName(FirstRONEdit + i), RONLeft(i), RegisterRowTop, RONWidth);
    for (int word = 0; word < 16; ++word)
        Edit[FirstDecodeEdit - 1 + word] = CreateEdit(editName(FirstDecodeEdit + word), DecodeLeft, RowTop(word), DecodeWidth);

    PCEdit = CreateEdit(QStringLiteral("PCEdit"), 549, 35, 36);
    SPEdit = CreateEdit(QStringLiteral("SPEdit"), 600, 35, 34);
    VU1OutEdit = CreateEdit(QStringLiteral("VU1OutEdit"), 552, 155, 42);
    VS1OutEdit = CreateEdit(QStringLiteral("VS1OutEdit"), 600, 155, 44);
    C4FlagEdit = CreateEdit(QStringLiteral("C4FlagEdit"), 577, 216, 24);
    OVRFlagEdit = CreateEdit(QStringLiteral("OVRFlagEdit"), 604, 216, 24);
    F3FlagEdit = CreateEdit(QStringLiteral("F3FlagEdit"), 630, 216, 23);
    ZFlagEdit = CreateEdit(QStringLiteral("ZFlagEdit"), 654, 216, 22);
    PFlagEdit = CreateEdit(QStringLiteral("PFlagEdit"), 684, 216, 26);
    GFlagEdit = CreateEdit(QStringLiteral("GFlagEdit"), 712, 216, 25);
    FlagsEdit = CreateEdit(QStringLiteral("FlagsEdit"), 739, 216, 38);
    C4StRegEdit = CreateEdit(QStringLiteral("C4StRegEdit"), 577, 240, 24);
    OVRStRegEdit = CreateEdit(QStringLiteral("OVRStRegEdit"), 604, 240, 24);
    F3StRegEdit = CreateEdit(QStringLiteral("F3StRegEdit"), 630, 240, 23);
    ZStRegEdit = CreateEdit(QStringLiteral("ZStRegEdit"), 654, 240, 22);
    StRegEdit = CreateEdit(QStringLiteral("StRegEdit"), 739, 240, 38);
    RQEdit = CreateEdit(QStringLiteral("RQEdit"), 2, RegisterRowTop, 38);

    const auto createButton = [client](const char* name, const char* text, QRect geometry) {
        auto* button = new QPushButton(QString::fromUtf8(text), client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        return button;
    };
    Button5 = createButton("Button5", "Выполнить команды", {549, 291, 127, 25});
    Button3 = createButton("Button3", "Сброс регистр. и флаг.", {549, 327, 127, 25});
    Button2 = createButton("Button2", "Загрузить комады", {549, 366, 121, 26});

    for (int g = 0; g < 4; ++g)
        StringGrid[g] = CreateGrid(QStringLiteral("StringGrid%1").arg(g + 1), g);

    CreateMenu();
    SetTabOrder();
}

void TForm1::CreateMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    file->setObjectName(QStringLiteral("N1"));
    const auto item = [file](const char* name, const char* text) {
        QAction* action = file->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuNew = item("mnuNew", "Новый");
    mnuOpen = item("mnuOpen", "Открыть");
    mnuSave = item("mnuSave", "Сохранить");
    mnuSaveAs = item("mnuSaveAs", "Сохранить как");
    mnuClose = item("mnuClose", "Выйти");
    file->addAction(QString());
    mnuReport = new QAction(QStringLiteral("Отчет"), this);
    mnuReport->setObjectName(QStringLiteral("mnuReport"));
    bar->addAction(mnuReport);
}

void TForm1::SetTabOrder()
{
    std::vector<QWidget*> order(Edit.begin(), Edit.begin() + 148);
    order.insert(order.end(), {SPEdit, PCEdit, RQEdit, FlagsEdit, VS1OutEdit, VU1OutEdit, StRegEdit, Button2,
                               C4FlagEdit, OVRFlagEdit, F3FlagEdit, ZFlagEdit, PFlagEdit, GFlagEdit, C4StRegEdit,
                               OVRStRegEdit, F3StRegEdit, ZStRegEdit, Button3, Button5});
    order.insert(order.end(), Edit.begin() + 148, Edit.end());
    order.insert(order.end(), StringGrid.begin(), StringGrid.end());
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}
