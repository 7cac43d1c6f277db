#pragma once

#include <QString>

namespace fw {

// A plain text (a name, a path, a help tag) as a tooltip that shows it as it is, never as
// markup, and keeps it on the screen: it wraps at a readable width, a long run of characters
// anywhere, where a plain tooltip would run on in one line (Qt wraps only tooltips in rich text).
// The empty text stays empty: no tooltip.
QString wrappingToolTip(const QString& plainText);

// The text that a tooltip shows, as a screen reader reads it: without its markup and without
// the break opportunities of its long runs.
QString toolTipText(const QString& toolTip);

} // namespace fw
