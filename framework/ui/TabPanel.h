#pragma once

#include "Control.h"

#include <QString>

class QTabWidget;

namespace fw {

// Pages with tabs. The controls on a page (numbered from 1) show only while it is shown.
class TabPanel : public RectControl {
    FW_OBJECT
public:
    // The tab captions, one per page, separated by CR.
    void setTabDefinition(const std::string& captions);
    std::string TabDefinition() const;
    // The page shown, counted from 0.
    void setValue(int32_t page);
    int32_t Value() const;
    int32_t pageCount() const;
    // The caption of a page counted from 1.
    QString pageCaption(int32_t page) const;

protected:
    QWidget* createWidget(QWidget* parent) override;
    bool showsChild(const RectControl& child) const override;

private:
    QTabWidget* tabs() const;
};

} // namespace fw
