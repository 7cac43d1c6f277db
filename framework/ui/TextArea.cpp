#include "TextArea.h"

#include "FieldInput.h"
#include "framework/runtime/MainThread.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace fw {

const ClassTable& TextArea::lookup() {
    static const ClassTable& table = []() -> const ClassTable& {
        static const ClassTable& textEdit =
            ClassBuilder("TextEdit", &RectControl::lookup())
                .events({"KeyDown", "LostFocus", "GotFocus", "SelChange", "TextChange"})
                .build();
        ClassBuilder builder("TextArea", &textEdit);
        using C = TextArea;
        builder.property(property("Text", &C::Text, &C::setText))
            .property(property("MultiLine", &C::MultiLine, &C::setMultiLine))
            .property(property("LimitText", &C::LimitText, &C::setLimitText))
            .property(property("ReadOnly", &C::ReadOnly, &C::setReadOnly))
            .property(
                property("ScrollBarVertical", &C::ScrollBarVertical, &C::setScrollBarVertical))
            .property(property("AcceptTabs", &C::AcceptTabs, &C::setAcceptTabs))
            .property(property("TextColor", &C::TextColor, &C::setTextColor))
            .property(property("BackColor", &C::BackColor, &C::setBackColor))
            .property(property("HideSelection", &C::HideSelection, &C::setHideSelection))
            // Changes nothing here: both editors draw their frame.
            .property(storedProperty("Border", ValueType::Boolean))
            // Changes nothing here: a multi-line field wraps its lines and never scrolls sideways.
            .property(storedProperty("ScrollBarHorizontal", ValueType::Boolean))
            // Changes nothing here: the fields hold plain text, and the styled ones stay disabled.
            .property(storedProperty("Styled", ValueType::Boolean))
            // Changes nothing here: the desktop's style always marks the field with the focus.
            .property(storedProperty("UseFocusRing", ValueType::Boolean))
            // Changes nothing here: no field checks spelling, and the records ask for none.
            .property(storedProperty("AutomaticallyCheckSpelling", ValueType::Boolean))
            // Changes nothing here: the records give no format and no mask.
            .property(storedProperty("Format", ValueType::String))
            .property(storedProperty("Mask", ValueType::String))
            // Changes nothing here: 1 is left-aligned, as the editors are.
            .property(storedProperty("Alignment", ValueType::Int32));
        return builder.build();
    }();
    return table;
}

QWidget* TextArea::createWidget(QWidget* parent) {
    stack_ = new QStackedWidget(parent);
    line_ = new QLineEdit(stack_);
    lineInput_ = new OneLineInput(line_);
    lines_ = new QPlainTextEdit(stack_);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setTabChangesFocus(true);
    auto* altKeys = new AltKeysTypeNothing(stack_);
    line_->installEventFilter(altKeys);
    lines_->installEventFilter(altKeys);
    line_->installEventFilter(new SelectionStaysForTheMenus(line_));
    stack_->addWidget(line_);
    stack_->addWidget(lines_);
    stack_->setCurrentWidget(lines_);
    stack_->setFocusProxy(lines_);
    QObject::connect(line_, &QLineEdit::textChanged, stack_, [this] { textEdited(); });
    QObject::connect(lines_, &QPlainTextEdit::textChanged, stack_, [this] { textEdited(); });
    return stack_;
}

void TextArea::textEdited() {
    textKnown_ = false;
    if (multiLine_ && limit_ > 0 && codePointCount(editorText()) > limit_) {
        QString limited = leftCodePoints(editorText(), limit_);
        lines_->setPlainText(limited);
        lines_->moveCursor(QTextCursor::End);
    }
}

// The editor's characters as they are, each line break as LF. (The document's plain text would
// turn no-break spaces into spaces.)
QString TextArea::editorText() const {
    if (!multiLine_)
        return line_->text();
    return lines_->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

const std::string& TextArea::Text() const {
    uiTrap();
    if (!textKnown_) {
        text_ = editorText().toStdString();
        textKnown_ = true;
    }
    return text_;
}

void TextArea::setText(const std::string& text) {
    uiTrap();
    QString qtText = QString::fromStdString(text);
    if (multiLine_)
        lines_->setPlainText(qtText);
    else
        line_->setText(qtText);
    // The editor makes every CR and CR LF a line break of its own; until the text is edited,
    // the field holds it as given, unless the editor had to cut it to its limit.
    QString shown = qtText;
    if (multiLine_)
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (editorText() == shown) {
        text_ = text;
        textKnown_ = true;
    }
}

void TextArea::setMultiLine(bool multiLine) {
    if (multiLine == multiLine_)
        return;
    std::string current = Text();
    multiLine_ = multiLine;
    QWidget* editor = multiLine ? static_cast<QWidget*>(lines_) : line_;
    stack_->setCurrentWidget(editor);
    stack_->setFocusProxy(editor);
    setText(current);
}

void TextArea::setLimitText(int32_t limit) {
    limit_ = limit;
    lineInput_->setLimit(limit);
    if (limit > 0 && codePointCount(line_->text()) > limit)
        line_->setText(leftCodePoints(line_->text(), limit));
    textEdited();
}

// A pasted tab stays in the text either way.
void TextArea::setAcceptTabs(bool accept) {
    lines_->setTabChangesFocus(!accept);
}

bool TextArea::AcceptTabs() const {
    return !lines_->tabChangesFocus();
}

void TextArea::setTextColor(const Colour& colour) {
    textColour_ = colour;
    applyColours();
}

Colour TextArea::TextColor() const {
    return recordColour(lines_->palette().color(QPalette::Active, QPalette::Text));
}

void TextArea::setBackColor(const Colour& colour) {
    backColour_ = colour;
    applyColours();
}

Colour TextArea::BackColor() const {
    return recordColour(lines_->palette().color(QPalette::Active, QPalette::Base));
}

void TextArea::setHideSelection(bool hide) {
    hideSelection_ = hide;
    applyColours();
}

// The editors use the inactive colours while the field has no focus; a hidden selection is
// drawn there in the field's own colours.
void TextArea::applyColours() {
    QPalette palette = stack_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (textColour_)
            palette.setColor(group, QPalette::Text, qColor(*textColour_));
        if (backColour_)
            palette.setColor(group, QPalette::Base, qColor(*backColour_));
    }
    if (hideSelection_) {
        palette.setColor(QPalette::Inactive, QPalette::Highlight,
                         palette.color(QPalette::Inactive, QPalette::Base));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Inactive, QPalette::Text));
    }
    line_->setPalette(palette);
    lines_->setPalette(palette);
}

void TextArea::setAccessibleName(const QString& name) {
    line_->setAccessibleName(name);
    lines_->setAccessibleName(name);
}

void TextArea::setReadOnly(bool readOnly) {
    line_->setReadOnly(readOnly);
    lines_->setReadOnly(readOnly);
}

bool TextArea::ReadOnly() const {
    return lines_->isReadOnly();
}

void TextArea::setScrollBarVertical(bool shown) {
    lines_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

bool TextArea::ScrollBarVertical() const {
    return lines_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

void TextArea::setLineSpacing(double spacing) {
    uiTrap();
    lineSpacing_ = spacing;
}

} // namespace fw
