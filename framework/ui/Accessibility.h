#pragma once

#include <QMetaObject>
#include <QObject>

#include <utility>

class QAccessibleEvent;

namespace fw {

// Lets the accessibility layer read the framework's own widgets as it reads Qt's widgets of
// the same kind: a label as static text, a progress bar with its value, a message and a tooltip
// as the text they show. Called by each such widget when it is made, and for the first tooltip;
// the first call is enough.
void installAccessibleInterfaces();

// Hands the event to the accessibility layer, which passes it on while a screen reader listens,
// and to the listener, if one is installed.
void reportToAccessibility(QAccessibleEvent& event);
// Tests only: installs a listener of every report (nullptr: none) and returns the one it
// replaces. Qt hands its own listener nothing while no screen reader listens.
using AccessibilityListener = void (*)(QAccessibleEvent& event);
AccessibilityListener listenToAccessibilityReports(AccessibilityListener listener);

// Runs `report` at the event loop's next turn, once however often it is asked for meanwhile. A
// walk gives the event loop one turn per display frame, so a text that changes at every step of
// a walk reaches the accessibility layer at most once per frame, and always in its last state.
template <class Report> void reportAtNextTurn(QObject* context, bool& pending, Report report) {
    if (std::exchange(pending, true))
        return;
    QMetaObject::invokeMethod(
        context,
        [&pending, report = std::move(report)] {
            pending = false;
            report();
        },
        Qt::QueuedConnection);
}

} // namespace fw
