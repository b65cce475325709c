#include "LayoutJson.h"

#include <algorithm>
#include <string_view>

#include "Catalogue.h"
#include "DataPath.h"
#include "JsonText.h"
#include "Layout.h"

namespace {

void AppendString(std::string& json, std::u16string_view text) { AppendJsonString(json, text); }

void AppendString(std::string& json, std::string_view text)
{
    json += '"';
    json += text;  // object names and language codes: letters and digits
    json += '"';
}

void AppendNumber(std::string& json, const char* key, int value)
{
    json += '"';
    json += key;
    json += "\":";
    json += std::to_string(value);
    json += ',';
}

// "left", "top", "width", "height" of a control, each followed by a comma.
void AppendPlace(std::string& json, const TControl& control)
{
    AppendNumber(json, "left", control.Left);
    AppendNumber(json, "top", control.Top);
    AppendNumber(json, "width", control.Width);
    AppendNumber(json, "height", control.Height);
}

// Ends an array or object: the trailing comma of its last member becomes the closing bracket.
void Close(std::string& json, char bracket)
{
    if (json.back() == ',')
        json.back() = bracket;
    else
        json += bracket;
}

void AppendLabels(std::string& json)
{
    json += "\"labels\":[";
    for (const TControl& control : Controls()) {
        if (control.Kind != TControlKind::Label)
            continue;
        json += "{\"text\":";
        AppendString(json, control.Text);
        json += ',';
        AppendNumber(json, "left", control.Left);
        AppendNumber(json, "top", control.Top);
        json += control.Large ? "\"large\":true}," : "\"large\":false},";
    }
    Close(json, ']');
    json += ',';
}

void AppendControls(std::string& json)
{
    json += "\"controls\":[";
    for (const TControl& control : Controls()) {
        if (control.Kind != TControlKind::Edit && control.Kind != TControlKind::Button)
            continue;
        json += "{\"name\":";
        AppendString(json, control.Name);
        json += control.Kind == TControlKind::Edit ? ",\"kind\":\"edit\"," : ",\"kind\":\"button\",";
        AppendPlace(json, control);
        json += "\"text\":";
        AppendString(json, control.Text);
        json += ",\"accessibleName\":";
        AppendString(json, control.AccessibleName);
        json += control.LongText ? ",\"longText\":true}," : ",\"longText\":false},";
    }
    Close(json, ']');
    json += ',';
}

void AppendGrid(std::string& json, const TControl& control, const TGrid& grid)
{
    json += "{\"name\":";
    AppendString(json, grid.Name);
    json += ',';
    AppendPlace(json, control);
    json += "\"accessibleName\":";
    AppendString(json, control.AccessibleName);
    json += ",\"accessibleDescription\":";
    AppendString(json, control.AccessibleDescription);
    json += ',';
    AppendNumber(json, "rowHeight", grid.RowHeight);
    json += "\"columns\":[";
    for (const int width : grid.ColumnWidths)
        json += std::to_string(width) + ',';
    Close(json, ']');
    json += ",\"cells\":[";
    for (int row = 0; row < grid.Rows; ++row) {
        json += '[';
        for (int column = 0; column < grid.Columns; ++column) {
            AppendString(json, grid.Cell(row, column));
            json += ',';
        }
        Close(json, ']');
        json += ',';
    }
    Close(json, ']');
    json += "},";
}

// Each grid control with the contents of the grid of its name.
void AppendGrids(std::string& json)
{
    json += "\"grids\":[";
    for (const TControl& control : Controls())
        for (const TGrid& grid : Grids())
            if (control.Kind == TControlKind::Grid && grid.Name == control.Name)
                AppendGrid(json, control, grid);
    Close(json, ']');
    json += ',';
}

// The entries of the menu `menu` (the bar: none), each with the entries of the menu it opens, or
// null when it acts itself.
void AppendMenuEntries(std::string& json, std::string_view menu)
{
    json += '[';
    for (const TMenuEntry& entry : MenuEntries()) {
        if (entry.Menu != menu)
            continue;
        json += "{\"name\":";
        AppendString(json, entry.Name);
        json += ",\"text\":";
        AppendString(json, entry.Text);
        json += ",\"items\":";
        const std::span<const TMenuEntry> entries = MenuEntries();
        const bool opensMenu = !entry.Name.empty()
                               && std::any_of(entries.begin(), entries.end(),
                                              [&entry](const auto& other) { return other.Menu == entry.Name; });
        if (opensMenu)
            AppendMenuEntries(json, entry.Name);
        else
            json += "null";
        json += "},";
    }
    Close(json, ']');
}

void AppendMenu(std::string& json)
{
    json += "\"menu\":";
    AppendMenuEntries(json, {});
    json += ',';
}

void AppendMenuKey(std::string& json)
{
    json += "\"menuKey\":";
    AppendString(json, MenuKey);
    json += ',';
}

// The keys with a command, which the page runs from anywhere as the window does; the others are
// the menu bar's or the browser's own.
void AppendKeys(std::string& json)
{
    json += "\"keys\":[";
    for (const TKey& key : Keys()) {
        if (key.Command.empty())
            continue;
        json += "{\"sequence\":";
        AppendString(json, key.Sequence);
        json += ",\"command\":";
        AppendString(json, key.Command);
        json += "},";
    }
    Close(json, ']');
    json += ',';
}

// The cues beside the program rows, word 0 first, and the status line's height.
void AppendBeside(std::string& json)
{
    json += "\"rowCues\":[";
    for (int word = 0; word < 16; ++word) {
        const TRect place = RowCuePlace(word);
        json += "{\"left\":" + std::to_string(place.Left) + ",\"top\":" + std::to_string(place.Top)
                + ",\"width\":" + std::to_string(place.Width) + ",\"height\":" + std::to_string(place.Height) + "},";
    }
    Close(json, ']');
    json += ',';
    AppendNumber(json, "statusHeight", StatusLineHeight);
}

void AppendTabOrder(std::string& json)
{
    json += "\"tabOrder\":[";
    for (const std::string_view name : TabOrder()) {
        AppendString(json, name);
        json += ',';
    }
    Close(json, ']');
    json += ',';
}

// The picture of the data path: its size and name, its units (each with its caption and the
// bits of its value) and its wires (points and the place of the value, [x, y] each).
void AppendPath(std::string& json)
{
    json += "\"path\":{";
    AppendNumber(json, "width", PathWidth);
    AppendNumber(json, "height", PathHeight);
    json += "\"title\":";
    AppendString(json, BenchText("Path.Title"));
    json += ",\"close\":";
    AppendString(json, BenchText("Path.Close"));
    json += ",\"units\":[";
    for (const TPathUnit& unit : PathUnits()) {
        json += "{\"name\":";
        AppendString(json, unit.Name);
        json += ',';
        AppendNumber(json, "left", unit.Place.Left);
        AppendNumber(json, "top", unit.Place.Top);
        AppendNumber(json, "width", unit.Place.Width);
        AppendNumber(json, "height", unit.Place.Height);
        AppendNumber(json, "bits", unit.Width);
        json += "\"caption\":";
        AppendString(json, PathUnitCaption(unit, BenchLanguage()));
        json += "},";
    }
    Close(json, ']');
    json += ",\"wires\":[";
    for (const TPathWire& wire : PathWires()) {
        json += "{\"name\":";
        AppendString(json, wire.Name);
        json += ",\"caption\":";
        AppendString(json, BenchText(wire.Caption));
        json += ",\"points\":[";
        for (const TPoint point : wire.Points)
            json += '[' + std::to_string(point.X) + ',' + std::to_string(point.Y) + "],";
        Close(json, ']');
        json += ",\"label\":[" + std::to_string(wire.LabelAt.X) + ',' + std::to_string(wire.LabelAt.Y) + "],";
        AppendNumber(json, "bits", wire.Width);
        Close(json, '}');
        json += ',';
    }
    Close(json, ']');
    json += "},";
}

// The page's own texts, by the names the page knows them by; "&" marks a button's access key.
struct TPageText {
    std::string_view Name;
    TTextKey Text;
};

constexpr TPageText PageTexts[] = {
    {"confirmTitle", "Box.Confirm"},
    {"yes", "Box.Yes"},
    {"no", "Box.No"},
    {"cancel", "Box.Cancel"},
    {"ok", "Box.OK"},
    {"errorTitle", "Box.Error"},
    {"saveAsTitle", "NameDialog.Title"},
    {"fileName", "NameDialog.Name"},
    {"saveAsType", "NameDialog.Type"},
    {"ended", "Ended"},
    {"endedAgain", "Ended.Again"},
    {"linkTitle", "Link.Title"},
    {"linkLabel", "Link.Label"},
    {"historyTitle", "History.Title"},
    {"historyStep", "History.Step"},
    {"historyWord", "History.Word"},
    {"historySentence", "History.Sentence"},
};

// The bench's language, as the page declares it, and the page's texts in it. The texts the
// trainer shows in its toolkit's English in both languages are named apart, and the error
// messages are the trainer's English too, so that the page marks their language.
void AppendTexts(std::string& json)
{
    json += "\"lang\":";
    AppendString(json, LanguageCode(BenchLanguage()));
    json += ",\"texts\":{";
    for (const TPageText& text : PageTexts) {
        AppendString(json, text.Name);
        json += ':';
        AppendString(json, BenchText(text.Text));
        json += ',';
    }
    Close(json, '}');
    json += ",\"englishTexts\":[";
    for (const TPageText& text : PageTexts)
        if (BenchText(text.Text, TLanguage::Russian) == BenchText(text.Text, TLanguage::English)) {
            AppendString(json, text.Name);
            json += ',';
        }
    Close(json, ']');
    json += ",\"messageLang\":";
    AppendString(json, LanguageCode(TLanguage::English));
}

}  // namespace

std::string LayoutJson()
{
    std::string json = "{";
    AppendNumber(json, "width", ClientWidth);
    AppendNumber(json, "height", ClientHeight);
    AppendLabels(json);
    AppendControls(json);
    AppendGrids(json);
    AppendMenu(json);
    AppendMenuKey(json);
    AppendTabOrder(json);
    AppendKeys(json);
    AppendBeside(json);
    AppendPath(json);
    AppendTexts(json);
    json += '}';
    return json;
}
