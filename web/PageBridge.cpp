#include "PageBridge.h"

#include <emscripten.h>

#include <cstdlib>

#include "JsonText.h"

namespace {

int Length(std::u16string_view text) { return static_cast<int>(text.size()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

// Takes over a NUL-terminated UTF-16 text that the page allocated in the module's heap; null
// is no text.
std::optional<std::u16string> Taken(char16_t* text)
{
    if (text == nullptr)
        return std::nullopt;
    std::u16string taken(text);
    std::free(text);
    return taken;
}

// The bodies below are JavaScript. Names are UTF-8 (letters and digits), texts UTF-16; a text
// for the module is copied into its heap by Module.page.heapText.

EM_JS(char16_t*, JsEditText, (const char* field, int fieldLength),
      { return Module.page.heapText(Module.page.editText(UTF8ToString(field, fieldLength))); });

EM_JS(void, JsSetEditText, (const char* field, int fieldLength, const char16_t* text, int length),
      { Module.page.setEditText(UTF8ToString(field, fieldLength), UTF16ToString(text, 2 * length)); });

EM_JS(void, JsSetFieldColour, (const char* field, int fieldLength, int painted, TColour colour),
      { Module.page.setFieldColour(UTF8ToString(field, fieldLength), painted ? colour : null); });

EM_JS(void, JsSetFieldDescription, (const char* field, int fieldLength, const char16_t* text, int length),
      { Module.page.setFieldDescription(UTF8ToString(field, fieldLength), UTF16ToString(text, 2 * length)); });

EM_JS(void, JsSetRowCue, (int word, int cue), { Module.page.setRowCue(word, cue); });

EM_JS(void, JsSetChanged, (const char* field, int fieldLength, const char16_t* text, int length),
      { Module.page.setChanged(UTF8ToString(field, fieldLength), UTF16ToString(text, 2 * length)); });

EM_JS(void, JsSetStatus, (const char16_t* text, int length),
      { Module.page.setStatus(UTF16ToString(text, 2 * length)); });

EM_JS(char16_t*, JsFocusedControl, (), { return Module.page.heapText(Module.page.focusedControl()); });

EM_JS(void, JsFocusField, (const char* field, int fieldLength),
      { Module.page.focusField(UTF8ToString(field, fieldLength)); });

EM_JS(void, JsSetCaption, (const char16_t* text, int length),
      { Module.page.setCaption(UTF16ToString(text, 2 * length)); });

EM_JS(void, JsOpenPath, (), { Module.page.openPath(); });

EM_JS(void, JsShowPath, (const char* code, int codeLength, const char16_t* text, int length),
      { Module.page.showPath(UTF8ToString(code, codeLength), UTF16ToString(text, 2 * length)); });

EM_ASYNC_JS(char16_t*, JsConfirm, (const char16_t* text, int length),
            { return Module.page.heapText(await Module.page.confirm(UTF16ToString(text, 2 * length))); });

EM_ASYNC_JS(char16_t*, JsExecute,
            (const char* name, int nameLength, int open, const char16_t* description, int descriptionLength,
             const char16_t* pattern, int patternLength, const char16_t* fileName, int fileNameLength), {
    const chosen = await Module.page.execute({
        name: UTF8ToString(name, nameLength),
        open: open !== 0,
        description: UTF16ToString(description, 2 * descriptionLength),
        pattern: UTF16ToString(pattern, 2 * patternLength),
        fileName: UTF16ToString(fileName, 2 * fileNameLength),
    });
    return chosen === null ? 0 : Module.page.heapText(chosen);
});

EM_ASYNC_JS(void, JsShowError, (const char16_t* text, int length),
            { await Module.page.showError(UTF16ToString(text, 2 * length)); });

EM_ASYNC_JS(void, JsInform, (const char16_t* title, int titleLength, const char16_t* text, int length),
            { await Module.page.inform(UTF16ToString(title, 2 * titleLength), UTF16ToString(text, 2 * length)); });

EM_ASYNC_JS(void, JsShowLabResults, (const char* json, int length),
            { await Module.page.showLabResults(JSON.parse(UTF8ToString(json, length))); });

EM_ASYNC_JS(int, JsCopyLink, (const char* link, int length),
            { return await Module.page.copyLink(UTF8ToString(link, length)) ? 1 : 0; });

// The keys cross as one text: each key and what it does on lines of their own.
EM_ASYNC_JS(void, JsShowKeys, (const char16_t* title, int titleLength, const char16_t* rows, int rowsLength), {
    const lines = UTF16ToString(rows, 2 * rowsLength).split('\n');
    const keys = [];
    for (let i = 0; i + 1 < lines.length; i += 2)
        keys.push({ key: lines[i], help: lines[i + 1] });
    await Module.page.showKeys(UTF16ToString(title, 2 * titleLength), keys);
});

EM_ASYNC_JS(char16_t*, JsAskText, (const char16_t* title, int titleLength, const char16_t* label, int labelLength), {
    const typed = await Module.page.askText(UTF16ToString(title, 2 * titleLength), UTF16ToString(label, 2 * labelLength));
    return typed === null ? 0 : Module.page.heapText(typed);
});

EM_ASYNC_JS(int, JsFetch, (const char16_t* name, int length, int size),
            { return await Module.page.fetch(UTF16ToString(name, 2 * length), size) ? 1 : 0; });

EM_JS(void, JsBindOpened, (), { Module.page.bindOpened(); });

EM_ASYNC_JS(int, JsDeliver,
            (const char16_t* name, int length, int toDocument, const char* dialog, int dialogLength,
             const char16_t* description, int descriptionLength, const char16_t* pattern, int patternLength), {
    const nameDialog = toDocument ? {
        name: UTF8ToString(dialog, dialogLength),
        description: UTF16ToString(description, 2 * descriptionLength),
        pattern: UTF16ToString(pattern, 2 * patternLength),
    } : null;
    return await Module.page.deliver(UTF16ToString(name, 2 * length), nameDialog) ? 1 : 0;
});

EM_JS(void, JsEnd, (), { Module.page.end(); });

EM_JS(void, JsShowHistory, (), { Module.page.showHistory(); });

EM_JS(void, JsHistoryChanged, (double rows, double shown), { Module.page.historyChanged(rows, shown); });

// A filter "description|pattern" in its two parts.
struct TFilterParts {
    std::u16string_view Description;
    std::u16string_view Pattern;
};

TFilterParts FilterParts(std::u16string_view filter)
{
    const std::size_t bar = filter.find(u'|');
    if (bar == std::u16string_view::npos)
        return {filter, {}};
    return {filter.substr(0, bar), filter.substr(bar + 1)};
}

void AppendTexts(std::string& json, const char* key, const std::vector<std::u16string>& texts)
{
    json += '"';
    json += key;
    json += "\":[";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            json += ',';
        AppendJsonString(json, texts[i]);
    }
    json += ']';
}

// {"title", "heading", "columns": [...], "rows": [[...], ...], "summary": [...]}
std::string ResultsJson(const TLabResults& results)
{
    std::string json = "{\"title\":";
    AppendJsonString(json, results.Title);
    json += ",\"heading\":";
    AppendJsonString(json, results.Heading);
    json += ',';
    AppendTexts(json, "columns", results.Columns);
    json += ",\"rows\":[";
    for (std::size_t r = 0; r < results.Rows.size(); ++r) {
        if (r > 0)
            json += ',';
        json += '[';
        for (std::size_t c = 0; c < results.Rows[r].size(); ++c) {
            if (c > 0)
                json += ',';
            AppendJsonString(json, results.Rows[r][c]);
        }
        json += ']';
    }
    json += "],";
    AppendTexts(json, "summary", results.Summary);
    json += '}';
    return json;
}

bool Deliver(const std::u16string& name, const TFileDialog* nameDialog)
{
    const TFilterParts filter = FilterParts(nameDialog ? std::u16string_view(nameDialog->Filter) : u"");
    const std::string_view dialog = nameDialog ? nameDialog->Name : std::string_view();
    return JsDeliver(name.data(), Length(name), nameDialog != nullptr, dialog.data(), Length(dialog),
                     filter.Description.data(), Length(filter.Description), filter.Pattern.data(),
                     Length(filter.Pattern))
           != 0;
}

}  // namespace

namespace PageBridge {

std::u16string EditText(std::string_view field) { return *Taken(JsEditText(field.data(), Length(field))); }

void SetEditText(std::string_view field, const std::u16string& text)
{
    JsSetEditText(field.data(), Length(field), text.data(), Length(text));
}

void SetFieldColour(std::string_view field, std::optional<TColour> colour)
{
    JsSetFieldColour(field.data(), Length(field), colour.has_value(), colour.value_or(0));
}

void SetFieldDescription(std::string_view field, std::u16string_view description)
{
    JsSetFieldDescription(field.data(), Length(field), description.data(), Length(description));
}

void SetRowCue(int word, int cue) { JsSetRowCue(word, cue); }

void SetChanged(std::string_view field, std::u16string_view description)
{
    JsSetChanged(field.data(), Length(field), description.data(), Length(description));
}

void SetStatus(const std::u16string& text) { JsSetStatus(text.data(), Length(text)); }

std::string FocusedControl()
{
    const std::u16string name = *Taken(JsFocusedControl());
    return {name.begin(), name.end()};  // an id of the bench: letters and digits
}

void FocusField(std::string_view field) { JsFocusField(field.data(), Length(field)); }

void SetCaption(const std::u16string& caption) { JsSetCaption(caption.data(), Length(caption)); }

std::u16string Confirm(const std::u16string& text) { return *Taken(JsConfirm(text.data(), Length(text))); }

std::optional<std::u16string> Execute(const TFileDialog& dialog)
{
    const TFilterParts filter = FilterParts(dialog.Filter);
    return Taken(JsExecute(dialog.Name.data(), Length(dialog.Name), dialog.Kind == TFileDialog::TKind::Open,
                           filter.Description.data(), Length(filter.Description), filter.Pattern.data(),
                           Length(filter.Pattern), dialog.FileName.data(), Length(dialog.FileName)));
}

void ShowError(const std::u16string& message) { JsShowError(message.data(), Length(message)); }

void Inform(const std::u16string& title, const std::u16string& text)
{
    JsInform(title.data(), Length(title), text.data(), Length(text));
}

void ShowLabResults(const TLabResults& results)
{
    const std::string json = ResultsJson(results);
    JsShowLabResults(json.data(), Length(json));
}

void OpenPath() { JsOpenPath(); }

void ShowPath(std::string_view code, std::u16string_view sentence)
{
    JsShowPath(code.data(), Length(code), sentence.data(), Length(sentence));
}

bool CopyLink(std::string_view link) { return JsCopyLink(link.data(), Length(link)) != 0; }

void ShowKeys(const std::u16string& title, std::span<const TKeyHelp> keys)
{
    std::u16string rows;
    for (const TKeyHelp& key : keys)
        rows += std::u16string(key.Key) + u'\n' + std::u16string(key.Help) + u'\n';
    JsShowKeys(title.data(), Length(title), rows.data(), Length(rows));
}

std::optional<std::u16string> AskText(const std::u16string& title, const std::u16string& label)
{
    return Taken(JsAskText(title.data(), Length(title), label.data(), Length(label)));
}

bool Fetch(const std::u16string& name, int size) { return JsFetch(name.data(), Length(name), size) != 0; }

void BindOpened() { JsBindOpened(); }

bool DeliverDocument(const std::u16string& name, const TFileDialog& nameDialog) { return Deliver(name, &nameDialog); }

bool DeliverChosen(const std::u16string& name) { return Deliver(name, nullptr); }

void End() { JsEnd(); }

void ShowHistory() { JsShowHistory(); }

void HistoryChanged(std::size_t rows, std::size_t shown)
{
    JsHistoryChanged(static_cast<double>(rows), static_cast<double>(shown));
}

}  // namespace PageBridge
