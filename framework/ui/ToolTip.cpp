#include "ToolTip.h"

#include "Accessibility.h"
#include "BreakableText.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

namespace fw {

QString wrappingToolTip(const QString& plainText) {
    if (plainText.isEmpty())
        return {};
    installAccessibleInterfaces();
    // Escaped, every character shows as itself; "pre-wrap" keeps each space and line break.
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") +
           breakableLongRuns(plainText).toHtmlEscaped() + QStringLiteral("</p>");
}

QString toolTipText(const QString& toolTip) {
    // As Qt's tooltip decides whether a text is markup.
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    return withoutBreakOpportunities(QTextDocumentFragment::fromHtml(toolTip).toPlainText());
}

} // namespace fw
