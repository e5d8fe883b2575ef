#include "Shared/Components/TooltipView.h"

#include "support/HoverEvents.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;


TEST(Hint, ThePopoverWrapsWithin260PointsAndAShortTextKeepsItsWidth)
{
    const QFontMetrics metrics(HintPopover::font());
    const QString shortText = u"Copied"_s;
    const QSize small = HintPopover::contentSize(shortText);
    EXPECT_GE(small.width() - 20, metrics.horizontalAdvance(shortText));
    EXPECT_LE(small.width() - 20, metrics.horizontalAdvance(shortText) + 2);
    EXPECT_EQ(small.height(), metrics.height() + 12);

    const QString longText = u"Hints explain a setting in a sentence or two. This one is long enough to wrap onto several lines "
                             "inside the popover, which grows in height to show every one of them."_s;
    const QSize tall = HintPopover::contentSize(longText);
    EXPECT_LE(tall.width(), HintPopover::maximumWidth);
    EXPECT_GE(tall.height(), 3 * metrics.height() + 12);

    // An empty text still opens a popover of just its padding.
    EXPECT_EQ(HintPopover::contentSize(QString()), QSize(20, 12));
}

TEST(Hint, TheIconVariantOpensOnlyOverItsSymbol)
{
    QWidget window;
    auto* title = new QLabel(u"Title"_s, &window);
    QWidget* row = hint(title, u"Explains the title"_s, HintVariant::icon());
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(row);
    window.show();

    ASSERT_NE(row, title);
    EXPECT_EQ(title->parentWidget(), row);
    auto* icon = row->findChild<HintIconView*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(11, 11));
    EXPECT_EQ(icon->x() - title->geometry().right() - 1, 4);
    EXPECT_EQ(systemImage(icon->style()), u"info.circle"_s);

    EXPECT_EQ(hintHoverOf(title), nullptr);
    sendEnter(title);
    HintHover* hover = hintHoverOf(icon);
    ASSERT_NE(hover, nullptr);
    EXPECT_FALSE(hover->isHovering());

    sendEnter(icon);
    EXPECT_TRUE(hover->isHovering());
    ASSERT_NE(hover->popover(), nullptr);
    EXPECT_TRUE(hover->popover()->isVisible());
    EXPECT_EQ(hover->popover()->text(), u"Explains the title"_s);
    // Opens below the symbol, centred on it.
    const QRect anchor(icon->mapToGlobal(QPoint(0, 0)), icon->size());
    EXPECT_GT(hover->popover()->geometry().top(), anchor.bottom());
    EXPECT_LE(std::abs(hover->popover()->geometry().center().x() - anchor.center().x()), 1);

    // Moving into the popover leaves the symbol: it closes; the next entry opens it again.
    sendLeave(icon);
    EXPECT_FALSE(hover->isHovering());
    EXPECT_EQ(hover->popover(), nullptr);
    sendEnter(icon);
    EXPECT_NE(hover->popover(), nullptr);
    window.hide();
    EXPECT_EQ(hover->popover(), nullptr);
}

TEST(Hint, TheInlineVariantKeepsTheLayoutAndEachViewItsOwnState)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* first = new QLabel(u"First"_s);
    auto* second = new QLabel(u"Second"_s);
    EXPECT_EQ(hint(first, u"one"_s, HintVariant::inlineHover()), first);
    EXPECT_EQ(hint(second, u"two"_s, HintVariant::inlineHover()), second);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    EXPECT_EQ(window.findChildren<HintIconView*>().size(), 0);

    sendEnter(first);
    EXPECT_TRUE(hintHoverOf(first)->isHovering());
    EXPECT_FALSE(hintHoverOf(second)->isHovering());
    EXPECT_EQ(hintHoverOf(first)->popover()->text(), u"one"_s);
    sendLeave(first);
    EXPECT_FALSE(hintHoverOf(first)->isHovering());
}
