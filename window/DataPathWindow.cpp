// The picture of the data path painted with QPainter, and its window.

#include "DataPathWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

// Both convert by an explicit length, so a view need not be null-terminated; Latin reads the
// units' names as Latin-1.
QString Text(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

QString Latin(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Lit: black, thick, solid. Faint: grey (still 3:1 against white), thin, dashed.
constexpr int LitWidth = 3;
constexpr int FaintWidth = 1;
const QColor LitColour(0, 0, 0);
const QColor FaintColour(0x76, 0x76, 0x76);
constexpr int FontPixels = 11;
constexpr int ArrowSize = 5;
// A unit shorter than this writes its caption and value on one line.
constexpr int TwoLineHeight = 30;

// Flat caps end a line exactly at its last point, where the arrowhead's tip sits, and miter joins
// keep the wires' corners square.
QPen Pen(bool lit)
{
    QPen pen(lit ? LitColour : FaintColour, lit ? LitWidth : FaintWidth, lit ? Qt::SolidLine : Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The frame takes the lit or faint pen. The text then gets a plain pen of the same colour, so it
// is neither thick nor dashed.
void PaintUnit(QPainter& painter, const TPathUnit& unit, bool lit, std::optional<Byte> value, TLanguage language)
{
    const QRect place(unit.Place.Left, unit.Place.Top, unit.Place.Width, unit.Place.Height);
    painter.setPen(Pen(lit));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(place);
    painter.setPen(lit ? LitColour : FaintColour);
    const QString caption = Text(PathUnitCaption(unit, language));
    const QString bits = value && unit.Width > 0 ? Text(PathBits(*value, unit.Width)) : QString();
    const QRect inner = place.adjusted(4, 2, -4, -2);
    // A unit of width 0 has no bits and shows only its caption at the top left. A shorter unit,
    // for example one 20 high, writes "caption bits" on one line, and a taller one centres them on
    // two lines; without a value, only the caption shows.
    if (unit.Width == 0)
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, caption);
    else if (unit.Place.Height < TwoLineHeight)
        painter.drawText(inner, Qt::AlignVCenter | Qt::AlignLeft, bits.isEmpty() ? caption : caption + u' ' + bits);
    else
        painter.drawText(inner, Qt::AlignCenter, bits.isEmpty() ? caption : caption + u'\n' + bits);
}

void PaintWire(QPainter& painter, const TPathWire& wire, bool lit, std::optional<Byte> value)
{
    QPainterPath path;
    path.moveTo(wire.Points[0].X, wire.Points[0].Y);
    for (std::size_t i = 1; i < wire.Points.size(); ++i)
        path.lineTo(wire.Points[i].X, wire.Points[i].Y);
    painter.setPen(Pen(lit));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    // The arrowhead at the end, pointing along the last run.
    const TPoint end = wire.Points.back();
    const TPoint before = wire.Points[wire.Points.size() - 2];
    // Each is the sign (-1, 0 or 1) of the last run along its axis. A run going right gives dx 1
    // and dy 0, so the head's base lies 8 pixels back and spans 10 across.
    const int dx = (end.X > before.X) - (end.X < before.X);
    const int dy = (end.Y > before.Y) - (end.Y < before.Y);
    const QPointF tip(end.X, end.Y);
    const QPointF back(end.X - dx * ArrowSize * 1.6, end.Y - dy * ArrowSize * 1.6);
    const QPointF side(-dy * ArrowSize, dx * ArrowSize);
    const QPointF arrow[3] = {tip, back + side, back - side};
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit ? LitColour : FaintColour);
    painter.drawPolygon(arrow, 3);
    // The value on a white ground, readable where it crosses another wire.
    if (value) {
        const QString bits = Text(PathBits(*value, wire.Width));
        // The bounding box is relative to the baseline and starts about an ascent above it, so
        // moving it down by the ascent puts the text's top left at LabelAt.
        const QRect box = painter.fontMetrics()
                              .boundingRect(bits)
                              .translated(wire.LabelAt.X, wire.LabelAt.Y)
                              .translated(0, painter.fontMetrics().ascent());
        painter.fillRect(box.adjusted(-1, 0, 1, 0), Qt::white);
        painter.setPen(lit ? LitColour : FaintColour);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, bits);
    }
}

// A unit of the picture as a screen reader and the keyboard reach it: it paints only its focus.
class TPathUnitLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Otherwise it draws nothing, and the picture painted by its parent shows through.
        if (!hasFocus())
            return;
        QPainter painter(this);
        QPen pen(LitColour, 2, Qt::DotLine);
        painter.setPen(pen);
        // Inset so that the 2-pixel dotted pen stays inside the label.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

}  // namespace

void PaintPath(QPainter& painter, const TPathMarks& marks, TLanguage language, std::vector<std::string_view>* drawn)
{
    // The caller's painter state comes back unchanged. Antialiasing is off so that the 1- and
    // 3-pixel lines stay crisp on whole pixels.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, 0, PathWidth, PathHeight), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(FontPixels);
    painter.setFont(font);
    // Faint first, so that a lit wire lies above a faint one it crosses.
    for (const bool lit : {false, true})
        for (std::size_t i = 0; i < PathWireCount; ++i)
            if (marks.WireLit[i] == lit) {
                PaintWire(painter, PathWires()[i], lit, marks.WireValue[i]);
                // drawn receives names in paint order: faint wires, then lit wires, then every
                // unit, whose frames lie above all the wires.
                if (drawn)
                    drawn->push_back(PathWires()[i].Name);
            }
    for (std::size_t i = 0; i < PathUnitCount; ++i) {
        PaintUnit(painter, PathUnits()[i], marks.UnitLit[i], marks.UnitValue[i], language);
        if (drawn)
            drawn->push_back(PathUnits()[i].Name);
    }
    painter.restore();
}

TDataPathView::TDataPathView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DataPath"));
    setFixedSize(PathWidth, PathHeight);
    setAccessibleName(Text(BenchText("Path.Title")));
    // The view itself takes no focus; Tab moves among its units' labels.
    setFocusPolicy(Qt::NoFocus);
    // Frames first, so that the registers and slots inside them lie above and take the clicks.
    for (const TPathUnit& unit : PathUnits()) {
        // There is one focusable label per unit, in the order of PathUnits, so that UnitWidgets[i]
        // matches unit i in Show.
        auto* label = new TPathUnitLabel(this);
        label->setObjectName(QStringLiteral("Path") + Latin(unit.Name));
        label->setGeometry(unit.Place.Left, unit.Place.Top, unit.Place.Width, unit.Place.Height);
        label->setFocusPolicy(Qt::StrongFocus);
        label->setAccessibleName(Text(PathUnitCaption(unit, BenchLanguage())));
        UnitWidgets.push_back(label);
    }
    // Empty marks give the labels and the description their first texts before any step.
    Show(TPathMarks{}, {});
}

void TDataPathView::Show(const TPathMarks& marks, std::u16string_view sentence)
{
    Marks = marks;
    const QString description = Text(sentence);
    // As on the bench, a text is set only when it differs, since Qt 6.4 sends a change even for a
    // text the control already has.
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
    for (std::size_t i = 0; i < PathUnitCount; ++i) {
        const QString spoken = Text(PathUnitSpoken(PathUnits()[i], marks.UnitValue[i], BenchLanguage()));
        if (UnitWidgets[i]->accessibleName() != spoken)
            UnitWidgets[i]->setAccessibleName(spoken);
    }
    update();
}

void TDataPathView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The names are gathered anew at each paint, so they list what the latest paint drew.
    DrawnNames.clear();
    PaintPath(painter, Marks, BenchLanguage(), &DrawnNames);
}

// Qt::Window makes this a top-level window of its own even though it has a parent.
TDataPathWindow::TDataPathWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DataPathWindow"));
    setWindowTitle(Text(BenchText("Path.Title")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes the view's fixed size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    View = new TDataPathView(this);
    layout->addWidget(View);
}
