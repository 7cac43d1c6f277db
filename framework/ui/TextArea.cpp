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
        builder.property(property("Text", &TextArea::setText))
            .property(property("MultiLine", &TextArea::setMultiLine))
            .property(property("LimitText", &TextArea::setLimitText))
            .property(property("ReadOnly", &TextArea::setReadOnly))
            .property(property("ScrollBarVertical", &TextArea::setScrollBarVertical))
            .property(property("AcceptTabs", &TextArea::setAcceptTabs))
            .property(propertyThenUpdate("TextColor", ValueType::Colour, &TextArea::applyColours))
            .property(propertyThenUpdate("BackColor", ValueType::Colour, &TextArea::applyColours))
            .property(
                propertyThenUpdate("HideSelection", ValueType::Boolean, &TextArea::applyColours))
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
    line_->setValidator(lineInput_);
    lines_ = new QPlainTextEdit(stack_);
    lines_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lines_->setTabChangesFocus(true);
    auto* altKeys = new AltKeysTypeNothing(stack_);
    line_->installEventFilter(altKeys);
    lines_->installEventFilter(altKeys);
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

// The record's colours where the field can be typed into (a disabled field looks disabled, in
// the desktop's style). A hidden selection is drawn in those colours while the field has no
// focus, where the editors use the inactive colours.
void TextArea::applyColours() {
    QPalette palette = stack_->palette();
    const auto text = storedValue("TextColor");
    const auto back = storedValue("BackColor");
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        if (text)
            palette.setColor(group, QPalette::Text, qColor(std::get<Colour>(*text)));
        if (back)
            palette.setColor(group, QPalette::Base, qColor(std::get<Colour>(*back)));
    }
    if (value<bool>("HideSelection", false)) {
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

void TextArea::setScrollBarVertical(bool shown) {
    lines_->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TextArea::setLineSpacing(double spacing) {
    uiTrap();
    lineSpacing_ = spacing;
}

} // namespace fw
