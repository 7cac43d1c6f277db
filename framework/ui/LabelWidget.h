#pragma once

#include <QString>
#include <QWidget>

#include <string>
#include <string_view>

namespace fw {

// Shows one plain text in the widget's font. Unlike QLabel, a new text costs no conversion, no
// layout and no text shaping until the next paint, so a walk may change it at every step; and
// a text that looks like markup (a file name such as "<b>x") shows as it is. The setters do not
// ask for a paint; the label control does.
class LabelWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit LabelWidget(QWidget* parent);

    QString text() const { return QString::fromStdString(text_); }
    const std::string& utf8Text() const { return text_; }
    // The text as UTF-8.
    void setText(std::string_view text);
    void setAlignment(Qt::Alignment alignment) { alignment_ = alignment; }
    void setWordWrap(bool wrap) { wordWrap_ = wrap; }
    bool wordWrap() const { return wordWrap_; }
    // Whether a line too long for the widget ends in "…" instead of being cut off.
    void setElided(bool elided) { elided_ = elided; }
    // The text as the widget draws it.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
    bool elided_ = false;
    bool changeReportPending_ = false;
};

} // namespace fw
