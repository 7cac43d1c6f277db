/*
 * Shows pages with tabs on a QTabWidget whose pages are empty widgets; which child controls show
 * is decided by showsChild from each child's TabPanelIndex and the current page. Captions come
 * from a CR-separated string, and a page change refreshes every child before raising Change.
 */
#include "TabPanel.h"

#include <QTabWidget>

namespace fw {

const ClassTable& TabPanel::lookup() {
    static const ClassTable& table = []() -> const ClassTable& {
        static const ClassTable& pagePanel =
            ClassBuilder("PagePanel", &RectControl::lookup()).event("Change").build();
        return ClassBuilder("TabPanel", &pagePanel)
            .property(
                property("TabDefinition", &TabPanel::TabDefinition, &TabPanel::setTabDefinition))
            // Changes nothing here: the records ask for tabs of the usual size.
            .property(storedProperty("SmallTabs", ValueType::Boolean))
            .property(property("Value", &TabPanel::Value, &TabPanel::setValue))
            .build();
    }();
    return table;
}

QWidget* TabPanel::createWidget(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this] {
        // Children update before Change is raised, so its handler sees the new page's controls.
        for (RectControl* child : children())
            child->updateShown();
        raiseBoundEvent("Change");
    });
    return tabs;
}

QTabWidget* TabPanel::tabs() const {
    return static_cast<QTabWidget*>(widget());
}

void TabPanel::setTabDefinition(const std::string& captions) {
    tabs()->clear();
    // Empty parts are kept: an empty string, or the middle of "A\r\rB", yields a blank tab.
    for (const QString& caption : QString::fromStdString(captions).split(QChar('\r')))
        tabs()->addTab(new QWidget, caption);
}

std::string TabPanel::TabDefinition() const {
    QStringList captions;
    for (int page = 0; page < tabs()->count(); ++page)
        captions << tabs()->tabText(page);
    return captions.join(QChar('\r')).toStdString();
}

void TabPanel::setValue(int32_t page) {
    tabs()->setCurrentIndex(page);
}

int32_t TabPanel::Value() const {
    return int32_t(tabs()->currentIndex());
}

int32_t TabPanel::pageCount() const {
    return int32_t(tabs()->count());
}

QString TabPanel::pageCaption(int32_t page) const {
    return tabs()->tabText(page - 1);
}

bool TabPanel::showsChild(const RectControl& child) const {
    // Index 0 shows on every page; index n shows while tab n-1 is current, so with Value 1 the
    // children of index 2 show.
    return child.TabPanelIndex() == 0 || child.TabPanelIndex() == Value() + 1;
}

} // namespace fw
