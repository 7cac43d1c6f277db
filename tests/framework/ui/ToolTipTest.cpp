#include "framework/ui/ToolTip.h"
#include "framework/ui/BreakableText.h"

#include "tests/support/TestPicture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>
#include <QToolTip>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace fw;

const QChar kBreakOpportunity(0x200B);

// Names that the disk may hold and that look like markup, or hold what markup would change.
const char* const kMarkupLikeNames[] = {
    "<b>x.txt",        "&amp;.txt",       "a<br>b.txt",      "<img src=\"x.png\">.txt",
    "a < b.txt",       "Tom & Jerry.txt", "two  spaces.txt", " leading and trailing ",
    "line\nbreak.txt",
};

// The text that a document shows for the markup, as a person reads it.
QString shownBy(const QString& markup) {
    QTextDocument document;
    document.setHtml(markup);
    return withoutBreakOpportunities(document.toPlainText());
}

// The tooltip that Qt shows at the moment, if any.
QLabel* toolTipOnShow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return static_cast<QLabel*>(widget);
    return nullptr;
}

TEST(BreakableText, OnlyLongRunsGetBreakOpportunitiesAndNeverInsideACharacter) {
    const QString decomposedE = QStringLiteral("e\u0301");
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    struct Case {
        const char* what;
        QString text;
        qsizetype opportunities;
    };
    const Case cases[] = {
        {"an empty text", QString(), 0},
        {"words", QStringLiteral("Batch Append stopped at \"a.txt\": it is a folder."), 0},
        {"a run of 32 letters", QString(32, u'n'), 0},
        {"a run of 33 letters", QString(33, u'n'), 32},
        {"a 255-letter name in a sentence", "at \"" + QString(255, u'n') + "\": folder", 258},
        {"a path of short folders", QStringLiteral("/home/person/letters/2024/march/to-send"), 0},
        {"a letter and its accent, 40 times", decomposedE.repeated(40), 39},
        {"40 families of joined emoji", family.repeated(40), 0},
    };
    for (const Case& c : cases) {
        const QString shown = breakableLongRuns(c.text);
        EXPECT_EQ(shown.count(kBreakOpportunity), c.opportunities) << c.what;
        EXPECT_EQ(withoutBreakOpportunities(shown), c.text) << c.what;
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, c.text);
        qsizetype position = 0;
        for (QChar shownChar : shown) {
            if (shownChar == kBreakOpportunity) {
                characters.setPosition(position);
                EXPECT_TRUE(characters.isAtBoundary()) << c.what << " at " << position;
            } else {
                ++position;
            }
        }
    }
}

// Qt decides by a guess whether a tooltip is markup; ours always is, and shows the name as it is.
TEST(ToolTips, ShowANameAsItIs) {
    QWidget owner;
    owner.show();
    for (const char* name : kMarkupLikeNames) {
        const QString plain = QString::fromUtf8(name);
        const QString tip = wrappingToolTip(plain);
        EXPECT_TRUE(Qt::mightBeRichText(tip)) << name;
        EXPECT_EQ(shownBy(tip), plain) << name;

        QToolTip::showText(owner.mapToGlobal(QPoint(10, 10)), tip, &owner);
        QLabel* shownTip = toolTipOnShow();
        ASSERT_TRUE(shownTip) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(shownTip)->text(QAccessible::Name), plain)
            << name;
        QToolTip::hideText();
    }
    EXPECT_EQ(wrappingToolTip(QString()), QString()) << "no text, no tooltip";
}

// A long name or path shows whole in a tooltip within the screen, where the pointer is near the
// screen's right edge too.
TEST(ToolTips, ALongNameWrapsWithinTheScreen) {
    QWidget owner;
    owner.show();
    const QRect screen = owner.screen()->geometry();
    const QString longName = QString(251, u'n') + ".txt";
    const QString longPath = "/home/person/" + QString(255, u'f') + "/Letters to append";
    int pictureNumber = 0;
    for (const QString& plain : {longName, longPath}) {
        QToolTip::showText(QPoint(screen.right() - 20, screen.top() + 100), wrappingToolTip(plain),
                           &owner);
        QLabel* tip = toolTipOnShow();
        ASSERT_TRUE(tip);
        EXPECT_TRUE(screen.contains(tip->geometry()))
            << "tooltip at " << tip->x() << "," << tip->y() << " " << tip->width() << "x"
            << tip->height();
        // The text laid out at the tooltip's width, as its label lays it out, is no wider.
        QTextDocument document;
        document.setDefaultFont(tip->font());
        document.setHtml(tip->text());
        QTextOption wordWrap = document.defaultTextOption();
        wordWrap.setWrapMode(QTextOption::WordWrap);
        document.setDefaultTextOption(wordWrap);
        document.setTextWidth(tip->contentsRect().width());
        EXPECT_LE(document.idealWidth(), tip->contentsRect().width());
        EXPECT_GT(tip->height(), 3 * tip->fontMetrics().lineSpacing()) << "a long run wraps";
        saveTestPicture(tip->grab().toImage(),
                        QStringLiteral("long-name-tooltip-%1.png").arg(++pictureNumber));
        QToolTip::hideText();
    }
}

} // namespace
