// The keys' commands that move the focus, the box that lists every key, and the key table they
// come from.

#include <set>

#include "BenchLanguage.h"
#include "FormFixture.h"

using KeyCommands = FormFixture;

// The focus goes to the first field of a word in tab order (byte 0, D).
TEST_F(KeyCommands, NextAndPreviousWordMoveFromTheWordOfTheFocus)
{
    const struct {
        const char* Name;
        const char* From;
        const char* Command;
        std::string_view To;
    } cases[] = {
        {"next, from a word's field", "Edit3", "NextWord", Cell(1, 0)},
        {"next, from a decode line", "Edit151", "NextWord", Cell(3, 0)},
        {"next, from word 15 round to 0", "Edit128", "NextWord", Cell(0, 0)},
        {"next, from a register", "PCEdit", "NextWord", Cell(0, 0)},
        {"next, from nothing", "", "NextWord", Cell(0, 0)},
        {"previous, from a word's field", "Edit17", "PreviousWord", Cell(1, 0)},
        {"previous, from word 0 round to 15", "Edit1", "PreviousWord", Cell(15, 0)},
        {"previous, from a button", "Button5", "PreviousWord", Cell(15, 0)},
        {"PC", "Edit40", "GoToPC", "PCEdit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        View.Focus = c.From;
        View.Selected = false;
        Click(c.Command);
        EXPECT_EQ(View.Focus, c.To);
        EXPECT_TRUE(View.Selected);
    }
}

// A number 0 to 15, blanks around it allowed; anything else leaves the focus and says so.
TEST_F(KeyCommands, GoToWordAsksTheNumber)
{
    const struct {
        const char* Name;
        std::optional<std::u16string> Typed;
        std::string To;
        std::u16string Status;
    } cases[] = {
        {"a word", u"5", std::string(Cell(5, 0)), {}}, {"blanks and two digits", u" 12 ", std::string(Cell(12, 0)), {}},
        {"cancelled", std::nullopt, "Button5", {}},    {"beyond the panel", u"16", "Button5", u"16"},
        {"not a number", u"x", "Button5", u"x"},       {"nothing typed", u"", "Button5", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        View.Focus = "Button5";
        View.Statuses.clear();
        Script.Typed.push_back(c.Typed);
        Click("GoToWord");
        EXPECT_EQ(View.Focus, c.To);
        if (c.To == "Button5" && c.Typed) {
            ASSERT_EQ(View.Statuses.size(), 1u);
            // "Нет слова 16: ..." in the bench's language, with what was typed.
            EXPECT_EQ(View.Status(), FillText(BenchText("Status.NoWord"), {c.Status}));
        } else {
            EXPECT_TRUE(View.Statuses.empty());
        }
    }
    EXPECT_EQ(Script.Asked.size(), std::size(cases));
    EXPECT_EQ(Script.Asked[0], BenchText("GoTo.Label"));
}

// The keys step and reset exactly as the buttons do, whatever has the focus.
TEST_F(KeyCommands, StepAndResetKeysRunTheButtons)
{
    std::map<std::string_view, std::string_view> commands;
    for (const TKey& key : Keys())
        commands[key.Sequence] = key.Command;
    EXPECT_EQ(commands["F8"], "Button5");
    EXPECT_EQ(commands["Ctrl+F2"], "Button3");
    View.Focus = "Edit79";
    Type("Edit79", u"1111");  // word 9, CA: the step takes the typed text, as the button does
    Click(commands["F8"]);
    EXPECT_EQ(Form.Machine.ProgMem[9].CA, 15);
    EXPECT_EQ(Marked(), "gy..............");
    Click(commands["Ctrl+F2"]);
    EXPECT_EQ(Marked(), "................");
    EXPECT_EQ(View.Focus, "Edit79");
}

TEST_F(KeyCommands, KeysBoxListsEveryKeyWithWhatItDoes)
{
    Click("mnuKeys");
    ASSERT_EQ(Script.KeyBoxes.size(), 1u);
    EXPECT_EQ(Script.KeyBoxes[0].first, BenchText("Keys.Title"));
    std::vector<std::u16string> expected;
    for (const TKey& key : Keys())
        expected.push_back(std::u16string(key.Name) + u": " + std::u16string(key.Help));
    EXPECT_EQ(Script.KeyBoxes[0].second, expected);
    EXPECT_EQ(Script.KeyBoxes[0].second[0], u"F8: " + std::u16string(BenchText("Key.Step")));
}

// Every key is its own, none a menu's (F10, Alt and the menus' letters are the menu bar's) or a
// key a field edits its text with, and every one that is not the menu bar's or the toolkit's runs
// a command of the form; the box names each key in every language.
TEST(KeyTable, KeysClashWithNoMenuOrEditingKey)
{
    const std::set<std::string_view> editing = {
        "Left",       "Right",     "Up",       "Down",       "Home",        "End",        "Backspace", "Del",
        "Delete",     "Ctrl+A",    "Ctrl+C",   "Ctrl+V",     "Ctrl+X",      "Ctrl+Z",     "Ctrl+Y",    "Ctrl+Left",
        "Ctrl+Right", "Ctrl+Home", "Ctrl+End", "Shift+Left", "Shift+Right", "Shift+Home", "Shift+End", "Ctrl+Backspace",
        "Ctrl+Del",   "Return",    "Enter",    "Space",      "Esc",
    };
    // Commands with their effect seen on a fresh form: the focus, a box, the status line or the
    // history view.
    const std::set<std::string_view> commands
        = {"Button5",     "Button3",    "NextWord",   "PreviousWord", "GoToPC", "GoToWord",
           "mnuKeys",     "mnuStepBack", "mnuHistory", "mnuDataPath"};
    const std::set<std::string_view> handledElsewhere = {"F10", "Alt", "Tab", "Shift+Tab"};
    for (const TLanguage language : {TLanguage::Russian, TLanguage::English}) {
        std::set<std::string_view> sequences;
        for (const TKey& key : Keys(language)) {
            SCOPED_TRACE(std::string(key.Sequence));
            EXPECT_TRUE(sequences.insert(key.Sequence).second);
            EXPECT_FALSE(editing.contains(key.Sequence));
            EXPECT_FALSE(key.Sequence.starts_with("Alt+"));
            EXPECT_FALSE(key.Name.empty());
            EXPECT_FALSE(key.Help.empty());
            if (key.Command.empty())
                EXPECT_TRUE(handledElsewhere.contains(key.Sequence));
            else
                EXPECT_TRUE(commands.contains(key.Command));
        }
        EXPECT_TRUE(sequences.contains(MenuKey));
    }
}
