#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineArea/InlineAreaControlGeometry.h"
#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"
#include "Features/Annotate/InlineArea/InlineSessionFixture.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Mode = InlineAreaModeBar::Mode;

const QSizeF kContainerSize(1440, 900);

InlineAreaOverlayChrome::Values annotatingValues(const QRectF& selection, bool hostsToolbar)
{
    InlineAreaOverlayChrome::Values v;
    v.phase = InlineAreaAnnotatePhase::annotating;
    v.badgeSelection = hostsToolbar ? std::optional<QRectF>(selection) : std::nullopt;
    v.selection = selection;
    v.showsModeBar = true;
    v.hostsToolbar = hostsToolbar;
    v.containerSize = kContainerSize;
    return v;
}

}  // namespace

TEST(InlineAreaModeBar, TabsAreTheFourModesInOrderAndTheBarIsMeasuredFromTheirTitles)
{
    QStringList titles;
    for (const InlineAreaModeBar::ModeInfo& row : InlineAreaModeBar::modes())
        titles.append(row.title());
    EXPECT_EQ(titles, (QStringList{u"Dezavovuru"_qs, u"Scrollshot"_qs, u"Record Screen"_qs, u"Image to Text"_qs}));
    EXPECT_EQ(InlineAreaModeBar::size(), InlineAreaChromeLayout::modeBarSize(titles));
    EXPECT_EQ(InlineAreaModeBar::info(Mode::dadevoviza).select, nullptr);
}

TEST(InlineAreaOverlayChrome, WhileSelectingWithoutASelectionOnlyTheModeBarShowsAtTheTop)
{
    InlineAreaOverlayChrome::Values v;
    v.showsModeBar = true;
    v.containerSize = kContainerSize;
    const InlineAreaOverlayChrome::Layout layout = InlineAreaOverlayChrome::layout(v, false);
    EXPECT_EQ(layout.badgeFrame, std::nullopt);
    EXPECT_EQ(layout.toolbarObstacle, std::nullopt);
    const QSizeF bar = InlineAreaModeBar::size();
    EXPECT_EQ(layout.modeBarFrame, QRectF((kContainerSize.width() - bar.width()) / 2, 16, bar.width(), 40));

    v.showsModeBar = false;
    EXPECT_EQ(InlineAreaOverlayChrome::layout(v, false).modeBarFrame, std::nullopt);
}

TEST(InlineAreaOverlayChrome, ASelectionNearTheBarsPlaceSendsItToTheBottom)
{
    InlineAreaOverlayChrome::Values v;
    v.showsModeBar = true;
    v.containerSize = kContainerSize;
    v.selection = QRectF(600, 63, 100, 100);
    EXPECT_EQ(InlineAreaOverlayChrome::layout(v, false).modeBarFrame->top(), 900 - 16 - 40);
    v.selection = QRectF(600, 64, 100, 100);
    EXPECT_EQ(InlineAreaOverlayChrome::layout(v, false).modeBarFrame->top(), 16);
}

TEST(InlineAreaOverlayChrome, OnTheToolbarsDisplayTheBadgeAndTheBarKeepClearOfTheToolbar)
{
    // No room below the selection: the toolbar sits above it, at the top of the display.
    const QRectF selection(300, 100, 400, 780);
    const InlineAreaOverlayChrome::Layout hosting = InlineAreaOverlayChrome::layout(annotatingValues(selection, true), false);
    const QRectF toolbar = InlineAreaControlGeometry::placement(selection, kContainerSize, false, 0, {},
                                                                InlineAreaLayout::defaultToolbarWidth, std::nullopt)
                               .toolbarFrame;
    ASSERT_EQ(hosting.toolbarObstacle, toolbar);
    EXPECT_EQ(toolbar.top(), 52);
    EXPECT_EQ(hosting.badgeText, u"400 * 780"_qs);
    ASSERT_TRUE(hosting.badgeFrame);
    EXPECT_EQ(hosting.badgeFrame->topLeft(), QPointF(306, 106)) << "above the selection is the toolbar's";
    EXPECT_FALSE(hosting.badgeFrame->intersects(toolbar));
    EXPECT_EQ(hosting.modeBarFrame->top(), 900 - 16 - 40);

    // Another display of the same selection has no toolbar to avoid.
    const InlineAreaOverlayChrome::Layout other = InlineAreaOverlayChrome::layout(annotatingValues(selection, false), false);
    EXPECT_EQ(other.toolbarObstacle, std::nullopt);
    EXPECT_EQ(other.badgeFrame, std::nullopt);
    EXPECT_EQ(other.modeBarFrame->top(), 16);
}

TEST(InlineAreaOverlayChrome, OverAWholeDisplayTheBarKeepsClearOfTheToolbarAndTheBadge)
{
    // The toolbar of a selection that fills the display sits inside it at the bottom.
    for (const QSizeF display : {QSizeF(1280, 720), QSizeF(1280 / 1.5, 720 / 1.5), kContainerSize}) {
        for (const bool properties : {false, true}) {
            SCOPED_TRACE(testing::Message() << display.width() << "x" << display.height() << " properties " << properties);
            InlineAreaOverlayChrome::Values v = annotatingValues(QRectF(QPointF(0, 0), display), true);
            v.containerSize = display;
            const InlineAreaOverlayChrome::Layout layout = InlineAreaOverlayChrome::layout(v, properties);
            ASSERT_TRUE(layout.toolbarObstacle && layout.badgeFrame && layout.modeBarFrame);
            EXPECT_FALSE(layout.modeBarFrame->intersects(*layout.toolbarObstacle));
            EXPECT_FALSE(layout.modeBarFrame->intersects(*layout.badgeFrame));
            EXPECT_EQ(layout.modeBarFrame->top(), 16) << "at the top, over the selection, not on the toolbar";
            EXPECT_TRUE(QRectF(QPointF(0, 0), display).contains(*layout.modeBarFrame));
        }
    }
}

// On a display narrower than the titled bar (a small screen at scale 2), the tabs show their
// icons alone and the bar stays between the padded edges; the widget follows the layout.
TEST(InlineAreaOverlayChrome, TheModeBarFitsANarrowDisplayWithItsIconsAlone)
{
    const double titled = InlineAreaModeBar::size().width();
    const struct {
        double width;
        InlineAreaControlInsets insets;
        bool showsLabels;
    } cases[] = {
        {1440, {}, true},
        {960, {}, true},
        {titled + 32, {}, true},
        {titled + 31, {}, false},
        {titled + 32, {0, 10, 0, 0}, false},
        {240, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "display " << c.width << " wide, leading inset " << c.insets.leading);
        InlineAreaOverlayChrome::Values v = annotatingValues(QRectF(40, 200, 100, 60), true);
        v.containerSize = QSizeF(c.width, 540);
        v.insets = c.insets;
        const InlineAreaOverlayChrome::Layout layout = InlineAreaOverlayChrome::layout(v, false);
        ASSERT_TRUE(layout.modeBarFrame);
        EXPECT_EQ(layout.modeBarShowsLabels, c.showsLabels);
        EXPECT_EQ(layout.modeBarFrame->size(), c.showsLabels ? InlineAreaModeBar::size() : InlineAreaModeBar::iconsOnlySize());
        EXPECT_GE(layout.modeBarFrame->left(), c.insets.leading + 16);
        EXPECT_LE(layout.modeBarFrame->right(), c.width - c.insets.trailing - 16);
    }
    EXPECT_EQ(InlineAreaModeBar::iconsOnlySize(), QSizeF(4 * 34 + 3 * 2 + 8, 40));
}

TEST(InlineAreaModeBarTab, SelectedAndHoveredColoursFollowTheScheme)
{
    const struct {
        QColor window;
        ColorScheme scheme;
    } cases[] = {{QColor(30, 30, 30), ColorScheme::dark}, {QColor(240, 240, 240), ColorScheme::light}};
    for (const auto& c : cases) {
        QWidget host;
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, c.window);
        host.setPalette(palette);
        InlineAreaModeBarTab selected(Mode::dadevoviza, true, &host);
        InlineAreaModeBarTab plain(Mode::record, false, &host);
        EXPECT_EQ(selected.foregroundColor(), OvetDadevovizaTheme::selectedIcon(c.scheme));
        EXPECT_EQ(selected.backgroundColor(), OvetDadevovizaTheme::selectedBackground(c.scheme));
        EXPECT_EQ(plain.foregroundColor(), OvetDadevovizaTheme::icon(c.scheme));
        EXPECT_EQ(plain.backgroundColor(), std::nullopt);
    }
    EXPECT_EQ(OvetDadevovizaTheme::selectedIcon(ColorScheme::dark), QColor(76, 136, 255));
}

namespace {

const InlineTestDisplay kSingleDisplay{1, QRectF(0, 0, 800, 600)};

class InlineAreaModeBarTest : public ::testing::Test, public InlineSessionFixture {
protected:
    AnnotateShortcutManager shortcuts{defaults};
    std::unique_ptr<InlineAreaAnnotateSession> s = session({kSingleDisplay});
    std::unique_ptr<InlineAreaAnnotateRootView> root = [this] {
        auto view = std::make_unique<InlineAreaAnnotateRootView>(*s, s->displays().front(), nullptr, &shortcuts);
        view->show();
        return view;
    }();

    InlineAreaModeBar* bar() const { return root->overlayChrome().modeBar(); }

    static void sendMove(QWidget* widget, QPointF point)
    {
        QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }
    // A point of the bar's panel left of its first tab, in the bar's coordinates.
    QPoint padding() const
    {
        const QRectF panel = bar()->frame().translated(-QPointF(bar()->pos()));
        return QPoint(int(panel.left()) + 2, int(panel.center().y()));
    }
};

}  // namespace

TEST_F(InlineAreaModeBarTest, HoveringThePanelTellsTheSessionThePointerIsOverChrome)
{
    sendMove(root.get(), {400, 300});
    ASSERT_TRUE(bar()->isVisible());
    sendMove(bar(), padding());
    EXPECT_TRUE(bar()->isHovering());
    EXPECT_TRUE(s->isPointerOverChrome());
    // The shadow around the panel is not the bar.
    sendMove(bar(), {1, 1});
    EXPECT_FALSE(s->isPointerOverChrome());
    sendMove(bar(), padding());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar(), &leave);
    EXPECT_FALSE(s->isPointerOverChrome());
}

TEST_F(InlineAreaModeBarTest, ADragFromThePanelNeverSelectsButOneFromTheShadowDoes)
{
    sendMove(root.get(), {400, 300});
    ASSERT_TRUE(bar()->isVisible());
    QTest::mousePress(bar(), Qt::LeftButton, {}, padding());
    QTest::mouseMove(bar(), padding() + QPoint(0, 200));
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, padding() + QPoint(0, 200));
    EXPECT_FALSE(s->isDraggingSelection());
    EXPECT_EQ(s->selectionRect(), std::nullopt);

    // The shadow passes the press on to the view, which starts a selection.
    QTest::mousePress(bar(), Qt::LeftButton, {}, {1, 1});
    QTest::mouseMove(bar(), {1, 40});
    EXPECT_TRUE(s->isDraggingSelection());
    QTest::mouseRelease(bar(), Qt::LeftButton, {}, {1, 40});
}

TEST_F(InlineAreaModeBarTest, TheScreenshotTabDoesNothingAndStaysSelectedWhileTheOthersHandOff)
{
    InlineAreaModeBarTab* current = bar()->tab(Mode::dadevoviza);
    current->click();
    EXPECT_FALSE(s->didComplete());
    EXPECT_TRUE(current->isSelected());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(current, &enter);
    EXPECT_TRUE(current->isHovering());
    EXPECT_EQ(current->backgroundColor(), OvetDadevovizaTheme::selectedBackground(OvetDadevovizaTheme::colorScheme(current->palette())))
        << "no hover background on the selected tab";

    bar()->tab(Mode::scrollshot)->click();
    EXPECT_TRUE(s->didComplete());
}

// Shown on a narrow display, the bar's tabs give up their titles for tooltips and lie inside the
// panel, side by side; on a wide one they carry their titles again.
TEST_F(InlineAreaModeBarTest, OnANarrowDisplayTheTabsShowTheirIconsWithTheTitlesAsTooltips)
{
    InlineAreaOverlayChrome chrome(*s, root.get());
    InlineAreaOverlayChrome::Values v;
    v.showsModeBar = true;
    v.containerSize = QSizeF(InlineAreaModeBar::size().width(), 400);
    chrome.update(v);
    InlineAreaModeBar* narrow = chrome.modeBar();
    EXPECT_FALSE(narrow->showsLabels());
    const QRectF panel = narrow->frame().translated(-QPointF(narrow->pos()));
    double right = panel.left();
    for (const InlineAreaModeBar::ModeInfo& row : InlineAreaModeBar::modes()) {
        InlineAreaModeBarTab* tab = narrow->tab(row.mode);
        SCOPED_TRACE(row.title().toStdString());
        EXPECT_FALSE(tab->showsLabel());
        EXPECT_EQ(tab->text(), row.title()) << "still its accessible name";
        EXPECT_TRUE(panel.contains(QRectF(tab->geometry())));
        EXPECT_GE(tab->x(), right);
        right = tab->geometry().right();
        // Its title shows as the toolbar's own tooltip, under the bar at the top of the display.
        QEnterEvent enter(QPointF(4, 4), tab->mapTo(root.get(), QPointF(4, 4)), tab->mapToGlobal(QPointF(4, 4)));
        QApplication::sendEvent(tab, &enter);
        auto* reveal = tab->findChild<QTimer*>(ovetTooltipRevealTimerName.toString());
        ASSERT_NE(reveal, nullptr);
        reveal->stop();
        QMetaObject::invokeMethod(reveal, "timeout");
        InlineAreaTooltipBubble* bubble = ovetTooltipBubble(tab);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->text(), row.title());
        EXPECT_EQ(bubble->edge(), InlineAreaTooltipEdge::bottom);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(tab, &leave);
    }

    v.containerSize = QSizeF(1440, 900);
    chrome.update(v);
    EXPECT_TRUE(narrow->showsLabels());
    for (const InlineAreaModeBar::ModeInfo& row : InlineAreaModeBar::modes())
        EXPECT_TRUE(narrow->tab(row.mode)->showsLabel());
    EXPECT_EQ(narrow->frame().size(), InlineAreaModeBar::size());
}
