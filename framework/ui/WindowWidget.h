#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QVBoxLayout;

namespace fw {

class Window;

// The content area of a window: window coordinates start at its top left. It paints the
// backdrop beneath the controls and lets the controls follow its resizes.
class ContentArea : public QWidget {
public:
    explicit ContentArea(Window& window, QWidget* parent);
    void setDesignSize(QSize size);
    QSize sizeHint() const override { return designSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Window& window_;
    QSize designSize_{800, 500};
};

// The top-level Qt widget of a window: the menu bar above the content area.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& window);
    ContentArea* content() const { return content_; }
    QVBoxLayout* columns() const { return layout_; }
    // How many times the window has painted what had changed in it.
    uint64_t paintPasses() const { return paintPasses_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Window& window_;
    QVBoxLayout* layout_;
    ContentArea* content_;
    uint64_t paintPasses_ = 0;
};

} // namespace fw
