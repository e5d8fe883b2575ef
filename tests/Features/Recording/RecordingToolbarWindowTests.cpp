#include "Features/Recording/RecordingToolbarWindow.h"

#include "Features/Recording/Components/OvetRecordPanelView.h"
#include "Features/Recording/Components/OvetRecordingBarView.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Features/Recording/RecordingBarTestEngine.h"
#include "Features/Recording/RecordingToolbarPlacement.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "support/SyntheticTopologies.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
namespace Placement = RecordingToolbarPlacement;

namespace {

// Two 1920 x 1080 displays side by side, the pointer on the second; windows are placed in Qt's
// coordinates as the topology maps them (root pixels at scale 1).
class RecordingToolbarWindowTest : public ::testing::Test {
protected:
    RecordingToolbarWindowTest() { EXPECT_TRUE(recorder.start()); }

    RecordingToolbarWindow::Dependencies dependencies()
    {
        return {
            .defaults = defaults,
            .annotation = RecordingAnnotationState::defaultDependencies(),
            .screens = [this] { return screens; },
            .pointer = [] { return QPointF(3000, 500); },
            .isCompositing = [this] { return compositing; },
            .colorScheme = [] { return ColorScheme::light; },
            .makeRecordPanel = {},
        };
    }
    std::unique_ptr<RecordingToolbarWindow> makeWindow(const QRectF& anchor)
    {
        return std::make_unique<RecordingToolbarWindow>(dependencies(), anchor);
    }
    // The writes of the remembered bar origin so far.
    qsizetype originWrites() const
    {
        qsizetype writes = 0;
        for (const QList<QVariant>& change : originSaves)
            writes += change.first().toString() == RecordingSettingKeys::hoverBarFrameOrigin.name();
        return writes;
    }

    RunningRecorder recorder;
    UserDefaults defaults{QString()};
    ScreenTopology screens = SyntheticTopologies::sideBySide();
    bool compositing = false;
    QSignalSpy originSaves{&defaults, &UserDefaults::changed};
};

// The window's origin below the anchor, in whole points as the window is placed.
QPointF below(const RecordingToolbarWindow& window, const QRectF& anchor, const QRectF& screen)
{
    const QSizeF chrome = *window.cachedContentSize() - QSizeF(32, 32);
    const QPointF origin = Placement::frameOrigin(chrome, anchor, screen) - QPointF(16, 16);
    return {double(std::lround(origin.x())), double(std::lround(origin.y()))};
}

// The user's drag: a press on the window's background, the window manager's moves, the release.
// The bar dragged by its background, the button held, so that its top-left corner passes through
// `positions` in turn.
void drag(RecordingToolbarWindow& window, const QList<QPoint>& positions)
{
    const QPoint grabbed(2, 2);
    QTest::mousePress(&window, Qt::LeftButton, {}, grabbed);
    for (const QPoint& position : positions)
        QTest::mouseMove(&window, position + grabbed - window.pos());
    QCoreApplication::processEvents();
    QTest::mouseRelease(&window, Qt::LeftButton, {}, grabbed);
}

// Whether a save of the bar's place waits to run.
bool saveScheduled(const UserDefaults& defaults)
{
    const QList<QTimer*> timers = defaults.findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* timer) { return timer->isActive(); });
}

}  // namespace

TEST_F(RecordingToolbarWindowTest, OpensWithTheRecordPanelPlacedForTheAnchorAndMovesWithIt)
{
    defaults.set(RecordingSettingKeys::outputMode, u"gif");
    RecordingToolbarWindow::Dependencies d = dependencies();
    QWidget* made = nullptr;
    d.makeRecordPanel = [&](RecordingToolbarState& state, std::function<void()> onRecord, ColorScheme scheme) {
        EXPECT_EQ(state.outputMode(), RecordingOutputMode::gif);
        EXPECT_EQ(scheme, ColorScheme::light);
        auto* panel = new QPushButton(u"Record"_s);
        panel->setFixedSize(300, 120);
        QObject::connect(panel, &QPushButton::clicked, panel, onRecord);
        made = panel;
        return panel;
    };
    const QRectF big(2200, 200, 800, 600);
    RecordingToolbarWindow window(d, big);
    int records = 0;
    window.onRecord = [&] { ++records; };

    EXPECT_EQ(window.mode(), RecordingToolbarMode::preRecord);
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(window.content(), made);
    EXPECT_EQ(window.cachedContentSize(), QSizeF(332, 152));
    EXPECT_EQ(window.frame().size(), QSizeF(332, 152));
    // Centred in the rectangle on the second display.
    EXPECT_EQ(window.chromeFrame(), QRectF(2450, 440, 300, 120));
    QTest::mouseClick(made, Qt::LeftButton);
    EXPECT_EQ(records, 1);

    // Too small for the panel: below it.
    const QRectF small(2200, 500, 200, 100);
    window.updateAnchorRect(small);
    EXPECT_EQ(window.anchorRect(), small);
    EXPECT_EQ(window.chromeFrame().topLeft(), Placement::recordPanelOrigin({300, 120}, small, {1920, 0, 1920, 1080}));

    // Without callback the record button does nothing; after the window went, nothing either.
    window.onRecord = {};
    QTest::mouseClick(made, Qt::LeftButton);
    EXPECT_EQ(records, 1);
    EXPECT_EQ(originWrites(), 0);
}

TEST_F(RecordingToolbarWindowTest, HostsTheRecordPanelWithoutAShadowOfItsOwn)
{
    UnavailableAudioSourceMonitor sources;
    RecordingToolbarWindow::Dependencies d = dependencies();
    d.makeRecordPanel = RecordingToolbarWindow::recordPanelFactory(OvetRecordPanelDependencies(sources));
    compositing = true;
    RecordingToolbarWindow window(d, {2200, 200, 800, 600});
    auto* panel = qobject_cast<OvetRecordPanelView*>(window.content());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->shadowMargins().isNull());
    EXPECT_EQ(window.chromeFrame().width(), OvetRecordPanelView::panelWidth);
    int records = 0;
    window.onRecord = [&] { ++records; };
    QTest::mouseClick(panel->recordButton(), Qt::LeftButton);
    EXPECT_EQ(records, 1);
}

TEST_F(RecordingToolbarWindowTest, BarGoesBelowTheAnchorAndReportsItsAnnotateButton)
{
    const QRectF anchor(2200, 500, 800, 300);
    auto window = makeWindow(anchor);
    std::vector<double> offsets;
    window->onAnnotateButtonOffsetChanged = [&](double x) { offsets.push_back(x); };
    int stops = 0;
    window->onStop = [&] { ++stops; };

    // Hidden while the countdown runs, then the bar.
    window->orderOut();
    window->showRecordingBar(*recorder.engine, true);
    EXPECT_EQ(window->mode(), RecordingToolbarMode::recording);
    auto* bar = qobject_cast<OvetRecordingBarView*>(window->content());
    ASSERT_TRUE(bar);
    EXPECT_EQ(window->cachedContentSize(), QSizeF(bar->size() + QSize(32, 32)));
    EXPECT_EQ(window->frame().topLeft(), below(*window, anchor, {1920, 0, 1920, 1080}));
    EXPECT_EQ(window->chromeFrame(), window->frame().adjusted(16, 16, -16, -16));
    EXPECT_TRUE(window->isVisible());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !offsets.empty(); }, 5000));
    EXPECT_EQ(offsets.back(), bar->annotateButtonCenterX());
    EXPECT_EQ(window->annotateButtonCenterXOffset(), offsets.back());
    QTest::mouseClick(bar->stopButton(), Qt::LeftButton);
    EXPECT_EQ(stops, 1);

    // The anchor moved: the default place again, never the remembered one.
    defaults.set(RecordingSettingKeys::hoverBarFrameOrigin, u"{100, 100}");
    const QRectF moved(2400, 600, 400, 300);
    window->updateAnchorRect(moved);
    EXPECT_EQ(window->frame().topLeft(), below(*window, moved, {1920, 0, 1920, 1080}));
}

TEST_F(RecordingToolbarWindowTest, BarReturnsToItsRememberedOriginKeptOnScreen)
{
    const QRectF anchor(2200, 500, 800, 300);
    const struct {
        const char* name;
        QString stored;
        std::optional<QPointF> origin;  // none: below the anchor
    } cases[] = {
        {"remembered on the first display", u"{300, 200}"_s, QPointF(300, 200)},
        {"partly past the second display's right edge", u"{3800, 200}"_s, std::nullopt},
        {"nothing stored", u""_s, std::nullopt},
        {"unreadable text is none, not (0, 0)", u"{zero, zero}"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        defaults.set(RecordingSettingKeys::hoverBarFrameOrigin, c.stored);
        auto window = makeWindow(anchor);
        window->orderOut();
        window->showRecordingBar(*recorder.engine, true);
        const QSizeF size = *window->cachedContentSize();
        QPointF expected = c.origin.value_or(below(*window, anchor, {1920, 0, 1920, 1080}));
        if (c.stored == u"{3800, 200}"_s)
            expected = QPointF(3840 - size.width(), 200);
        EXPECT_EQ(window->frame().topLeft(), expected) << c.name;
    }
}

TEST_F(RecordingToolbarWindowTest, MovesOfTheBarAreSavedOnceAfterTheLastAndOutliveTheWindow)
{
    const QRectF anchor(2200, 500, 800, 300);
    auto window = makeWindow(anchor);
    // The record panel moved: nothing is remembered.
    window->move(window->pos() + QPoint(40, 0));
    QCoreApplication::processEvents();

    window->orderOut();
    window->showRecordingBar(*recorder.engine, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(originWrites(), 0);  // its own placement is no move of the user's

    // Moved by the window manager alone: nothing is remembered.
    const QPoint start = window->pos();
    window->move(start + QPoint(-30, 10));
    QCoreApplication::processEvents();
    EXPECT_FALSE(saveScheduled(defaults));

    // A drag of three moves: one write, of the last place, a fifth of a second after it.
    QSignalSpy moved(window.get(), &RecordingToolbarWindow::frameMoved);
    drag(*window, {start + QPoint(50, -20), start + QPoint(100, -40), start + QPoint(150, -60)});
    const QPointF last = window->frame().topLeft();
    EXPECT_GE(moved.size(), 3);
    EXPECT_EQ(originWrites(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return originWrites() > 0; }, 5000));
    EXPECT_EQ(originWrites(), 1);
    EXPECT_EQ(defaults.get(RecordingSettingKeys::hoverBarFrameOrigin), Placement::originText(last));

    // A save scheduled when the window closes still happens.
    drag(*window, {start + QPoint(400, 0)});
    const QPointF closing = window->frame().topLeft();
    window.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return originWrites() == 2; }, 5000));
    EXPECT_EQ(defaults.get(RecordingSettingKeys::hoverBarFrameOrigin), Placement::originText(closing));
}

TEST_F(RecordingToolbarWindowTest, HoverBarSettingHidesTheBarAndStopsTheMeterAtOnce)
{
    defaults.set(RecordingSettingKeys::captureMicrophone, true);
    const QRectF anchor(2200, 500, 800, 300);
    auto window = makeWindow(anchor);

    // Before the recording the setting changes nothing.
    defaults.set(RecordingSettingKeys::hoverBarVisible, false);
    EXPECT_TRUE(window->isVisible());
    defaults.set(RecordingSettingKeys::hoverBarVisible, true);

    window->orderOut();
    window->showRecordingBar(*recorder.engine, true);
    RecordingAudioLevelMeter& meter = recorder.parts->meter;
    recorder.loudSound();
    ASSERT_TRUE(QTest::qWaitFor([&] { return meter.level() > 0; }, 5000));

    // Dragged away, then hidden: the meter is silent and hears nothing more.
    drag(*window, {window->pos() + QPoint(-300, -100)});
    const QPointF dragged = window->frame().topLeft();
    ASSERT_TRUE(QTest::qWaitFor([&] { return originWrites() == 1; }, 5000));
    defaults.set(RecordingSettingKeys::hoverBarVisible, false);
    EXPECT_FALSE(window->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(meter.level(), 0.0f, 5000);
    recorder.loudSound();
    QCoreApplication::processEvents();
    EXPECT_EQ(meter.level(), 0.0f);

    // Shown again: where it was dragged, not by the rectangle.
    defaults.set(RecordingSettingKeys::hoverBarVisible, true);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->frame().topLeft(), dragged);
    recorder.loudSound();
    QTRY_VERIFY_WITH_TIMEOUT(meter.level() > 0, 5000);

    // Shown hidden from the start, the bar never appears.
    auto hidden = makeWindow(anchor);
    hidden->showRecordingBar(*recorder.engine, false);
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(RecordingToolbarWindowTest, WithoutACompositorTheWindowIsCutToItsRoundedChrome)
{
    auto window = makeWindow({2200, 500, 800, 300});
    window->orderOut();
    window->showRecordingBar(*recorder.engine, true);
    EXPECT_FALSE(window->isTranslucent());
    const QRegion mask = window->mask();
    const QRect chrome = QRect(QPoint(0, 0), window->size()).adjusted(16, 16, -16, -16);
    EXPECT_TRUE(mask.contains(chrome.center()));
    EXPECT_FALSE(mask.contains(QPoint(4, 4)));                           // the margin
    EXPECT_FALSE(mask.contains(chrome.topLeft()));                       // the rounded corner
    EXPECT_TRUE(mask.contains(chrome.topLeft() + QPoint(8, 1)));         // its straight edge
    EXPECT_FALSE(mask.contains(chrome.bottomRight() + QPoint(1, 1)));

    // With one, the window keeps its margin for the shadow and is not cut.
    compositing = true;
    auto translucent = makeWindow({2200, 500, 800, 300});
    EXPECT_TRUE(translucent->isTranslucent());
    EXPECT_TRUE(translucent->mask().isEmpty());
}
