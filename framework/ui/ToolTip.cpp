#include "ToolTip.h"

#include <QTextDocument>

namespace fw {

QString wrappingToolTip(const QString& plainText) {
    if (plainText.isEmpty())
        return {};
    return Qt::convertFromPlainText(plainText, Qt::WhiteSpaceNormal);
}

} // namespace fw
