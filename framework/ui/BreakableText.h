#pragma once

#include <QString>

namespace fw {

// A text as shown where lines wrap (tooltips, messages). Qt breaks a line only where the
// language allows it, so a run of characters without such a place, as a long file name is, runs
// past the edge and is cut. Here a run too long to fit on a line gets a zero-width break
// opportunity (U+200B) between each two of its characters (never inside one character as a
// person reads it), and wraps anywhere; a shorter run is left whole. For display only: what is
// read aloud or copied is the text without them.
QString breakableLongRuns(const QString& text);

// The shown text without the break opportunities that breakableLongRuns adds.
QString withoutBreakOpportunities(QString shown);

} // namespace fw
