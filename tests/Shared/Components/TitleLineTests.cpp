#include "Shared/Components/TitleLine.h"

#include "Shared/Components/StatusBadge.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// In a column of each width the badge sits beside the title while both fit, else below it; in
// both layouts neither the title nor the badge is cut, and widening the column again puts the badge
// back beside the title.
TEST(TitleLine, PutsTheAccessoryBelowTheTitleOnlyWhenBothDoNotFit)
{
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(u"Bildschirmaufnahme"_s);
    auto* badge = new StatusBadge({.label = u"Erforderlich"_s, .systemImage = u"exclamationmark.circle.fill"_s, .tint = Qt::red});
    auto* line = new TitleLine(title, badge);
    layout->addWidget(line);
    layout->addStretch(1);
    column.show();

    const int both = title->sizeHint().width() + TitleLine::defaultSpacing + badge->sizeHint().width();
    const int wider = std::max(title->sizeHint().width(), badge->sizeHint().width());
    const struct {
        int width;
        bool beside;
    } cases[] = {{both + 40, true}, {both, true}, {both - 1, false}, {wider, false}, {both + 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        column.resize(c.width, 200);
        // The switch relayouts once more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(line->isAccessoryBeside(), c.beside);
        EXPECT_GE(title->width(), title->sizeHint().width());
        EXPECT_EQ(badge->displayedLabel(), badge->configuration().label);
        EXPECT_EQ(badge->y() > title->y(), !c.beside);
        EXPECT_LE(line->geometry().right(), column.width() - 1);
    }
}
