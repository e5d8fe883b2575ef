#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromePanel.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeViews.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

// A chrome view of a given size that paints nothing.
class SizedView final : public ScrollingCaptureChromeView {
public:
    explicit SizedView(QSizeF size) : m_size(size) {}
    QSizeF idealSize() const override { return m_size; }
    void setIdealSize(QSizeF size)
    {
        m_size = size;
        invalidateContentSize();
    }

private:
    QSizeF m_size;
};

// Counts the moves and resizes and the times the window is shown.
struct WindowChanges : QObject {
    int geometry = 0;
    int shows = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        geometry += event->type() == QEvent::Move || event->type() == QEvent::Resize;
        shows += event->type() == QEvent::Show;
        return false;
    }
};

double primaryHeight()
{
    return QGuiApplication::primaryScreen()->geometry().height();
}

}  // namespace

TEST(ScrollingCaptureChromePanel, ChromeSizeRoundsUpThenDropsThePadding)
{
    const struct {
        QSizeF intrinsic;
        QSizeF chrome;
    } cases[] = {
        {{148, 68}, {120, 40}},
        {{147.3, 68}, {120, 40}},
        {{147.3, 67.01}, {120, 40}},
        {{20, 27.9}, {0, 0}},
        {{0, 0}, {0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrollingCaptureChromePanel::chromeSizeForIntrinsicSize(c.intrinsic), c.chrome)
            << c.intrinsic.width() << "x" << c.intrinsic.height();

    ScrollingCaptureChromePanel panel(new SizedView({119.4, 40}), false, {});
    EXPECT_EQ(panel.chromeSize(), QSizeF(120, 40));
}

TEST(ScrollingCaptureChromePanel, PlaceGrowsByThePaddingMovesOnlyOnChangeAndShowsOnce)
{
    ScrollingCaptureChromePanel panel(new SizedView({120, 40}), false, {});
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.frame(), QRectF());
    EXPECT_FALSE(panel.canBecomeKey());
    EXPECT_FALSE(panel.canBecomeMain());
    EXPECT_TRUE(panel.windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    WindowChanges changes;
    panel.installEventFilter(&changes);

    panel.place({100, 200}, {120, 40});
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.frame(), QRectF(86, 186, 148, 68));
    EXPECT_EQ(panel.chromeFrame(), QRectF(100, 200, 120, 40));
    // Qt's coordinates: y down from the primary screen's top.
    EXPECT_EQ(panel.geometry(), QRect(86, int(primaryHeight()) - 186 - 68, 148, 68));
    EXPECT_EQ(panel.rootView()->geometry(), QRect(14, 14, 120, 40));
    const int geometryChanges = changes.geometry;
    EXPECT_GT(geometryChanges, 0);
    EXPECT_EQ(changes.shows, 1);

    panel.place({100, 200}, {120, 40});
    EXPECT_EQ(changes.geometry, geometryChanges);
    EXPECT_EQ(changes.shows, 1);

    // Made integral outward.
    panel.place({100.5, 200.2}, {120, 40});
    EXPECT_EQ(panel.frame(), QRectF(86, 186, 149, 69));
    EXPECT_GT(changes.geometry, geometryChanges);

    panel.hide();
    EXPECT_FALSE(panel.isVisible());
    panel.hide();
    EXPECT_FALSE(panel.isVisible());
    // Shown again at the same frame: no move, one more show.
    const int before = changes.geometry;
    panel.place({100.5, 200.2}, {120, 40});
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(changes.geometry, before);
    EXPECT_EQ(changes.shows, 2);

    panel.close();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(panel.frame(), QRectF(86, 186, 149, 69));
}

TEST(ScrollingCaptureChromePanel, ReportsTheViewsSizeChanges)
{
    auto* view = new SizedView({120, 40});
    ScrollingCaptureChromePanel panel(view, false, {});
    int reports = 0;
    view->setIdealSize({130, 40});
    EXPECT_EQ(reports, 0);  // no callback set yet: nothing runs
    panel.onChromeSizeChange = [&] { ++reports; };
    view->setIdealSize({150, 40});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(panel.chromeSize(), QSizeF(150, 40));

    // The pill's other title is such a change.
    ScrollingCaptureSessionModel model(QRectF(0, 0, 500, 500));
    model.setPhase(ScrollingCapturePhase::capturing);
    model.setAcceptedFrameCount(1);
    ScrollingCaptureChromePanel pill(new ScrollingCaptureAutoscrollPill(model, [] {}), false, {});
    int pillReports = 0;
    pill.onChromeSizeChange = [&] { ++pillReports; };
    const QSizeF before = pill.chromeSize();
    model.setAutoScrolling(true);
    EXPECT_EQ(pillReports, 1);
    EXPECT_NE(pill.chromeSize(), before);
}

TEST(ScrollingCaptureChromePanel, WithoutACompositorTheWindowIsCutToTheChrome)
{
    for (bool compositing : {false, true}) {
        ScrollingCaptureChromePanel panel(new SizedView({120, 40}), false, {compositing, ColorScheme::dark});
        panel.place({100, 200}, {120, 40});
        EXPECT_EQ(panel.isTranslucent(), compositing);
        EXPECT_EQ(panel.testAttribute(Qt::WA_TranslucentBackground), compositing);
        EXPECT_EQ(panel.rootView()->colorScheme(), ColorScheme::dark);
        EXPECT_EQ(panel.rootView()->isCompositing(), compositing);
        const QRegion mask = panel.mask();
        if (compositing) {
            EXPECT_TRUE(mask.isEmpty());
            continue;
        }
        // The card's rounded rectangle: not the padding, not the card's square corners.
        EXPECT_TRUE(mask.contains(QPoint(74, 34)));
        for (QPoint outside : {QPoint(2, 2), QPoint(13, 34), QPoint(14, 14), QPoint(133, 14), QPoint(14, 53), QPoint(133, 53)})
            EXPECT_FALSE(mask.contains(outside)) << outside.x() << "," << outside.y();
        EXPECT_TRUE(mask.contains(QPoint(16, 34)));
        EXPECT_TRUE(mask.contains(QPoint(74, 16)));
    }
}

TEST(ScrollingCaptureChromePanel, AMouseIgnoringPanelPassesEveryClick)
{
    ScrollingCaptureSessionModel model(QRectF(0, 0, 500, 500));
    ScrollingCaptureChromePanel bubble(new ScrollingCaptureMessageBubble(model), true, {});
    EXPECT_TRUE(bubble.ignoresMouse());
    EXPECT_TRUE(bubble.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(bubble.rootView()->testAttribute(Qt::WA_TransparentForMouseEvents));
    ScrollingCaptureChromePanel start(new ScrollingCaptureStartButton([] {}), false, {});
    EXPECT_FALSE(start.testAttribute(Qt::WA_TransparentForMouseEvents));
}
