#include "BreakableText.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace fw {

namespace {

constexpr QChar kBreakOpportunity(0x200B);

// A run of this many characters always fits on a line: even of the font's widest letters it
// takes about 400 pixels, less than a message's lines, and a tooltip widens to its longest run.
// A longer run may not fit.
constexpr size_t kLongRun = 32;

} // namespace

QString breakableLongRuns(const QString& text) {
    QTextBoundaryFinder lineBreaks(QTextBoundaryFinder::Line, text);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    QString shown;
    shown.reserve(text.size());
    qsizetype runStart = 0;
    for (qsizetype runEnd = lineBreaks.toNextBoundary(); runEnd > 0;
         runEnd = lineBreaks.toNextBoundary()) {
        std::vector<qsizetype> ends;
        characters.setPosition(runStart);
        for (qsizetype end = characters.toNextBoundary(); end > 0 && end <= runEnd;
             end = characters.toNextBoundary())
            ends.push_back(end);
        if (ends.size() <= kLongRun) {
            shown += QStringView(text).sliced(runStart, runEnd - runStart);
        } else {
            qsizetype start = runStart;
            for (qsizetype end : ends) {
                if (start != runStart)
                    shown += kBreakOpportunity;
                shown += QStringView(text).sliced(start, end - start);
                start = end;
            }
        }
        runStart = runEnd;
    }
    return shown;
}

QString withoutBreakOpportunities(QString shown) {
    return shown.remove(kBreakOpportunity);
}

} // namespace fw
