#include "Features/History/HistoryFloatingManager.h"

#include "Features/History/HistoryFloatingPanel.h"
#include "Features/History/HistoryPanelTestParts.h"
#include "Platform/GlobalInputMonitor.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryType.h"
#include "support/FakeGlobalInputMonitor.h"
#include "support/TestLogger.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using State = HistoryFloatingPanelController::State;

namespace {

// Escape from other programs when the test says so.
class FakeGlobalInput final : public FakeGlobalInputMonitor {
public:
    void pressEscape() { key({.keysym = 0xff1b, .modifiers = {}, .text = {}}, ++m_time); }

private:
    uint32_t m_time = 0;
};


struct PresentationRig {
    TestLogger log;
    UserDefaults defaults{QString()};
    FeatureAvailability availability{log, [](const QString&) {}};
    std::shared_ptr<FakeHistoryPanelAnimator> animator = std::make_shared<FakeHistoryPanelAnimator>();
    std::shared_ptr<FakeGlobalInput> global = std::make_shared<FakeGlobalInput>();
    bool programHasFocus = false;
    QWidget* content = nullptr;
    HistoryFloatingManager manager{defaults, availability, log.logger(),
                                   HistoryFloatingPresentation{
                                       .makeContent = [this](HistoryFloatingManager&, QWidget* parent) { return content = new QWidget(parent); },
                                       .environment = fixedHistoryPanelEnvironment(),
                                       .animator = animator,
                                       .globalInput = global,
                                       .programHasFocus = [this] { return programHasFocus; },
                                   }};

    State state() { return manager.panelController().state(); }
    HistoryFloatingPanel* panel() { return manager.panelController().panel(); }
    bool finish() { return animator->finishRunning(panel()); }
    // Shown and its show animation over.
    void showShown()
    {
        manager.toggle();
        ASSERT_TRUE(finish());
        ASSERT_EQ(state(), State::visible);
    }
    void settleHide()
    {
        if (state() == State::hiding)
            finish();
    }
    bool sendEscape(QWidget* target)
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        return QApplication::sendEvent(target, &event);
    }
    // The panel active, then another window of the program: the panel loses the activation.
    QWidget other;
    void resignKey()
    {
        panel()->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == panel(); }, 5000));
        other.setGeometry(0, 0, 100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }, 5000));
    }
    qsizetype count(const QString& message) { return log.lines().filter(message).size(); }
};

}  // namespace

// A toggle hides a presenting panel, shows a hidden one, and shows again during the hide animation.
TEST(HistoryFloatingPresentation, ToggleShowsAndHides)
{
    PresentationRig r;
    r.manager.toggle();
    EXPECT_EQ(r.state(), State::showing);
    EXPECT_EQ(r.manager.presentationMode(), HistoryFloatingPresentationMode::compact);
    ASSERT_NE(r.content, nullptr);
    EXPECT_EQ(r.content->window(), r.panel());
    const QStringList toggled = r.log.lines().filter(u"Floating history toggled"_s);
    ASSERT_EQ(toggled.size(), 1);
    EXPECT_TRUE(toggled[0].contains(u"isPresenting=false"_s) && toggled[0].contains(u"enabled=true"_s)) << toggled[0].toStdString();
    EXPECT_EQ(r.count(u"Floating history presented"_s), 1);
    EXPECT_TRUE(r.log.lines().filter(u"Floating history presented"_s)[0].contains(u"mode=compact"_s));
    ASSERT_TRUE(r.finish());

    r.manager.toggle();
    EXPECT_EQ(r.state(), State::hiding);
    EXPECT_EQ(r.count(u"Floating history hidden"_s), 1);
    r.manager.toggle();
    ASSERT_TRUE(r.finish());
    EXPECT_EQ(r.state(), State::showing) << "a new panel after the hide";
    // The one content view moved into the new panel.
    EXPECT_EQ(r.content->window(), r.panel());
}

// Each showing after a finished hide gets a new root view, so what was picked and selected before
// starts again; the view of the panel that closed goes.
TEST(HistoryFloatingPresentation, EachShowingStartsWithANewRootView)
{
    PresentationRig r;
    r.showShown();
    QPointer<QWidget> first = r.content;
    r.manager.toggle();
    ASSERT_TRUE(r.finish());
    ASSERT_EQ(r.state(), State::hidden);

    r.manager.toggle();
    ASSERT_TRUE(r.finish());
    ASSERT_EQ(r.state(), State::visible);
    ASSERT_NE(r.content, nullptr);
    EXPECT_NE(r.content, first.data());
    EXPECT_EQ(r.content->window(), r.panel());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    // A change of presentation while shown keeps the view.
    QPointer<QWidget> shown = r.content;
    r.manager.showExpanded(std::nullopt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(r.content, shown.data());
    EXPECT_FALSE(shown.isNull());
}

// With the strip switched off the history opens as the browser; the mode key does nothing and a
// collapse hides; switching off while shown hides.
TEST(HistoryFloatingPresentation, DisabledStripOpensTheBrowser)
{
    PresentationRig r;
    r.manager.setDefaultFilter(CaptureHistoryType::video);
    r.manager.setEnabled(false);
    r.manager.toggle();
    EXPECT_EQ(r.manager.presentationMode(), HistoryFloatingPresentationMode::expanded);
    EXPECT_EQ(r.manager.expandedFilter(), CaptureHistoryType::video);
    ASSERT_TRUE(r.finish());
    r.manager.togglePresentationMode();
    EXPECT_EQ(r.manager.presentationMode(), HistoryFloatingPresentationMode::expanded);
    r.manager.showCompact();
    EXPECT_EQ(r.count(u"Floating history compact show skipped; disabled"_s), 1);
    r.manager.collapse();
    EXPECT_EQ(r.count(u"Floating history collapse routed to hide; disabled"_s), 1);
    EXPECT_EQ(r.state(), State::hiding);

    r.settleHide();
    r.manager.setEnabled(true);
    r.manager.toggle();
    ASSERT_TRUE(r.finish());
    r.manager.togglePresentationMode();
    EXPECT_EQ(r.manager.presentationMode(), HistoryFloatingPresentationMode::expanded);
    EXPECT_EQ(r.state(), State::visible) << "the same window, laid out again";
    r.manager.setEnabled(false);
    EXPECT_EQ(r.state(), State::hiding);
}

// Escape in the panel hides it and is taken; Escape in another window of the program hides it
// too but still reaches that window. A pinned panel hides on the program's own Escape.
TEST(HistoryFloatingPresentation, LocalEscape)
{
    PresentationRig r;
    r.showShown();
    r.manager.togglePin();
    KeyCounter editor;
    r.sendEscape(&editor);
    EXPECT_EQ(editor.presses, 1);
    EXPECT_EQ(r.state(), State::hiding);
    EXPECT_FALSE(r.manager.isPinned());

    r.settleHide();
    r.showShown();
    auto* inside = new KeyCounter;
    inside->setParent(r.content);
    r.sendEscape(inside);
    EXPECT_EQ(inside->presses, 0);
    EXPECT_EQ(r.state(), State::hiding);

    // Hidden: no filter, the key is the window's.
    r.settleHide();
    r.sendEscape(&editor);
    EXPECT_EQ(editor.presses, 2);
}

// Other programs' Escape hides the panel unless pinned; the monitor runs only while shown, from
// the turn after the panel is put up.
TEST(HistoryFloatingPresentation, GlobalEscape)
{
    PresentationRig r;
    EXPECT_FALSE(r.global->isRunning());
    // Hidden again before that turn: no monitor is started at all.
    r.manager.toggle();
    r.manager.hide();
    QTest::qWait(20);
    EXPECT_FALSE(r.global->isRunning());
    ASSERT_TRUE(r.finish());
    r.settleHide();
    r.showShown();
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.global->isRunning(); }, 5000));
    r.manager.togglePin();
    r.global->pressEscape();
    QTest::qWait(20);
    EXPECT_EQ(r.state(), State::visible);
    r.manager.togglePin();
    // While the program has the focus its own filter answers.
    r.programHasFocus = true;
    r.global->pressEscape();
    QTest::qWait(20);
    EXPECT_EQ(r.state(), State::visible);
    r.programHasFocus = false;
    r.global->pressEscape();
    EXPECT_EQ(r.state(), State::visible) << "decided on a later turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.state() == State::hiding; }, 5000));
    EXPECT_FALSE(r.global->isRunning());
}

// Focus loss hides the panel unless it is pinned; a pin lasts until the next hide.
TEST(HistoryFloatingPresentation, ResignKey)
{
    PresentationRig r;
    r.showShown();
    r.manager.togglePin();
    EXPECT_EQ(r.panel()->windowLevel(), 5);
    EXPECT_EQ(r.count(u"Floating history pinned"_s), 1);
    r.resignKey();
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.count(u"Floating history resign-key ignored while pinned"_s) == 1; }, 5000));
    EXPECT_EQ(r.state(), State::visible);
    r.manager.togglePin();
    EXPECT_EQ(r.panel()->windowLevel(), 3);
    r.resignKey();
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.state() == State::hiding; }, 5000));

    // Pinned, closed, opened again: unpinned at the floating level.
    r.settleHide();
    r.showShown();
    r.manager.togglePin();
    r.manager.hide();
    r.settleHide();
    r.showShown();
    EXPECT_FALSE(r.manager.isPinned());
    EXPECT_EQ(r.panel()->windowLevel(), 3);
}

// During a modal interaction neither focus loss nor Escape hides the panel; it ends a turn after
// the body and the panel is focused again.
TEST(HistoryFloatingPresentation, ModalInteractionKeepsThePanel)
{
    PresentationRig r;
    r.showShown();
    KeyCounter alert;
    const bool answer = r.manager.performModalInteraction([&] {
        r.resignKey();
        r.sendEscape(&alert);
        r.global->pressEscape();
        return r.manager.performModalInteraction([] { return true; });
    });
    EXPECT_TRUE(answer);
    EXPECT_EQ(alert.presses, 1) << "the alert's own Escape";
    EXPECT_TRUE(r.manager.isModalInteractionActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.count(u"Floating history modal interaction ended"_s) == 2; }, 5000));
    EXPECT_FALSE(r.manager.isModalInteractionActive());
    EXPECT_EQ(r.state(), State::visible);
    EXPECT_EQ(r.count(u"Floating history resign-key ignored during modal interaction"_s), 1);
    EXPECT_TRUE(r.log.lines().filter(u"Floating history modal interaction ended"_s).last().contains(u"depth=0"_s));
    EXPECT_GE(r.count(u"Floating history focused"_s), 1);
}

// A size change re-lays out a shown panel in the same window; a hidden one only stores it.
TEST(HistoryFloatingPresentation, ScaleAndPositionChanges)
{
    PresentationRig r;
    r.manager.setPanelScale(1.2);
    EXPECT_EQ(r.count(u"Floating history refreshed"_s), 0);
    r.showShown();
    HistoryFloatingPanel* panel = r.panel();
    r.manager.setPanelScale(0.9);
    EXPECT_EQ(r.count(u"Floating history refreshed"_s), 1);
    EXPECT_EQ(r.panel(), panel);
    r.manager.setPosition(HistoryPanelPosition::bottomCenter);
    EXPECT_EQ(r.manager.panelController().position(), HistoryPanelPosition::bottomCenter);
    r.manager.showExpanded();
    ASSERT_TRUE(r.finish());
    r.manager.setPosition(HistoryPanelPosition::center);
    EXPECT_EQ(r.manager.panelController().position(), HistoryPanelPosition::bottomCenter) << "the browser stays";
}

// A panel hidden just before the manager ends goes with it, not at a later turn: its views read the
// settings store, which may end right after the manager.
TEST(HistoryFloatingPresentation, APanelHiddenJustBeforeTheEndGoesWithTheManager)
{
    QPointer<HistoryFloatingPanel> hidden;
    {
        PresentationRig r;
        r.showShown();
        hidden = r.panel();
        r.manager.hide();
        r.settleHide();
        ASSERT_EQ(r.state(), State::hidden);
        // A change its views answer on a later turn.
        r.defaults.set(u"history.panelBackgroundStyle"_s, u"solid"_s);
    }
    EXPECT_TRUE(hidden.isNull());
    QCoreApplication::processEvents();
}
