// The custom wallpaper tiles under a real pointer on the X server: the hover look and the remove
// badge follow where the pointer is, also after removing a tile moves another one under it.

#include "Common/Components/AnnotateSidebarComponents.h"
#include "Features/Annotate/Components/AnnotateSidebarFixture.h"
#include "Features/Annotate/Components/AnnotateSidebarSections.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every remove badge shown anywhere in the program, a left-over one included.
QList<QAbstractButton*> shownBadges()
{
    QList<QAbstractButton*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        QList<QAbstractButton*> buttons = top->findChildren<QAbstractButton*>();
        if (auto* self = qobject_cast<QAbstractButton*>(top))
            buttons << self;
        for (QAbstractButton* button : buttons)
            if (button->toolTip() == u"Remove custom wallpaper"_s && button->isVisible())
                shown << button;
    }
    return shown;
}

// Carries the pointer from `from` to `to` in steps, as a hand would.
void glide(XTestInput& input, QPoint from, QPoint to, int steps = 8)
{
    for (int i = 1; i <= steps; ++i) {
        input.move(from + (to - from) * i / steps);
        QTest::qWait(10);
    }
}

} // namespace

TEST(AnnotateSidebarWallpaperHoverX11, RemovingAHoveredTileLeavesNoBadgeOnceThePointerLeaves)
{
    QWidget window;  // outlives the sidebar it holds
    AnnotateSidebarFixture f;
    AnnotateSidebarView& sidebar = f.make();
    const WallpaperItem first = *f.wallpapers->addCustomWallpaper(f.writePicture(u"first.png"_s, Qt::green));
    const WallpaperItem second = *f.wallpapers->addCustomWallpaper(f.writePicture(u"second.png"_s, Qt::blue));
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    sidebar.setParent(&window);
    column->addWidget(&sidebar);
    window.setGeometry(120, 120, 260, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SidebarWallpaperSection* section = sidebar.wallpaperSection();
    sidebar.ensureWidgetVisible(section, 0, 0);
    QCoreApplication::processEvents();

    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    CustomWallpaperButton* tile = section->customWallpaperButton(first.fullImageURL);
    ASSERT_NE(tile, nullptr);
    // Off the window to the left of the first tile, which sits in the grid's first column.
    const QPoint away(window.mapToGlobal(QPoint(-40, 0)).x(), tile->mapToGlobal(QPoint(0, 0)).y() - 12);
    input.move(away);
    const QPoint onTile = tile->mapToGlobal(tile->rect().center());
    glide(input, away, onTile);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tile->isHoveringTile() && tile->removeBadge()->isVisible(); }, 5000));

    const QPoint onBadge = tile->removeBadge()->mapToGlobal(tile->removeBadge()->rect().center());
    glide(input, onTile, onBadge, 4);
    input.button(1, true);
    input.button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.wallpapers->customWallpapers().size() == 1; }, 5000));

    // Out over the badge's overhang, off the tile's corner and the window, never crossing the
    // tile again.
    const QPoint offCorner = onBadge - QPoint(12, 12);
    glide(input, onBadge, offCorner, 6);
    glide(input, offCorner, away);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownBadges().isEmpty(); }, 5000))
        << shownBadges().size() << " badge(s) still shown";
    CustomWallpaperButton* moved = section->customWallpaperButton(second.fullImageURL);
    ASSERT_NE(moved, nullptr);
    EXPECT_FALSE(moved->isHoveringTile());
    EXPECT_FALSE(moved->isHovering()) << "no hover look either";

    // Back over the tile that moved in: its badge shows again.
    glide(input, away, moved->mapToGlobal(moved->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return moved->isHoveringTile() && moved->removeBadge()->isVisible(); }, 5000));
}
