#pragma once

#include <QWidget>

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
    QSize designSize() const { return designSize_; }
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

protected:
    void closeEvent(QCloseEvent* event) override;
    // Tab and Shift+Tab in any control of the window end here.
    bool focusNextPrevChild(bool next) override;

private:
    Window& window_;
    QVBoxLayout* layout_;
    ContentArea* content_;
};

} // namespace fw
