#include "Shared/Components/RevealTransition.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct Page {
    QWidget window;
    QLabel* row = new QLabel(QStringLiteral("Import"));
    Page()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(row);
        row->hide();
    }
};

} // namespace

TEST(RevealTransition, AHiddenWindowChangesAtOnce)
{
    Page page;
    RevealTransition::setRevealed(page.row, true);
    EXPECT_FALSE(page.row->isHidden());
    EXPECT_EQ(page.row->graphicsEffect(), nullptr);
    RevealTransition::setRevealed(page.row, false);
    EXPECT_TRUE(page.row->isHidden());
}

TEST(RevealTransition, AShownWindowFadesAndSlidesTheRowInAndOutAgain)
{
    Page page;
    page.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page.window));
    RevealTransition::setRevealed(page.row, true);
    EXPECT_TRUE(page.row->isVisible());
    EXPECT_EQ(page.row->maximumHeight(), 0) << "grows from its top edge";
    auto* opacity = qobject_cast<QGraphicsOpacityEffect*>(page.row->graphicsEffect());
    ASSERT_NE(opacity, nullptr);
    EXPECT_EQ(opacity->opacity(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.row->graphicsEffect() == nullptr; }));
    EXPECT_EQ(page.row->maximumHeight(), QWIDGETSIZE_MAX);
    EXPECT_TRUE(page.row->isVisible());

    // Hidden again, then shown before the fade ends: it turns around and stays.
    RevealTransition::setRevealed(page.row, false);
    EXPECT_TRUE(page.row->isVisible()) << "still fading out";
    RevealTransition::setRevealed(page.row, true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.row->graphicsEffect() == nullptr; }));
    EXPECT_TRUE(page.row->isVisible());

    RevealTransition::setRevealed(page.row, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.row->isHidden(); }));
}
