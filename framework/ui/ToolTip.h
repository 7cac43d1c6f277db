#pragma once

#include <QString>

namespace fw {

// A plain text as a tooltip that wraps at a readable width instead of running on in one line
// (Qt wraps only tooltips in rich text). The empty text stays empty: no tooltip.
QString wrappingToolTip(const QString& plainText);

} // namespace fw
