#include "Accessibility.h"

#include "LabelWidget.h"
#include "MessageBox.h"
#include "ProgressBarWidget.h"
#include "ToolTip.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace fw {

namespace {

// A label reads as its text, as a QLabel does.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelWidget* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const LabelWidget*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// A progress bar reads as its value between 0 and its maximum, and as the percentage that a
// QProgressBar would show.
class AccessibleProgressBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleProgressBar(ProgressBarWidget* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value && bar()->maximum() > 0)
            return QStringLiteral("%1%").arg(shownValue() * 100 / bar()->maximum());
        return QAccessibleWidget::text(kind);
    }

    QVariant currentValue() const override { return shownValue(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::max(bar()->maximum(), 0); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    const ProgressBarWidget* bar() const { return static_cast<const ProgressBarWidget*>(widget()); }
    // The value as the bar draws it.
    int shownValue() const { return std::clamp(bar()->value(), 0, std::max(bar()->maximum(), 0)); }
};

// A message reads as its text as given, without what was added to show it; its name is its
// title, as Qt's own message box reads.
class AccessibleMessageBox : public QAccessibleWidget {
public:
    explicit AccessibleMessageBox(MessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text kind) const override {
        const QString plainText = static_cast<const MessageBox*>(widget())->plainText();
        if (kind == QAccessible::Value)
            return plainText;
        const QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && text.isEmpty() ? plainText : text;
    }
};

// A tooltip, which Qt shows in a label of its own, reads as the text it shows, without the
// break opportunities of its long runs.
class AccessibleToolTip : public QAccessibleWidget {
public:
    explicit AccessibleToolTip(QLabel* tip) : QAccessibleWidget(tip, QAccessible::ToolTip) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return toolTipText(static_cast<const QLabel*>(widget())->text());
        return QAccessibleWidget::text(kind);
    }
};

// Answers for the framework's widgets and Qt's tooltip only: Qt asks each factory for every class
// of an object's class chain.
QAccessibleInterface* accessibleInterfaceOf(const QString& className, QObject* object) {
    if (className == QLatin1String(LabelWidget::staticMetaObject.className()))
        return new AccessibleLabel(static_cast<LabelWidget*>(object));
    if (className == QLatin1String(ProgressBarWidget::staticMetaObject.className()))
        return new AccessibleProgressBar(static_cast<ProgressBarWidget*>(object));
    if (className == QLatin1String(MessageBox::staticMetaObject.className()))
        return new AccessibleMessageBox(static_cast<MessageBox*>(object));
    if (className == QLatin1String("QTipLabel"))
        return new AccessibleToolTip(static_cast<QLabel*>(object));
    return nullptr;
}

AccessibilityListener& listener() {
    static AccessibilityListener installed = nullptr;
    return installed;
}

} // namespace

void reportToAccessibility(QAccessibleEvent& event) {
    if (listener())
        listener()(event);
    QAccessible::updateAccessibility(&event);
}

AccessibilityListener listenToAccessibilityReports(AccessibilityListener replacement) {
    return std::exchange(listener(), replacement);
}

void installAccessibleInterfaces() {
    static const bool installed = (QAccessible::installFactory(accessibleInterfaceOf), true);
    (void)installed;
}

} // namespace fw
