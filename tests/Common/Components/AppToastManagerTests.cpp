#include "Common/Components/AppToastManager.h"

#include "Common/Components/AppToastLayout.h"
#include "Common/Components/AppToastView.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Two screens side by side; the secondary is taller and has a dock at its bottom.
const ScreenGeometry kPrimary{QRect(0, 0, 1920, 1080), QRect(0, 27, 1920, 1053), true};
const ScreenGeometry kSecondary{QRect(1920, 0, 1280, 1440), QRect(1920, 0, 1280, 1380), false};

struct Desktop {
    QList<ScreenGeometry> screens{kPrimary, kSecondary};
    QPoint pointer{100, 100};
    bool compositing = true;

    AppToastEnvironment environment()
    {
        return {[this] { return screens; }, [this] { return pointer; }, [this] { return compositing; }};
    }
};

// Short animations, so that the tests wait little.
constexpr AppToastTiming kFast{.fade = 40, .move = 30, .contentChange = 30};

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 2000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

const AppToastPresentation& shownPresentation(const AppToastManager& manager)
{
    return static_cast<const AppToastView*>(manager.panel())->presentation();
}

bool isFullyShown(const AppToastManager& manager)
{
    return manager.panel() && manager.panel()->isVisible() && manager.panel()->windowOpacity() == 1.0;
}

std::optional<AppToastHandle> showInfo(AppToastManager& manager, const QString& message, std::optional<double> duration = std::nullopt,
                                       AppToastPosition position = AppToastPosition::bottomCenter)
{
    return manager.show(message, AppToastStyle::info, position, duration, AppToastVariant::regular, AppToastIconMode::symbol);
}

}  // namespace

TEST(AppToastManager, BlankMessagesAndMissingScreensShowNothing)
{
    Desktop desktop;
    AppToastManager manager(desktop.environment(), kFast);
    EXPECT_EQ(showInfo(manager, u"  \n\t \r\n "_s), std::nullopt);
    EXPECT_EQ(manager.panel(), nullptr);

    const auto copied = showInfo(manager, u"  Copied to clipboard \n"_s);
    ASSERT_TRUE(copied);
    EXPECT_EQ(shownPresentation(manager).message, u"Copied to clipboard"_s);
    EXPECT_EQ(manager.activePresentationID(), copied->id);

    // A blank toast leaves the one on screen as it is.
    EXPECT_EQ(showInfo(manager, u" \n "_s), std::nullopt);
    EXPECT_TRUE(manager.panel()->isVisible());
    EXPECT_EQ(manager.activePresentationID(), copied->id);
    EXPECT_EQ(shownPresentation(manager).message, u"Copied to clipboard"_s);

    desktop.screens.clear();
    EXPECT_EQ(showInfo(manager, u"Saved"_s), std::nullopt);
    EXPECT_EQ(manager.activePresentationID(), copied->id);
}

TEST(AppToastManager, StandsOnTheScreenUnderThePointer)
{
    Desktop desktop;
    AppToastManager manager(desktop.environment(), kFast);
    const struct {
        const char* name;
        QPoint pointer;
        AppToastPosition position;
        ScreenGeometry screen;
    } cases[] = {
        {"bottom of the secondary, above its dock", {2500, 1300}, AppToastPosition::bottomCenter, kSecondary},
        {"top of the secondary", {2500, 1300}, AppToastPosition::topCenter, kSecondary},
        {"bottom of the primary", {10, 10}, AppToastPosition::bottomCenter, kPrimary},
        {"top of the primary, below its panel", {10, 10}, AppToastPosition::topCenter, kPrimary},
        {"pointer in the gap below the primary: the primary", {100, 1300}, AppToastPosition::bottomCenter, kPrimary},
    };
    for (const auto& c : cases) {
        desktop.pointer = c.pointer;
        ASSERT_TRUE(showInfo(manager, u"Recording saved"_s, 2.5, c.position)) << c.name;
        const QRect frame = manager.panelFrame();
        const QRect& v = c.screen.visibleFrame;
        EXPECT_LE(std::abs(frame.center().x() * 2 - (v.left() * 2 + v.width())), 2) << c.name;
        if (c.position == AppToastPosition::bottomCenter)
            EXPECT_EQ(frame.y() + frame.height(), v.y() + v.height() - 36) << c.name;
        else
            EXPECT_EQ(frame.y(), v.y() + 36) << c.name;
        ASSERT_TRUE(waitFor([&] { return manager.panel()->geometry() == frame; })) << c.name;
    }
}

TEST(AppToastManager, SizeFollowsTheTextWithinTheVariantsLimits)
{
    // One character: the variant's minimum size.
    EXPECT_EQ(measuredToastSize(u"."_s, 560, AppToastVariant::compact), QSizeF(64, 30));
    EXPECT_EQ(measuredToastSize(u"."_s, 560, AppToastVariant::regular), QSizeF(90, 40));

    QString longText;
    for (int i = 0; i < 120; ++i)
        longText += u"word%1 "_s.arg(i);
    const struct {
        int visibleWidth;
        AppToastVariant variant;
        qreal width;
    } cases[] = {
        {1920, AppToastVariant::regular, 560}, {1920, AppToastVariant::compact, 560},
        {400, AppToastVariant::regular, 368},  {400, AppToastVariant::compact, 368},
    };
    for (const auto& c : cases) {
        const QRectF frame = toastFrame(longText, AppToastPosition::bottomCenter, c.variant, QRect(0, 0, c.visibleWidth, 900));
        // Wrapped lines fill the width up to less than a word.
        EXPECT_LE(frame.width(), c.width) << c.visibleWidth;
        EXPECT_GT(frame.width(), c.width - 60) << c.visibleWidth;
        // The panel is as tall as all the wrapped lines, though the view shows only a few.
        const AppToastMetrics& m = toastMetrics(c.variant);
        const qreal lineHeight = QFontMetricsF(toastTextFont(c.variant)).height();
        EXPECT_GT(frame.height(), 2 * m.verticalPadding + 6 * lineHeight) << c.visibleWidth;
        EXPECT_EQ(frame.x(), (c.visibleWidth - frame.width()) / 2);
    }
}

TEST(AppToastManager, ANewerToastTakesOverThePanelAndOldHandlesDoNothing)
{
    Desktop desktop;
    AppToastManager manager(desktop.environment(), kFast);
    const auto first = showInfo(manager, u"Uploading..."_s);
    ASSERT_TRUE(first);
    QWidget* panel = manager.panel();
    ASSERT_TRUE(waitFor([&] { return isFullyShown(manager); }));

    const auto second = manager.show(u"Upload failed because the server did not answer in time"_s, AppToastStyle::error,
                                     AppToastPosition::topCenter, 2.5, AppToastVariant::compact, AppToastIconMode::symbol);
    ASSERT_TRUE(second);
    EXPECT_NE(second->id, first->id);
    EXPECT_EQ(manager.panel(), panel);
    const QRect secondFrame = manager.panelFrame();
    ASSERT_TRUE(waitFor([&] { return panel->geometry() == secondFrame; }));

    manager.dismiss(*first);
    manager.update(*first, u"Uploaded"_s, AppToastStyle::success, std::nullopt, 2.5, AppToastVariant::compact, AppToastIconMode::symbol);
    QTest::qWait(kFast.fade * 3);
    EXPECT_TRUE(isFullyShown(manager));
    EXPECT_EQ(manager.activePresentationID(), second->id);
    EXPECT_EQ(shownPresentation(manager).style, AppToastStyle::error);
    EXPECT_EQ(manager.pendingDismissMilliseconds(), 2500);
}

TEST(AppToastManager, DurationsAreAtLeastAFractionOfASecondAndReplacingCancelsThem)
{
    Desktop desktop;
    AppToastManager manager(desktop.environment(), kFast);
    const struct {
        std::optional<double> seconds;
        std::optional<int> milliseconds;
    } cases[] = {{0.3, 800}, {0.0, 800}, {-2, 800}, {0.8, 800}, {1.6, 1600}, {2.5, 2500}, {4.0, 4000}, {std::nullopt, std::nullopt},
                 {std::numeric_limits<double>::quiet_NaN(), 800}, {std::numeric_limits<double>::infinity(), std::nullopt}};
    for (const auto& c : cases) {
        showInfo(manager, u"Copied"_s, c.seconds);
        EXPECT_EQ(manager.pendingDismissMilliseconds(), c.milliseconds) << c.seconds.value_or(-999);
    }
    // The same toast without a duration taking over from one with a duration cancels the pending
    // dismissal; another toast waits for it (below).
    showInfo(manager, u"Copied"_s, 1.6);
    showInfo(manager, u"Copied"_s, std::nullopt);
    EXPECT_EQ(manager.pendingDismissMilliseconds(), std::nullopt);
}

// A toast still to be read keeps the panel: one that dismisses itself for its time, one with a
// close control until it is closed. A different toast shown meanwhile waits and then follows; a
// waiting toast's handle updates or drops it; work in progress gives way at once.
TEST(AppToastManager, AToastStillToBeReadIsFollowedNotReplaced)
{
    const struct {
        const char* name;
        std::optional<double> duration;
        bool closable;
        bool waits;
    } cases[] = {
        {"timed", 0.8, false, true},
        {"closable", std::nullopt, true, true},
        {"in progress", std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desktop desktop;
        AppToastManager manager(desktop.environment(), kFast);
        const auto first = manager.show(u"Saved in the runtime folder"_s, AppToastStyle::error, AppToastPosition::bottomCenter, c.duration,
                                        AppToastVariant::regular, AppToastIconMode::symbol, {.closable = c.closable});
        ASSERT_TRUE(first);
        ASSERT_TRUE(waitFor([&] { return isFullyShown(manager); }));
        const auto second = manager.show(u"The capture history is not being recorded"_s, AppToastStyle::warning,
                                         AppToastPosition::bottomCenter, 6.0, AppToastVariant::regular, AppToastIconMode::symbol);
        ASSERT_TRUE(second);
        if (!c.waits) {
            EXPECT_EQ(manager.activePresentationID(), second->id);
            EXPECT_EQ(manager.waitingCount(), 0);
            continue;
        }
        EXPECT_EQ(manager.activePresentationID(), first->id);
        EXPECT_EQ(shownPresentation(manager).message, u"Saved in the runtime folder"_s);
        EXPECT_EQ(manager.waitingCount(), 1);
        // The waiting toast's own handle changes what it will show.
        manager.update(*second, u"History paused"_s, AppToastStyle::warning, std::nullopt, 6.0, std::nullopt, AppToastIconMode::symbol);
        EXPECT_EQ(shownPresentation(manager).message, u"Saved in the runtime folder"_s);

        if (c.closable)
            static_cast<AppToastView*>(manager.panel())->closeButton()->click();
        ASSERT_TRUE(waitFor([&] { return manager.activePresentationID() == second->id; }));
        EXPECT_TRUE(manager.panel()->isVisible()) << "the next toast takes the panel without fading out";
        EXPECT_EQ(shownPresentation(manager).message, u"History paused"_s);
        EXPECT_EQ(manager.pendingDismissMilliseconds(), 6000);
        EXPECT_EQ(manager.waitingCount(), 0);
    }
}

TEST(AppToastManager, WaitingToastsAreKeptOnceEachTheNewestFewAndDroppedByTheirHandles)
{
    Desktop desktop;
    AppToastManager manager(desktop.environment(), kFast);
    const auto shown = showInfo(manager, u"Saved"_s, 2.5);
    ASSERT_TRUE(shown);
    // The same toast as the one on screen takes over at once, as a fresh presentation.
    const auto again = showInfo(manager, u"Saved"_s, 2.5);
    EXPECT_EQ(manager.activePresentationID(), again->id);
    EXPECT_EQ(manager.waitingCount(), 0);

    std::vector<AppToastHandle> waiting;
    for (int i = 0; i < AppToastManager::maximumWaiting + 2; ++i)
        waiting.push_back(*showInfo(manager, u"Copied %1"_s.arg(i), 1.6));
    showInfo(manager, u"Copied 4"_s, 1.6);  // already waiting: once, as the newer
    EXPECT_EQ(manager.waitingCount(), AppToastManager::maximumWaiting);
    manager.dismiss(waiting[2]);
    EXPECT_EQ(manager.waitingCount(), AppToastManager::maximumWaiting - 1);
    EXPECT_EQ(manager.activePresentationID(), again->id);

    // Dismissed, the toast on screen hands the panel to the oldest one still waiting.
    manager.dismiss(*again);
    EXPECT_TRUE(manager.panel()->isVisible());
    EXPECT_EQ(shownPresentation(manager).message, u"Copied 3"_s);
    manager.dismiss(AppToastHandle{manager.activePresentationID()});
    EXPECT_EQ(shownPresentation(manager).message, u"Copied 4"_s);
    manager.dismiss(AppToastHandle{manager.activePresentationID()});
    ASSERT_TRUE(waitFor([&] { return !manager.panel()->isVisible(); }));
    EXPECT_EQ(manager.waitingCount(), 0);
}

TEST(AppToastManager, ATimedToastDismissesItself)
{
    Desktop desktop;
    AppToastManager manager(desktop.environment(), kFast);
    const auto handle = showInfo(manager, u"Link copied"_s, 0.3);
    ASSERT_TRUE(handle);
    QTest::qWait(500);
    EXPECT_TRUE(manager.panel()->isVisible()) << "kept for at least 0.8 s";
    ASSERT_TRUE(waitFor([&] { return !manager.panel()->isVisible(); }, 1500));
    // Dismissal keeps the id: the panel is ordered out, nothing else is cleared.
    EXPECT_EQ(manager.activePresentationID(), handle->id);
}

TEST(AppToastManager, DismissFadesOutAndALateUpdateShowsTheToastAgain)
{
    Desktop desktop;
    AppToastManager manager(desktop.environment(), kFast);
    const auto handle = showInfo(manager, u"Extracting content..."_s);
    ASSERT_TRUE(waitFor([&] { return isFullyShown(manager); }));
    manager.dismiss(*handle);
    EXPECT_TRUE(manager.panel()->isVisible()) << "fading out first";
    ASSERT_TRUE(waitFor([&] { return !manager.panel()->isVisible(); }));
    EXPECT_EQ(manager.panel()->windowOpacity(), 0.0);

    manager.update(*handle, u"No text found"_s, AppToastStyle::warning, std::nullopt, 2.5, AppToastVariant::compact,
                   AppToastIconMode::symbol);
    ASSERT_TRUE(waitFor([&] { return isFullyShown(manager); }));
    EXPECT_EQ(manager.activePresentationID(), handle->id);
}

TEST(AppToastManager, AToastPresentedDuringTheFadeOutStaysOnScreen)
{
    Desktop desktop;
    const AppToastTiming slowFade{.fade = 150, .move = 30, .contentChange = 30};
    AppToastManager manager(desktop.environment(), slowFade);

    // A new toast during the old one's fade-out.
    const auto first = showInfo(manager, u"Copied"_s);
    ASSERT_TRUE(waitFor([&] { return isFullyShown(manager); }));
    manager.dismiss(*first);
    QTest::qWait(40);
    const auto second = showInfo(manager, u"Saved"_s);
    QTest::qWait(slowFade.fade * 3);
    EXPECT_TRUE(isFullyShown(manager));
    EXPECT_EQ(manager.activePresentationID(), second->id);

    // An update of the same handle during its own fade-out.
    manager.dismiss(*second);
    QTest::qWait(40);
    manager.update(*second, u"Saved again"_s, AppToastStyle::success, std::nullopt, std::nullopt, std::nullopt, AppToastIconMode::symbol);
    QTest::qWait(slowFade.fade * 3);
    EXPECT_TRUE(isFullyShown(manager));
    EXPECT_EQ(shownPresentation(manager).message, u"Saved again"_s);
}

TEST(AppToastManager, ASpinnerToastTurnsIntoItsResultInPlace)
{
    Desktop desktop;
    AppToastManager manager(desktop.environment(), kFast);
    const auto progress = manager.show(u"Scanning for sensitive data..."_s, AppToastStyle::info, AppToastPosition::topCenter, std::nullopt,
                                       AppToastVariant::compact, AppToastIconMode::spinner);
    ASSERT_TRUE(progress);
    EXPECT_EQ(manager.pendingDismissMilliseconds(), std::nullopt) << "a spinner stays until updated";
    const int top = manager.panelFrame().y();

    manager.update(*progress, u"Redacted 3 regions"_s, AppToastStyle::success, std::nullopt, 2.5, AppToastVariant::compact,
                   AppToastIconMode::symbol);
    EXPECT_EQ(manager.activePresentationID(), progress->id);
    EXPECT_EQ(manager.activePosition(), AppToastPosition::topCenter);
    EXPECT_EQ(manager.panelFrame().y(), top);
    EXPECT_EQ(manager.pendingDismissMilliseconds(), 2500);
    EXPECT_EQ(shownPresentation(manager),
              (AppToastPresentation{u"Redacted 3 regions"_s, AppToastStyle::success, AppToastVariant::compact, AppToastIconMode::symbol}));

    // Without a variant the toast keeps its own; a blank update changes nothing.
    manager.update(*progress, u"Done"_s, AppToastStyle::success, std::nullopt, 2.5, std::nullopt, AppToastIconMode::symbol);
    EXPECT_EQ(shownPresentation(manager).variant, AppToastVariant::compact);
    manager.update(*progress, u"  "_s, AppToastStyle::error, std::nullopt, 2.5, std::nullopt, AppToastIconMode::symbol);
    EXPECT_EQ(shownPresentation(manager).message, u"Done"_s);
}

TEST(AppToastManager, ThePanelIsAnInputTransparentWindowThatTakesNoFocus)
{
    Desktop desktop;
    desktop.compositing = false;
    AppToastManager manager(desktop.environment(), kFast);
    showInfo(manager, u"Copied"_s, 2.5);
    QWidget* panel = manager.panel();
    ASSERT_TRUE(waitFor([&] { return isFullyShown(manager); }));
    const Qt::WindowFlags flags = panel->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(flags.testFlag(Qt::X11BypassWindowManagerHint)) << "above the in-place panels too";
    EXPECT_TRUE(panel->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    // No compositor: an opaque window clipped to its rounded shape.
    EXPECT_FALSE(panel->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(panel->mask().isEmpty());
    EXPECT_FALSE(panel->mask().contains(QPoint(0, 0)));

    // Where a compositor runs: a translucent window, its corners painted transparent.
    Desktop composited;
    AppToastManager translucent(composited.environment(), kFast);
    showInfo(translucent, u"Copied"_s, 2.5);
    EXPECT_TRUE(translucent.panel()->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(translucent.panel()->mask().isEmpty());
}
