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
            .property(property("ScrollBarVertical", &TextArea::setScrollBarVertical));
        for (const char* name : {"Border", "ScrollBarHorizontal", "Styled", "UseFocusRing",
                                 "HideSelection", "AcceptTabs", "AutomaticallyCheckSpelling"})
            builder.property(storedProperty(name, ValueType::Boolean));
        for (const char* name : {"TextColor", "BackColor"})
            builder.property(storedProperty(name, ValueType::Colour));
        for (const char* name : {"Format", "Mask"})
            builder.property(storedProperty(name, ValueType::String));
        builder.property(storedProperty("Alignment", ValueType::Int32));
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
