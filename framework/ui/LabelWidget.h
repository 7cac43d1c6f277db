#pragma once

#include <QString>
#include <QWidget>

namespace fw {

// Shows one plain text in the widget's font. Unlike QLabel, a new text costs no layout and no
// text shaping until the next paint, so a walk may change it at every step; and a text that
// looks like markup (a file name such as "<b>x</b>") shows as it is.
class LabelWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text)

public:
    explicit LabelWidget(QWidget* parent) : QWidget(parent) {}

    QString text() const { return text_; }
    void setText(QString text);
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    bool wordWrap_ = false;
};

} // namespace fw
