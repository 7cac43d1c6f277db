/*
 * Drives the main window's file-type field with synthetic key events, Ctrl+V, the Edit menu and
 * the field's own context menu, then checks its text against parameter tables. Every case calls
 * `start` to set the text and cursor, then `type` (one key press and release per code point), then
 * `paste` or another paste route, then compares `Text()`. The undo suite first activates the
 * window, focuses the field and wraps the window in `MenusAsShown`. It runs every `Change` through
 * three paste routes and two undo routes, and `TearDown` closes menus and clears the
 * application-wide clipboard.
 */
#include "MenusAsShown.h"

#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace {

const std::string smile = "\xF0\x9F\x98\x80"; // one character, two UTF-16 units
const std::string lineSeparator = "\xE2\x80\xA8";

// Appends `text` `count` times, so a count of zero or less gives the empty string; `times(3,
// smile)` is three emoji in one string.
std::string times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// How many UTF-16 units the first `characters` characters of the text take.
qsizetype utf16Length(const std::string& text, int characters) {
    // Counts in code points and measures the result in UTF-16, because `QLineEdit` cursor
    // positions are UTF-16 units. For "ab" + smile + "de" with 3 characters, the prefix "ab" +
    // smile is 4 units. A count past the end takes the whole text.
    const std::u32string codePoints = QString::fromStdString(text).toStdU32String();
    return QString::fromStdU32String(codePoints.substr(0, size_t(characters))).size();
}

// The fields are used in the order `start`, `type`, `paste`. `PrintTo` makes gtest print the
// description in place of the raw bytes.
struct Input {
    const char* description;
    std::string before;
    int cursor;         // in characters; -1: the whole text selected
    std::string typed;  // each character one key press, "\r" the Return key
    std::string pasted; // with Ctrl+V, after the typing
    std::string after;
    friend void PrintTo(const Input& input, std::ostream* out) { *out << input.description; }
};

// The file-type field, typed and pasted into as a person does.
class FileTypeField : public MainWindowTest {
protected:
    QLineEdit* field() { return window->EditFieldfileType()->widget()->findChild<QLineEdit*>(); }

    void type(const std::string& text) {
        // Walks code points, not bytes or UTF-16 units, so an emoji is a single key press whose
        // event text holds both surrogates.
        for (const char32_t ch : QString::fromStdString(text).toStdU32String()) {
            // Return carries no text to insert, so it is sent as a real key click. With "lo" and
            // cursor 2, typing "\rg" expects "log".
            if (ch == U'\r') {
                QTest::keyClick(field(), Qt::Key_Return);
                continue;
            }
            const QString character = QString::fromStdU32String(std::u32string(1, ch));
            // The event carries no key code, only the text, so the field inserts it as typed
            // input. `sendEvent` delivers both events synchronously, before the next character.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
            QApplication::sendEvent(field(), &press);
            QApplication::sendEvent(field(), &release);
        }
    }

    void paste(const std::string& text) {
        // The clipboard is shared by the whole application, so this text stays there after the
        // test unless something clears it.
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    }

    // Sets the text, with the cursor at that character (-1: the whole text selected).
    void start(const std::string& text, int cursor) {
        // Sets the text through the window's control, then moves the cursor on the inner
        // `QLineEdit`, converting characters to UTF-16 units. For "ab" + smile + "de" with cursor
        // 2, the position is 2, and typing "Z" into these five characters is dropped.
        window->EditFieldfileType()->setText(text);
        if (cursor < 0)
            field()->selectAll();
        else
            field()->setCursorPosition(int(utf16Length(text, cursor)));
    }
};

// The field holds at most five characters, counted as the matching rule counts them, and one
// line: what a person types or pastes beyond that is dropped.
class FileTypeFieldInput : public FileTypeField, public testing::WithParamInterface<Input> {};

// With "txt" and cursor 3, typing "abcdefgh" leaves "txtab": only two more characters fit within
// five.
TEST_P(FileTypeFieldInput, HoldsWhatFits) {
    const Input& input = GetParam();
    start(input.before, input.cursor);
    type(input.typed);
    // An empty `pasted` skips the paste entirely, so the clipboard is left untouched for
    // typing-only cases.
    if (!input.pasted.empty())
        paste(input.pasted);
    EXPECT_EQ(window->EditFieldfileType()->Text(), input.after);
}

// Test names come from `description`, so each description must be a distinct identifier. With
// "abcd" and cursor 2, pasting two emoji keeps one, giving "ab" + smile + "cd".
INSTANTIATE_TEST_SUITE_P(
    , FileTypeFieldInput,
    testing::Values(
        Input{"TypedPastTheLimit", "txt", 3, "abcdefgh", "", "txtab"},
        Input{"ThreeTypedEmojiAreThreeCharacters", "", 0, times(3, smile), "", times(3, smile)},
        Input{"TheSixthTypedEmojiIsDropped", "", 0, times(6, smile), "", times(5, smile)},
        Input{"AnEmojiTypedIntoAFullFieldIsDropped", "abcd", 4, smile + "e", "", "abcd" + smile},
        Input{"TypedInTheMiddleOfAFullField", "ab" + smile + "de", 2, "Z", "", "ab" + smile + "de"},
        Input{"ReturnTypesNothing", "lo", 2, "\rg", "", "log"},
        Input{"PastedWithALineBreakFromATerminal", "", 0, "", "log\n", "log"},
        Input{"PastedWithWindowsLineBreaks", "", 0, "", "lo\r\ng\r\n", "log"},
        Input{"PastedTabsAndOtherControlCharacters", "", 0, "", "\tl\x01o\x7Fg\x1B", "log"},
        Input{"PastedLineSeparator", "", 0, "", "lo" + lineSeparator + "g", "log"},
        Input{"PastedPastTheLimit", "", 0, "", "abcdefgh", "abcde"},
        Input{"PastedEmojiOverTheWholeText", "txt", -1, "", times(7, smile), times(5, smile)},
        Input{"PastedIntoTheMiddleWhereTwoFit", "ab", 1, "", "XYZ", "aXYZb"},
        Input{"PastedIntoTheMiddleWhereOneFits", "abcd", 2, "", smile + smile,
              "ab" + smile + "cd"}),
    [](const auto& info) { return std::string(info.param.description); });

// `typedAfter` is typed after the paste, `changed` is the text before Undo, and `undone` is the
// text after exactly one Undo.
struct Change {
    const char* description;
    std::string before;
    int cursor; // in characters; -1: the whole text selected
    std::string typed;
    std::string pasted;
    std::string typedAfter;
    std::string changed;
    std::string undone; // after one Undo
    friend void PrintTo(const Change& change, std::ostream* out) { *out << change.description; }
};

// What was dropped from a change does not cost the field its undo history: one Undo takes back
// the paste, or the typing, and nothing more, whichever way the text was pasted and Undo chosen.
class FileTypeFieldUndo : public FileTypeField, public testing::WithParamInterface<Change> {
protected:
    // If window activation fails, `ASSERT_NO_FATAL_FAILURE` ends `SetUp` before the focus and
    // menus are set. `menus` is built last, around the widget of the window the base fixture made.
    void SetUp() override {
        FileTypeField::SetUp();
        ASSERT_NO_FATAL_FAILURE(activateWindow());
        field()->setFocus(Qt::MouseFocusReason);
        menus.emplace(window->widget());
    }

    // Menus are closed and the clipboard is cleared before the base `TearDown` runs, so no popup
    // or clipboard text reaches the next test.
    void TearDown() override {
        MenusAsShown::closeMenus();
        QGuiApplication::clipboard()->clear();
        FileTypeField::TearDown();
    }

    // Opens the menu as a keyboard request at the field's centre and expects it to be the active
    // popup as soon as `sendEvent` returns. `ASSERT_TRUE` here only returns from this helper, so
    // the caller goes on to check the text.
    void pasteFromTheFieldsOwnMenu(const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QContextMenuEvent opening(QContextMenuEvent::Keyboard, field()->rect().center(),
                                  field()->mapToGlobal(field()->rect().center()));
        QApplication::sendEvent(field(), &opening);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        MenusAsShown::choose(*menu, "Paste");
    }

    // Held in an optional so it can be built in `SetUp`, once the window exists.
    std::optional<MenusAsShown> menus;
};

TEST_P(FileTypeFieldUndo, OneUndoTakesBackTheLastChange) {
    const Change& change = GetParam();
    // Three paste routes times two undo routes gives six runs per `Change`, each restarted with
    // `start`.
    const std::pair<const char*, std::function<void()>> pastes[] = {
        {"Ctrl+V", [&] { paste(change.pasted); }},
        {"Edit > Paste",
         [&] {
             // This route sets the clipboard itself before choosing Paste, matching what the other
             // two routes do.
             QApplication::clipboard()->setText(QString::fromStdString(change.pasted));
             EXPECT_TRUE(menus->chooseFromEdit("Paste"));
         }},
        {"the field's own menu", [&] { pasteFromTheFieldsOwnMenu(change.pasted); }},
    };
    const std::pair<const char*, std::function<void()>> undos[] = {
        {"Ctrl+Z", [&] { QTest::keyClick(field(), Qt::Key_Z, Qt::ControlModifier); }},
        {"Edit > Undo", [&] { EXPECT_TRUE(menus->chooseFromEdit("Undo")); }},
    };
    for (const auto& [pasteWay, pasteBy] : pastes) {
        for (const auto& [undoWay, undo] : undos) {
            SCOPED_TRACE(std::string("pasted with ") + pasteWay + ", undone with " + undoWay);
            start(change.before, change.cursor);
            type(change.typed);
            // When `pasted` is empty, no paste route runs, so for "TypingPastTheLimit" each
            // combination tests only the undo of typing. With "ab" and cursor 2, pasting "cdefgh"
            // gives "abcde", and one Undo returns "ab".
            if (!change.pasted.empty())
                pasteBy();
            type(change.typedAfter);
            EXPECT_EQ(window->EditFieldfileType()->Text(), change.changed);
            undo();
            EXPECT_EQ(window->EditFieldfileType()->Text(), change.undone);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , FileTypeFieldUndo,
    testing::Values(Change{"APasteCleanedOfATab", "txt", -1, "", "x\ty", "", "xy", "txt"},
                    Change{"APasteOfLineBreaksOnly", "txt", -1, "", "\r\n", "", "", "txt"},
                    Change{"APasteCutToTheLimit", "ab", 2, "", "cdefgh", "", "abcde", "ab"},
                    Change{"APasteAfterTyping", "", 0, "lo", "g\n", "", "log", "lo"},
                    Change{"TypingAfterAPaste", "", 0, "", "lo\n", "g", "log", "lo"},
                    Change{"APasteThatFits", "", 0, "lo", "g", "", "log", "lo"},
                    Change{"TypingPastTheLimit", "txt", 3, "abc", "", "", "txtab", "txt"}),
    [](const auto& info) { return std::string(info.param.description); });

} // namespace
