#include "tests/support/MainWindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const std::string smile = "\xF0\x9F\x98\x80"; // one character, two UTF-16 units
const std::string lineSeparator = "\xE2\x80\xA8";

std::string times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i)
        repeated += text;
    return repeated;
}

// How many UTF-16 units the first `characters` characters of the text take.
qsizetype utf16Length(const std::string& text, int characters) {
    const std::u32string codePoints = QString::fromStdString(text).toStdU32String();
    return QString::fromStdU32String(codePoints.substr(0, size_t(characters))).size();
}

struct Input {
    const char* description;
    std::string before;
    int cursor;         // in characters; -1: the whole text selected
    std::string typed;  // each character one key press, "\r" the Return key
    std::string pasted; // with Ctrl+V, after the typing
    std::string after;
    friend void PrintTo(const Input& input, std::ostream* out) { *out << input.description; }
};

// The file-type field holds at most five characters, counted as the matching rule counts them,
// and one line: what a person types or pastes beyond that is dropped.
class FileTypeFieldInput : public MainWindowTest, public testing::WithParamInterface<Input> {
protected:
    QLineEdit* field() { return window->EditFieldfileType()->widget()->findChild<QLineEdit*>(); }

    void type(const std::string& text) {
        for (const char32_t ch : QString::fromStdString(text).toStdU32String()) {
            if (ch == U'\r') {
                QTest::keyClick(field(), Qt::Key_Return);
                continue;
            }
            const QString character = QString::fromStdU32String(std::u32string(1, ch));
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
            QApplication::sendEvent(field(), &press);
            QApplication::sendEvent(field(), &release);
        }
    }

    void paste(const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(field(), Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_P(FileTypeFieldInput, HoldsWhatFits) {
    const Input& input = GetParam();
    window->EditFieldfileType()->setText(input.before);
    if (input.cursor < 0)
        field()->selectAll();
    else
        field()->setCursorPosition(int(utf16Length(input.before, input.cursor)));
    type(input.typed);
    if (!input.pasted.empty())
        paste(input.pasted);
    EXPECT_EQ(window->EditFieldfileType()->Text(), input.after);
}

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

} // namespace
