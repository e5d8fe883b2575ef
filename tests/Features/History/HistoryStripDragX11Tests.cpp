// The compact strip of real cards on the session's X server, dragged sideways with XTest: the
// strip scrolls under the pointer, and no card starts a file drag or takes it as a click.

#include "Features/History/HistoryCardContext.h"
#include "Features/History/HistoryCardView.h"
#include "Features/History/HistoryCompactCarouselView.h"
#include "Features/History/HistoryCompactContentView.h"
#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistorySearchViewModel.h"
#include "HistoryPanelViewFixture.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "support/CountingFileAccess.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QImage>
#include <QSignalSpy>
#include <QThreadPool>
#include <QWindow>

#include <gtest/gtest.h>

using namespace history_view_test;

namespace {

struct StripRig : PanelViewFixture {
    HistoryThumbnailGenerator thumbnails{home.path() + u"/HistoryThumbnails"_s, log};
    CountingFileAccess fileAccess;
    HistoryCardContext cards{{.manager = manager,
                              .thumbnails = thumbnails,
                              .actions = actions,
                              .fileAccess = fileAccess,
                              .notifications = notifications,
                              .logger = log.logger(),
                              .showContextMenu = [](const CaptureHistoryRecord&, QPoint, QWidget*) {}}};
    HistoryFloatingPanel panel{QRect(80, 120, 920, 316), false};

    ~StripRig()
    {
        view.reset();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
    // Eight screenshots over real files, in a strip that holds about four.
    HistoryFloatingContentView& shown()
    {
        manager.setMaxDisplayedItems(8);
        for (int n = 0; n < 8; ++n) {
            CaptureHistoryRecord r = record(n, CaptureHistoryType::dadevoviza);
            QImage image(320, 200, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(n * 40, 160, 220));
            image.save(r.filePath);
            store.add(r);
        }
        waitForRecords(8);
        HistoryFloatingContentView::Dependencies d = dependencies();
        d.compactCard = [this](const CaptureHistoryRecord& r, QWidget* parent) -> HistoryCardWidget* {
            return new HistoryCardView(r, cards, parent);
        };
        d.compactScrollAxisChanged = [this](std::optional<QuickAccessDragScrollAxis> axis) { cards.setReservedScrollAxis(axis); };
        view = std::make_unique<HistoryFloatingContentView>(manager, d, &panel);
        panel.resize(view->sizeHint());
        panel.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return panel.windowHandle()->isExposed() && view->searchViewModel().filteredRecords().size() == 8; }, 10000));
        return *view;
    }
};

}  // namespace

TEST(HistoryStripDragX11, ASidewaysDragScrollsTheStrip)
{
    DZ_REQUIRE_X11();
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    StripRig rig;
    HistoryFloatingContentView& v = rig.shown();
    HistoryCompactCarouselView& strip = v.compactContent().carousel();
    ASSERT_TRUE(strip.metrics().isScrollable());
    ASSERT_EQ(strip.scrollOffset(), 0);
    auto* card = qobject_cast<HistoryCardView*>(strip.cards().card(rig.record(3).id));
    ASSERT_NE(card, nullptr);
    QSignalSpy fileDrags(card, &HistoryCaptureCardBase::fileDragStarted);
    QSignalSpy taps(card, &HistoryCaptureCardBase::tapped);
    const std::optional<QUuid> selectedBefore = v.state().selectedId();

    const QPoint from = card->mapToGlobal(card->rect().center());
    constexpr int kDrag = 150;
    const QPoint to = from - QPoint(kDrag, 0);
    input.move(from);
    QTest::qWait(100);
    input.button(1, true);
    // In small steps, as a hand moves: the card under the pointer moves along with the strip.
    for (int i = 1; i <= 100; ++i) {
        input.move(from + (to - from) * i / 100);
        QTest::qWait(8);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip.isDraggingContent() && strip.displayedOffset() > kDrag - 40; }, 5000))
        << strip.displayedOffset();
    input.button(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !strip.isDraggingContent(); }, 5000));

    // The strip moved with the pointer, a few points of drag threshold aside, and kept the offset.
    const double scale = v.resolvedPanelScale();
    EXPECT_NEAR(strip.scrollOffset(), kDrag / scale, HistoryCarouselMetrics::dragStartDistance + 2);
    EXPECT_EQ(v.state().compactScrollOffset(), strip.scrollOffset());
    EXPECT_EQ(fileDrags.count(), 0);
    EXPECT_EQ(taps.count(), 0) << "the drag was taken as a click on the card it started on";
    EXPECT_EQ(v.state().selectedId(), selectedBefore);
    EXPECT_TRUE(rig.actions.opened.isEmpty());
}
