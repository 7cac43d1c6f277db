#include "Accessibility.h"

#include "LabelWidget.h"
#include "ProgressBarWidget.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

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

// Answers for the framework's widgets only: Qt asks each factory for every class of an
// object's class chain.
QAccessibleInterface* accessibleInterfaceOf(const QString& className, QObject* object) {
    if (className == QLatin1String(LabelWidget::staticMetaObject.className()))
        return new AccessibleLabel(static_cast<LabelWidget*>(object));
    if (className == QLatin1String(ProgressBarWidget::staticMetaObject.className()))
        return new AccessibleProgressBar(static_cast<ProgressBarWidget*>(object));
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
