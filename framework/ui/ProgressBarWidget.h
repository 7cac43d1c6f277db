#pragma once

#include <QWidget>

namespace fw {

// Draws a progress bar in the desktop's style. Unlike QProgressBar, a new value waits for the
// next paint: a walk that moves the bar at every step must not repaint it at every step. The
// setters do not ask for a paint; the progress bar control does.
class ProgressBarWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value NOTIFY valueChanged)
    Q_PROPERTY(int maximum READ maximum)

public:
    explicit ProgressBarWidget(QWidget* parent);

    int value() const { return value_; }
    int maximum() const { return maximum_; }
    void setValue(int value);
    void setMaximum(int maximum) { maximum_ = maximum; }

signals:
    void valueChanged(int value);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int value_ = 0;
    int maximum_ = 100;
    bool changeReportPending_ = false;
};

} // namespace fw
