#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineArea/InlineAreaOverlayChrome.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include <cstdlib>
#include <cstring>

namespace {

// What the X server counts as the pixmap bytes of this process's clients.
double pixmapBytesOfThisProcess(xcb_connection_t* c)
{
    xcb_res_client_id_spec_t all {XCB_NONE, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    auto* ids = xcb_res_query_client_ids_reply(c, xcb_res_query_client_ids(c, 1, &all), nullptr);
    if (!ids)
        return -1;
    double bytes = 0;
    for (auto it = xcb_res_query_client_ids_ids_iterator(ids); it.rem; xcb_res_client_id_value_next(&it)) {
        if (xcb_res_client_id_value_value_length(it.data) < 1 || *xcb_res_client_id_value_value(it.data) != uint32_t(getpid()))
            continue;
        auto* r = xcb_res_query_client_pixmap_bytes_reply(c, xcb_res_query_client_pixmap_bytes(c, it.data->spec.client), nullptr);
        if (r)
            bytes += double(r->bytes) + double(r->bytes_overflow) * 4294967296.0;
        std::free(r);
    }
    std::free(ids);
    return bytes;
}

QColor rootPixel(xcb_connection_t* c, QPoint at)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    auto* r
        = xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(at.x()), int16_t(at.y()), 1, 1, ~0u), nullptr);
    uint32_t value = 0;
    if (r && xcb_get_image_data_length(r) >= 4)
        std::memcpy(&value, xcb_get_image_data(r), 4);
    std::free(r);
    return QColor::fromRgb(value & 0xffffff);
}

struct InlineCoordinatorX11Test : ::testing::Test, InlineSessionFixture {
    // Starts a session of `coordinator` over the primary screen, its answer into `results`, and
    // drags out an area with the real pointer; the session's one panel, null when it did not show.
    InlineAreaAnnotatePanel* startAndDrag(InlineAreaAnnotateCoordinator& coordinator, XTestInput& input)
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen || !input.isConnected())
            return nullptr;
        coordinator.start(wholeScreenRequest(screen), [this](CaptureResult r) { results.push_back(std::move(r)); });
        const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
        if (panels.size() != 1 || !QTest::qWaitForWindowExposed(panels.front()))
            return nullptr;
        const QRect geometry = screen->geometry();
        onShown(*panels.front());
        input.drag(QPoint(geometry.width() / 4, geometry.height() / 4), QPoint(geometry.width() * 3 / 4, geometry.height() / 2));
        return panels.front();
    }
    // Runs after the panel shows, before the drag.
    std::function<void(InlineAreaAnnotatePanel&)> onShown = [](InlineAreaAnnotatePanel&) {};
};

// Calls `seen` for each event of one type that reaches `watched`.
class EventWatch : public QObject {
public:
    EventWatch(QObject* watched, QEvent::Type type, std::function<void()> seen) : m_type(type), m_seen(std::move(seen))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_seen();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_seen;
};

} // namespace

// A panel kept between sessions keeps its native window; once it has waited its keep time unused
// it holds no screen-sized pixmap in the X server. Either way the next session's frame is painted
// whole, with that session's frozen image and not the last one's.
TEST_F(InlineCoordinatorX11Test, AParkedPanelLetsGoOfItsPixmapAndPaintsTheNextFrozenImageWhole)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect geometry = screen->geometry();
    const double screenBytes = double(geometry.width()) * geometry.height() * 4;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(c));

    struct Round {
        QColor fill;
        bool redder; // the frozen image, dimmed, shows more red than blue
    };
    const Round rounds[] = {{Qt::red, true}, {Qt::blue, false}, {Qt::red, true}};
    for (const bool keptLong : {false, true}) {
        SCOPED_TRACE(keptLong ? "reused within its keep time" : "reused after its keep time");
        // Before the coordinator: its end cancels the running session, which answers here.
        std::vector<CaptureResult> answers;
        InlineAreaAnnotateCoordinator coordinator([this] { return environment(); },
            keptLong ? InlineAreaAnnotateCoordinator::keepParkedDrawingMemory : std::chrono::milliseconds(0));
        WId nativeWindow = 0;
        for (const Round& round : rounds) {
            SCOPED_TRACE(round.fill.name().toStdString());
            const InlineAreaAnnotateRequest request = wholeScreenRequest(screen, round.fill);
            coordinator.start(request, [&answers](CaptureResult r) { answers.push_back(std::move(r)); });
            const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
            ASSERT_EQ(panels.size(), 1);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(panels.front()));
            if (nativeWindow)
                EXPECT_EQ(panels.front()->winId(), nativeWindow) << "the parked panel's window serves the next session";
            nativeWindow = panels.front()->winId();

            for (const QPoint at : {QPoint(geometry.width() / 3, geometry.height() / 2),
                     QPoint(geometry.width() - 5, geometry.height() - 5), QPoint(5, geometry.height() - 5)}) {
                const auto shows = [&] {
                    const QColor pixel = rootPixel(c, at);
                    return round.redder ? pixel.red() > pixel.blue() + 20 : pixel.blue() > pixel.red() + 20;
                };
                EXPECT_TRUE(QTest::qWaitFor(shows, 3000))
                    << "at " << at.x() << "," << at.y() << ": " << rootPixel(c, at).name().toStdString();
            }
            const double shown = pixmapBytesOfThisProcess(c);
            ASSERT_GE(shown, screenBytes) << "the shown panel draws through a screen-sized pixmap";

            coordinator.activeSession()->cancel();
            if (!keptLong)
                EXPECT_TRUE(QTest::qWaitFor([&] { return pixmapBytesOfThisProcess(c) <= shown - screenBytes * 0.9; }, 3000))
                    << "held " << pixmapBytesOfThisProcess(c) << " bytes of pixmaps after the session, " << shown << " while it ran";
            else
                QCoreApplication::processEvents(); // closed and parked; the next round takes it over
        }
        EXPECT_EQ(answers.size(), 3u);
    }
    xcb_disconnect(c);
}

// A parked panel that let go of its drawing memory gets it back, whole and in memory, when the
// next session's grab begins; unused, it lets go of it again.
TEST_F(InlineCoordinatorX11Test, AParkedPanelsDrawingMemoryComesBackInMemoryAheadOfItsNextPaint)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->devicePixelRatio(), 1.0);
    std::vector<CaptureResult> answers;
    InlineAreaAnnotateCoordinator coordinator([this] { return environment(); }, std::chrono::milliseconds(0));
    const InlineAreaAnnotateRequest request = wholeScreenRequest(screen, Qt::red);
    coordinator.start(request, [&answers](CaptureResult r) { answers.push_back(std::move(r)); });
    ASSERT_EQ(coordinator.activeWindows().size(), 1);
    QPointer<InlineAreaAnnotatePanel> panel = coordinator.activeWindows().front();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
    coordinator.activeSession()->cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel && panel->backingStore()->size() == QSize(1, 1); }, 3000)) << "released";

    coordinator.restoreParkedDrawingMemory();
    ASSERT_EQ(panel->backingStore()->size(), screen->geometry().size());
    QPaintDevice* device = panel->backingStore()->paintDevice();
    ASSERT_TRUE(device && device->devType() == QInternal::Image);
    const auto* image = static_cast<const QImage*>(device);
    const std::uintptr_t page = ::sysconf(_SC_PAGESIZE);
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(image->constBits()) / page * page;
    const std::size_t bytes = reinterpret_cast<std::uintptr_t>(image->constBits()) + std::size_t(image->sizeInBytes()) - start;
    // The pages come on threads of their own; no event is taken meanwhile, so the panel's keep
    // time (none here) cannot end first.
    std::vector<unsigned char> residency((bytes + page - 1) / page);
    const auto resident = [&] {
        return ::mincore(reinterpret_cast<void*>(start), bytes, residency.data()) == 0
               && std::ranges::count_if(residency, [](unsigned char r) { return r & 1; }) == std::ssize(residency);
    };
    QElapsedTimer waited;
    waited.start();
    while (!resident() && waited.elapsed() < 5000)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(resident()) << "every page in memory before the paint";

    EXPECT_TRUE(QTest::qWaitFor([&] { return panel && panel->backingStore()->size() == QSize(1, 1); }, 3000))
        << "given back again, no session took it";
    EXPECT_EQ(answers.size(), 1u);
}

// A panel parked ahead of any session (after the start) holds a native window and no drawing
// memory, and one screen gets one; the first session's grab brings its drawing memory back and
// the session shows on that same panel, as it does on the panel an earlier session left.
TEST_F(InlineCoordinatorX11Test, APanelParkedAheadServesTheFirstSession)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const auto parkedPanels = [] {
        QList<InlineAreaAnnotatePanel*> panels;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* panel = qobject_cast<InlineAreaAnnotatePanel*>(widget); panel && !panel->isVisible())
                panels.append(panel);
        return panels;
    };
    const QList<InlineAreaAnnotatePanel*> before = parkedPanels();
    const qsizetype topLevelsBefore = QApplication::topLevelWidgets().size();
    std::vector<CaptureResult> answers;
    InlineAreaAnnotateCoordinator coordinator([this] { return environment(); });
    coordinator.parkPanels({screen});
    coordinator.parkPanels({screen});
    QList<InlineAreaAnnotatePanel*> made = parkedPanels();
    made.removeIf([&](InlineAreaAnnotatePanel* panel) { return before.contains(panel); });
    ASSERT_EQ(made.size(), 1) << "one panel for the screen";
    QPointer<InlineAreaAnnotatePanel> parked = made.front();
    EXPECT_TRUE(parked->testAttribute(Qt::WA_WState_Created)) << "its native window is made";
    EXPECT_FALSE(parked->hasSession());
    ASSERT_NE(parked->backingStore(), nullptr);
    EXPECT_LE(qint64(parked->backingStore()->size().width()) * parked->backingStore()->size().height(), 1) << "no drawing memory yet";
    EXPECT_TRUE(std::ranges::none_of(QApplication::topLevelWidgets(), [](QWidget* w) { return qobject_cast<InlineAreaModeBar*>(w); }))
        << "the mode bar drawn ahead is gone";
    EXPECT_EQ(QApplication::topLevelWidgets().size(), topLevelsBefore + 1) << "nothing drawn ahead stays but the panel";

    coordinator.restoreParkedDrawingMemory({screen});
    EXPECT_EQ(parked->backingStore()->size(), screen->geometry().size()) << "the grab brings it back";
    coordinator.start(wholeScreenRequest(screen, Qt::red), [&answers](CaptureResult r) { answers.push_back(std::move(r)); });
    ASSERT_EQ(coordinator.activeWindows().size(), 1);
    EXPECT_EQ(coordinator.activeWindows().front(), parked.data()) << "the first session takes the parked panel";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(coordinator.activeWindows().front()));
    coordinator.activeSession()->cancel();
    EXPECT_EQ(answers.size(), 1u);
}

// After a drag selection made with the real pointer, resting it on a toolbar button over the
// frozen panel highlights the button and opens its tooltip.
TEST_F(InlineCoordinatorX11Test, AToolbarButtonUnderThePointerAfterADragIsHoveredAndShowsItsTooltip)
{
    XTestInput input(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    InlineAreaAnnotateCoordinator coordinator([this] { return environment(); });
    InlineAreaAnnotatePanel* panel = startAndDrag(coordinator, input);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return coordinator.activeSession()->phase() == InlineAreaAnnotatePhase::annotating; }, 3000));
    InlineAreaToolbarButton* rectangle = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* deck = panel->findChild<InlineAreaControlDeck*>();
        rectangle = deck ? deck->toolButton(AnnotationToolType::rectangle) : nullptr;
        return rectangle && rectangle->isVisible();
    }, 3000));

    const QPoint centre = rectangle->mapToGlobal(rectangle->rect().center());
    input.move(centre + QPoint(-3, 0));
    input.move(centre);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rectangle->isHovering(); }, 3000)) << "the button shows no hover";
    EXPECT_TRUE(QTest::qWaitFor([&] { return ovetTooltipBubble(rectangle) && ovetTooltipBubble(rectangle)->isVisible(); }, 3000))
        << "no tooltip over the button";

    coordinator.activeSession()->cancel();
    EXPECT_EQ(results.size(), 1u);
}

// The panel's first paint once an area is made waits a frame of its display, so a key in that
// frame (a quick Return) is handled with nothing to paint; then the handles and toolbar come.
TEST_F(InlineCoordinatorX11Test, TheFirstPaintOfAMadeAreaComesAFrameLater)
{
    XTestInput input(QString::fromLocal8Bit(qgetenv("DISPLAY")));
    InlineAreaAnnotateCoordinator coordinator([this] { return environment(); });
    // Paints of the root view after the phase change, in milliseconds from it.
    QElapsedTimer sinceAnnotating;
    std::vector<qint64> paints;
    std::unique_ptr<EventWatch> paintWatch;
    onShown = [&](InlineAreaAnnotatePanel& panel) {
        auto* rootView = panel.findChild<InlineAreaAnnotateRootView*>();
        ASSERT_NE(rootView, nullptr);
        paintWatch = std::make_unique<EventWatch>(rootView, QEvent::Paint, [&] {
            if (sinceAnnotating.isValid())
                paints.push_back(sinceAnnotating.elapsed());
        });
        QObject::connect(coordinator.activeSession().get(), &InlineAreaAnnotateSession::phaseChanged, rootView, [&] {
            if (coordinator.activeSession()->phase() == InlineAreaAnnotatePhase::annotating)
                sinceAnnotating.start();
        });
    };
    InlineAreaAnnotatePanel* panel = startAndDrag(coordinator, input);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.empty(); }, 3000)) << "the made area is never painted";
    const double hertz = panel->screen()->refreshRate() > 0 ? panel->screen()->refreshRate() : 60;
    EXPECT_GE(paints.front(), qint64(1000 / hertz) - 1);
    const auto* deck = panel->findChild<InlineAreaControlDeck*>();
    EXPECT_TRUE(deck && deck->isVisible());

    coordinator.activeSession()->cancel();
    EXPECT_EQ(results.size(), 1u);
}
