#include "Features/History/HistoryFloatingContainerView.h"

#include "Platform/Desktop/SystemAppearance.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Styles/ThemeManager.h"
#include "Shared/Styles/WindowSurfacePalette.h"

#include <QImage>
#include <QRegion>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Any number of settings changes in one turn restyle the shown panel once, on the next turn; a
// theme change restyles at once.
TEST(HistoryFloatingContainerView, FollowsTheStyleSettingAndTheTheme)
{
    UserDefaults defaults {QString()};
    FixedSystemAppearance system(SystemColorScheme::dark);
    ThemeManager theme(defaults, system);
    HistoryFloatingContainerView view(defaults, &theme, true);
    EXPECT_EQ(view.style(), HistoryBackgroundStyle::hud);
    EXPECT_EQ(view.colorScheme(), ColorScheme::dark);
    EXPECT_EQ(view.backgroundColor(), QColor::fromRgbF(0.07f, 0.08f, 0.11f, 0.12f));

    QSignalSpy restyled(&view, &HistoryFloatingContainerView::styleApplied);
    defaults.set(u"history.backgroundStyle"_s, u"hud"_s);
    defaults.set(u"history.backgroundStyle"_s, u"solid"_s);
    EXPECT_EQ(view.style(), HistoryBackgroundStyle::hud);
    EXPECT_TRUE(QTest::qWaitFor([&] { return restyled.count() == 1; }, 5000));
    QTest::qWait(10);
    EXPECT_EQ(restyled.count(), 1);
    EXPECT_EQ(view.style(), HistoryBackgroundStyle::solid);
    EXPECT_EQ(view.backgroundColor(), WindowSurfacePalette::darkBase());

    system.setColorScheme(SystemColorScheme::light);
    EXPECT_EQ(restyled.count(), 2);
    EXPECT_EQ(view.backgroundColor(), WindowSurfacePalette::lightBase());
    defaults.set(u"history.backgroundStyle"_s, u"frosted"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return restyled.count() == 3; }, 5000));
    EXPECT_EQ(view.backgroundColor(), QColor::fromRgbF(1, 1, 1, 0.14f));

    view.setCornerRadius(32);
    EXPECT_EQ(restyled.count(), 4);
}

// Without a compositing manager the HUD cannot see through: the surface colour instead.
TEST(HistoryFloatingContainerView, OpaqueWindowsPaintTheSolidSurface)
{
    UserDefaults defaults {QString()};
    HistoryFloatingContainerView view(defaults, nullptr, false);
    EXPECT_EQ(view.style(), HistoryBackgroundStyle::hud);
    EXPECT_EQ(view.backgroundColor(), WindowSurfacePalette::lightBase());
    EXPECT_EQ(view.backgroundColor().alphaF(), 1.0);
}

// A repaint of part of the panel gives the pixels a whole repaint gives there, inside the straight
// bands of the rounded shape and across a corner alike, translucent and opaque.
TEST(HistoryFloatingContainerView, PartialRepaintsMatchTheWholeShape)
{
    UserDefaults defaults {QString()};
    for (const bool translucent : {true, false}) {
        HistoryFloatingContainerView view(defaults, nullptr, translucent);
        view.resize(300, 200);
        view.setCornerRadius(30.5);
        QImage whole(view.size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        view.render(&whole, QPoint(), QRegion(view.rect()), QWidget::DrawWindowBackground);
        for (const QRect part : {QRect(40, 10, 200, 150), QRect(0, 40, 300, 100), QRect(5, 5, 60, 60), QRect(250, 150, 50, 50)}) {
            QImage partial(view.size(), QImage::Format_ARGB32_Premultiplied);
            partial.fill(Qt::transparent);
            view.render(&partial, part.topLeft(), QRegion(part), QWidget::DrawWindowBackground);
            EXPECT_EQ(partial.copy(part), whole.copy(part)) << translucent << " " << part.x() << "," << part.y();
        }
    }
}
