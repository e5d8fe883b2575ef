// The quick-access card stack on a real X server, built as the program builds it (the real
// thumbnail generator, panel controller, stack view and card factory over a scratch home):
//  - addDadevoviza of a 1920x1080 PNG to the new card's first frame on screen: the card has
//    painted, the panel's backing store has been flushed and the X server has answered a round
//    trip after it (so it has the pixels). thumbnail_ms is the part until the thumbnail was made.
//    The panel then slides in from beyond the screen edge; that motion is not counted.
//  - one repaint of the stack holding five cards, idle and with the top card hovered (its blurred
//    thumbnail and the action overlay): on screen (QWidget::repaint, flushed, then a round trip)
//    and painted only (QWidget::render into an image).
// Without $DISPLAY the program starts an X server of its own (Xvfb 1920x1080, with openbox when
// installed) and runs itself there.
#include "BenchFixture.h"
#include "PrivateDisplayBench.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessCardFactory.h"
#include "Features/QuickAccess/QuickAccessCardView.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Features/QuickAccess/QuickAccessPanelController.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowBase.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManager.h"
#include "Features/QuickAccess/QuickAccessStackView.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Features/QuickAccess/ThumbnailGenerator.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/Clock.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Clipboard/ClipboardTempFiles.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/Preferences/PreferencesProviding.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

struct NoAfterCaptureActions final : PreferencesProviding {
    bool isActionEnabled(AfterCaptureAction, CaptureType) const override { return false; }
};

struct NoReveal final : FileManagerReveal {
    void reveal(const QString&, Completion done) override
    {
        if (done)
            done(false);
    }
};

// Notes the first paint of a card widget after arm(), and when the flush that follows it has
// reached the X server.
class FirstCardFrame : public QObject {
public:
    explicit FirstCardFrame(const QElapsedTimer& clock) : m_clock(clock) { qApp->installEventFilter(this); }
    ~FirstCardFrame() override { qApp->removeEventFilter(this); }

    void arm()
    {
        m_armed = true;
        m_onScreen = false;
    }
    bool isOnScreen() const { return m_onScreen; }
    qint64 paintedAt() const { return m_paintedAt; }
    qint64 onScreenAt() const { return m_onScreenAt; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_armed && event->type() == QEvent::Paint && qobject_cast<QuickAccessCardView*>(watched)) {
            m_armed = false;
            m_paintedAt = m_clock.nsecsElapsed();
            // The repaint manager flushes the backing store before it returns to the event loop.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    xRoundTrip();
                    m_onScreenAt = m_clock.nsecsElapsed();
                    m_onScreen = true;
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& m_clock;
    bool m_armed = false, m_onScreen = false;
    qint64 m_paintedAt = 0, m_onScreenAt = 0;
};

// A scratch home with everything behind a quick-access manager, wired as the program wires it.
class Rig {
public:
    Rig()
    {
        m_clock.start();
        m_defaults.set(QuickAccessSettingKeys::enabled.name(), true);
        // The cards stay until the bench takes them away.
        m_defaults.set(QuickAccessSettingKeys::autoDismissEnabled.name(), false);

        const ThumbnailMaking real = m_generator.maker();
        QuickAccessManagerDependencies d;
        d.defaults = &m_defaults;
        d.logger = &m_logger;
        d.panel = &m_panel;
        d.makeThumbnail = [this, real](const QString& path, double maxSize, QObject* context,
                                       std::function<void(ThumbnailResult)> done) {
            real(path, maxSize, context, [this, done = std::move(done)](ThumbnailResult result) {
                m_thumbnailAt = m_clock.nsecsElapsed();
                done(std::move(result));
            });
        };
        d.drawingScale = [] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            return screen ? screen->devicePixelRatio() : 1.0;
        };
        d.isCardActionEnabled = [this](QuickAccessActionKind action) { return m_actions.isEnabled(action); };
        QuickAccessCardOperations::Dependencies cards{
            .logger = m_logger,
            .tempCaptures = m_temp,
            .fileAccess = m_fileAccess,
            .clipboard = m_clipboard,
            .pinWindows = m_pins,
            .reveal = m_reveal,
        };
        m_manager = std::make_unique<QuickAccessManager>(std::move(d), std::move(cards));
    }

    ~Rig()
    {
        dismissAll();
        m_manager.reset();
    }

    const QElapsedTimer& clock() const { return m_clock; }
    QuickAccessManager& manager() { return *m_manager; }
    QuickAccessPanelController& panel() { return m_panel; }
    QuickAccessStackView* stack() const
    {
        return m_panel.panel() ? qobject_cast<QuickAccessStackView*>(m_panel.panel()->content()) : nullptr;
    }
    qint64 thumbnailAt() const { return m_thumbnailAt; }
    bool isCompositing() const { return m_compositor->isCompositing(); }

    // A fresh copy of the fixture, as a capture just written; empty when it cannot be made.
    QString newCapture()
    {
        const QString path = m_home.filePath(u"tmp/capture-%1.png"_s.arg(++m_captures));
        return QFile::copy(benchFixturePath(), path) ? path : QString();
    }

    // Every card gone and the panel closed.
    bool dismissAll()
    {
        m_manager->dismissAll();
        const bool hidden = waitFor([&] { return !m_panel.isVisible(); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QString& name : QDir(m_home.filePath(u"tmp"_s)).entryList({u"capture-*.png"_s}, QDir::Files))
            QFile::remove(m_home.filePath(u"tmp/"_s + name));
        return hidden;
    }

    // Five cards standing in the shown panel, the column settled; empty on success.
    QString fiveCards()
    {
        if (m_manager->itemCount() == 5 && stack() && stack()->cardIds().size() == 5)
            return {};
        dismissAll();
        for (int i = 1; i <= 5; ++i) {
            const QString path = newCapture();
            if (path.isEmpty())
                return u"the fixture could not be copied"_s;
            m_manager->addDadevoviza(path, {});
            if (!waitFor([&] { return m_manager->itemCount() == i; }))
                return u"card %1 did not arrive"_s.arg(i);
        }
        if (!waitFor([&] { return m_panel.isVisible() && !m_panel.isAnimating() && stack() && stack()->cardIds().size() == 5; }))
            return u"the panel did not settle with five cards"_s;
        settle(800);  // the cards' own insert transitions
        return {};
    }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_env = [this] {
        QProcessEnvironment env;
        const QString home = m_home.path();
        env.insert(u"HOME"_s, home);
        env.insert(u"XDG_DATA_HOME"_s, home + u"/.local/share"_s);
        env.insert(u"XDG_STATE_HOME"_s, home + u"/.local/state"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
        env.insert(u"XDG_CACHE_HOME"_s, home + u"/.cache"_s);
        env.insert(u"TMPDIR"_s, home + u"/tmp"_s);
        for (const QString& key : env.keys())
            QDir().mkpath(env.value(key));
        return env;
    }();
    AppPaths m_paths{m_env};
    QElapsedTimer m_clock;
    qint64 m_thumbnailAt = 0;
    int m_captures = 0;

    UserDefaults m_defaults{m_paths.userDefaultsFile()};
    CrashSentinel m_sentinel{m_defaults};
    DiagnosticLogger m_logger{m_paths.logs(), m_defaults, Clock::system(), m_sentinel};
    SandboxFileAccessManager m_fileAccess{m_defaults, m_paths, false, m_logger};
    NoAfterCaptureActions m_preferences;
    TempCaptureManager m_temp{m_preferences, m_fileAccess, m_defaults, m_paths, m_logger};
    ClipboardTempFiles m_clipboardFiles{m_home.filePath(u"Clipboard"_s), {}};
    ClipboardHelper m_clipboard{m_logger, m_defaults, m_fileAccess, m_clipboardFiles};
    QuickAccessPinWindowManager m_pins{{
        .fileAccess = m_fileAccess,
        .makeWindow = [](QuickAccessPinWindowState& state) { return std::make_unique<QuickAccessPinWindowBase>(state, false); },
        .activeScreen = [] { return QGuiApplication::primaryScreen(); },
        .setWindowOpen = {},
    }};
    NoReveal m_reveal;
    QuickAccessActionConfigurationStore m_actions{m_defaults};
    QuickAccessActionShortcutStore m_shortcuts{m_defaults};
    QuickAccessSwipeActionStore m_swipeActions{m_defaults};
    QuickAccessTrackpadSwipeModeStore m_swipeModes{m_defaults};
    ThumbnailGenerator m_generator{{
        .fileAccess = &m_fileAccess,
        .videoReader = &VideoFrameReader::ffmpeg(),
        .screenScale =
            [] {
                const QScreen* screen = QGuiApplication::primaryScreen();
                return screen ? screen->devicePixelRatio() : 1.0;
            },
        .sleep = {},
    }};
    std::unique_ptr<CompositorStatus> m_compositor = CompositorStatus::makeForApplication();
    QuickAccessPanelController m_panel{{
        .logger = m_logger,
        .environment =
            [this] {
                QuickAccessPanelEnvironment environment = QuickAccessPanelEnvironment::defaultEnvironment();
                environment.compositing = [this] { return m_compositor->isCompositing(); };
                return environment;
            }(),
        .makeContent = [this](QWidget* parent) -> QWidget* {
            if (!m_manager)
                return nullptr;
            auto cards = makeQuickAccessCardFactory({
                .actions = m_actions,
                .shortcuts = m_shortcuts,
                .swipeActions = m_swipeActions,
                .swipeModes = m_swipeModes,
                .logger = m_logger,
                .isTempFile = [this](const QString& path) { return m_temp.isTempFile(path); },
            });
            return new QuickAccessStackView(*m_manager, std::move(cards), {}, parent);
        },
    }};
    std::unique_ptr<QuickAccessManager> m_manager;
};

Rig* g_rig = nullptr;

// Points across the card on screen against the card's own rendering of them, once the panel has
// settled.
bool cardIsOnScreen(Rig& rig)
{
    if (!waitFor([&] { return rig.panel().isVisible() && !rig.panel().isAnimating(); }))
        return false;
    settle(500);
    QuickAccessStackView* stack = rig.stack();
    if (!stack || stack->cardIds().isEmpty())
        return false;
    QWidget* card = stack->card(stack->cardIds().first());
    if (!card)
        return false;
    const QImage expected = card->grab().toImage();
    const QPoint origin = card->mapToGlobal(QPoint(0, 0));
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(0, origin.x(), origin.y(), card->width(), card->height()).toImage();
    if (shown.size() != card->size())
        return false;
    const double dpr = expected.devicePixelRatio();
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
    };
    for (const double fx : {0.25, 0.5, 0.75})
        for (const double fy : {0.25, 0.5, 0.75}) {
            const QPoint at(int(card->width() * fx), int(card->height() * fy));
            if (!near(expected.pixelColor((QPointF(at) * dpr).toPoint()), shown.pixelColor(at)))
                return false;
        }
    return true;
}

void BM_CaptureCompletedToFirstCardFrame(benchmark::State& state)
{
    Rig& rig = *g_rig;
    if (!rig.dismissAll()) {
        state.SkipWithError("the panel did not close");
        return;
    }
    FirstCardFrame frame(rig.clock());
    // One card outside the measurement: the first window, fonts and styles come up here.
    bool checked = false;
    const auto addOne = [&](double* seconds, double* thumbnailShare, double* paintShare) -> QString {
        const QString path = rig.newCapture();
        if (path.isEmpty())
            return u"the fixture could not be copied: "_s + benchFixturePath();
        frame.arm();
        const qint64 start = rig.clock().nsecsElapsed();
        rig.manager().addDadevoviza(path, {});
        if (!waitFor([&] { return frame.isOnScreen(); }, 10000))
            return u"no card frame reached the screen"_s;
        const double total = double(frame.onScreenAt() - start);
        if (seconds)
            *seconds = total / 1e9;
        if (thumbnailShare)
            *thumbnailShare = double(rig.thumbnailAt() - start) / 1e6;
        if (paintShare)
            *paintShare = double(frame.paintedAt() - start) / 1e6;
        if (!checked) {
            checked = true;
            if (!cardIsOnScreen(rig))
                return u"the card's pixels are not on screen"_s;
        }
        if (!rig.dismissAll())
            return u"the panel did not close"_s;
        settle(100);
        return {};
    };
    if (const QString failure = addOne(nullptr, nullptr, nullptr); !failure.isEmpty()) {
        state.SkipWithError(failure.toStdString().c_str());
        return;
    }
    double thumbnailMs = 0, paintedMs = 0, totalMs = 0;
    for (auto _ : state) {
        double seconds = 0, thumbnail = 0, painted = 0;
        if (const QString failure = addOne(&seconds, &thumbnail, &painted); !failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            return;
        }
        state.SetIterationTime(seconds);
        totalMs += seconds * 1e3;
        thumbnailMs += thumbnail;
        paintedMs += painted;
    }
    const double n = double(state.iterations());
    state.counters["thumbnail_ms"] = thumbnailMs / n;
    state.counters["thumbnail_share"] = thumbnailMs / totalMs;
    state.counters["painted_ms"] = paintedMs / n;
    state.counters["compositing"] = rig.isCompositing() ? 1 : 0;
}

enum class RepaintMode { onScreen, paintOnly };

// range(0): the top card hovered (1) or not (0); range(1): a RepaintMode.
void BM_FiveCardStackRepaint(benchmark::State& state)
{
    Rig& rig = *g_rig;
    const bool hovered = state.range(0) != 0;
    const auto mode = static_cast<RepaintMode>(state.range(1));
    if (const QString failure = rig.fiveCards(); !failure.isEmpty()) {
        state.SkipWithError(failure.toStdString().c_str());
        return;
    }
    QuickAccessStackView* stack = rig.stack();
    auto* top = qobject_cast<QuickAccessCardView*>(stack->card(stack->cardIds().first()));
    if (!top) {
        state.SkipWithError("the top card is no QuickAccessCardView");
        return;
    }
    top->setHovering(hovered);
    settle(400);
    if (hovered && !top->isOverlayShown()) {
        state.SkipWithError("the hovered card shows no overlay");
        return;
    }
    const double dpr = stack->devicePixelRatioF();
    QImage image((QSizeF(stack->size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    for (auto _ : state) {
        if (mode == RepaintMode::onScreen) {
            stack->repaint();
            xRoundTrip();
        } else {
            image.fill(Qt::transparent);
            stack->render(&image);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    top->setHovering(false);
    state.counters["cards"] = double(stack->cardIds().size());
    state.counters["compositing"] = rig.isCompositing() ? 1 : 0;
    state.counters["width"] = stack->width();
    state.counters["height"] = stack->height();
}

}  // namespace

BENCHMARK(BM_CaptureCompletedToFirstCardFrame)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveCardStackRepaint)
    ->ArgNames({"hovered", "paintOnly"})
    ->Args({0, int(RepaintMode::onScreen)})
    ->Args({1, int(RepaintMode::onScreen)})
    ->Args({0, int(RepaintMode::paintOnly)})
    ->Args({1, int(RepaintMode::paintOnly)})
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return runOnPrivateDisplay(argc, argv, "QuickAccessBench");
    if (!privateDisplayReachable("QuickAccessBench"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    if (benchFixturePath().isEmpty()) {
        std::puts("QuickAccessBench needs shared/fixtures/desktop-1080p.png above its folder; skipped.");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    {
        Rig rig;
        g_rig = &rig;
        benchmark::RunSpecifiedBenchmarks();
        g_rig = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
