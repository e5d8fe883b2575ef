#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/InlineArea/InlineAreaToolbar.h"
#include "Features/Annotate/InlineArea/InlineAreaTooltip.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanel.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Shared/Localization/Texts/AnnotateOvet.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class InlineAreaAnnotateCoordinatorTest : public ::testing::Test, public InlineSessionFixture {
protected:
    // Before the coordinator: its end cancels a running session, which answers here.
    std::vector<CaptureResult> answers;
    InlineAreaAnnotateCoordinator coordinator{[this] { return environment(); }};

    // Three screens; the third has no frozen image.
    InlineAreaAnnotateRequest request(uint32_t primary)
    {
        const std::vector<InlineTestDisplay> frozen{{1, QRectF(0, 0, 320, 200)}, {2, QRectF(320, 0, 200, 260), 1.0, Qt::blue}};
        InlineAreaAnnotateRequest r;
        r.screens = {InlineAreaScreen{1, QRectF(0, 0, 320, 200), QRectF(0, 0, 320, 180), nullptr},
                     InlineAreaScreen{2, QRectF(320, 0, 200, 260), QRectF(320, 0, 200, 260), nullptr},
                     InlineAreaScreen{3, QRectF(-300, 0, 300, 200), QRectF(-300, 0, 300, 200), nullptr},
                     InlineAreaScreen{std::nullopt, QRectF(0, 200, 10, 10), QRectF(), nullptr}};
        r.primaryDisplayID = primary;
        auto session = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(snapshots(frozen)));
        r.backdrops = session->backdrops();
        r.frozenSession = session;
        return r;
    }

    void start(uint32_t primary)
    {
        coordinator.start(request(primary), [this](CaptureResult r) { answers.push_back(std::move(r)); });
    }

    // A session annotating with the watermark tool: the first panel and the bar's text field.
    void startWithTheWatermarkField(QPointer<InlineAreaAnnotatePanel>& panel, QLineEdit*& field)
    {
        start(1);
        panel = coordinator.activeWindows().front();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        coordinator.activeSession()->beginAnnotating(QRectF(20, 20, 200, 120));
        coordinator.activeSession()->state().setSelectedTool(AnnotationToolType::watermark);
        QCoreApplication::processEvents();
        field = nullptr;
        for (QLineEdit* edit : panel->findChildren<QLineEdit*>())
            if (edit->isVisible())
                field = edit;
        ASSERT_NE(field, nullptr) << "the watermark layout shows its text field";
    }
};

}  // namespace

TEST_F(InlineAreaAnnotateCoordinatorTest, OnePanelPerFrozenScreenOverTheirUnionOnly)
{
    start(2);
    const QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
    ASSERT_EQ(panels.size(), 2);
    EXPECT_EQ(panels[0]->displayID(), 1u);
    EXPECT_EQ(panels[1]->displayID(), 2u);
    const auto session = coordinator.activeSession();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->desktopFrame(), QRectF(0, 0, 520, 260));
    EXPECT_EQ(session->display(1)->localFrame, QRectF(0, 60, 320, 200));
    EXPECT_EQ(session->display(2)->localFrame, QRectF(320, 0, 200, 260));
    EXPECT_EQ(session->display(1)->controlInsets.top, 20) << "the panel strip above the visible frame";
    EXPECT_EQ(session->windows().size(), 2);
    EXPECT_TRUE(answers.empty());
}

// An output panel opened from the session, holding the keyboard when the session ends, keeps it:
// the program that had the focus before is not activated over it.
TEST_F(InlineAreaAnnotateCoordinatorTest, AnOutputPanelWithTheKeyboardKeepsItWhenTheSessionEnds)
{
    CaptureOutputPanelPresenter presenter{CaptureOutputPanelPresenter::Dependencies{}};
    start(1);
    presenter.present(new QWidget, QSizeF(360, 260), QRectF(10, 10, 100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowActive(presenter.panel()));
    coordinator.activeWindows().front()->close();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(platform->activated.empty());
    EXPECT_TRUE(presenter.panel() && presenter.panel()->isVisible());
    presenter.dismiss();
}

// A panel closed just before its coordinator ends, its recycling still queued, is deleted with it.
TEST_F(InlineAreaAnnotateCoordinatorTest, ItsEndDeletesAPanelClosedJustBefore)
{
    QList<QPointer<InlineAreaAnnotatePanel>> panels;
    {
        InlineAreaAnnotateCoordinator own{[this] { return environment(); }};
        own.start(request(1), [](CaptureResult) {});
        for (InlineAreaAnnotatePanel* panel : own.activeWindows())
            panels.append(panel);
        ASSERT_EQ(panels.size(), 2);
        panels.front()->close();
    }
    for (const QPointer<InlineAreaAnnotatePanel>& panel : panels)
        EXPECT_FALSE(panel) << "no panel outlives its coordinator";
}

TEST_F(InlineAreaAnnotateCoordinatorTest, WithoutAFrozenScreenTheCallerHearsNoDisplayFound)
{
    InlineAreaAnnotateRequest r = request(1);
    r.backdrops.clear();
    coordinator.start(r, [this](CaptureResult result) { answers.push_back(std::move(result)); });
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().error()->kind(), CaptureError::Kind::noDisplayFound);
    EXPECT_FALSE(coordinator.isActive());
    EXPECT_TRUE(platform->activated.empty()) << "nothing was taken, so nothing is given back";
}

TEST_F(InlineAreaAnnotateCoordinatorTest, ClosingAPanelCancelsOnceAndGivesTheFocusBack)
{
    start(1);
    QList<InlineAreaAnnotatePanel*> panels = coordinator.activeWindows();
    ASSERT_EQ(panels.size(), 2);
    panels[0]->close();
    panels[0]->close();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().error()->kind(), CaptureError::Kind::cancelled);
    EXPECT_EQ(platform->activated, std::vector<uint32_t>{42});
    EXPECT_FALSE(platform->cursorHidden());
    QCoreApplication::processEvents();
    EXPECT_EQ(coordinator.activeWindows().size(), 1) << "the other panel is still open";
}

TEST_F(InlineAreaAnnotateCoordinatorTest, ANewStartCancelsTheRunningSessionFirst)
{
    start(1);
    start(3);  // not frozen: the first frozen screen's panel takes the keyboard
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers.front().error()->kind(), CaptureError::Kind::cancelled);
    EXPECT_EQ(coordinator.activeWindows().size(), 2);
    coordinator.activeSession()->cancel();
    ASSERT_EQ(answers.size(), 2u);
    QCoreApplication::processEvents();
    EXPECT_FALSE(coordinator.isActive()) << "the session's own cancel closes its panels";
}

TEST_F(InlineAreaAnnotateCoordinatorTest, WhileAnOutputIsPendingPressesAndKeysAreDropped)
{
    EXPECT_TRUE(InlineAreaAnnotatePanel::isBlockedWhileOutputPending(QEvent::MouseButtonPress));
    EXPECT_TRUE(InlineAreaAnnotatePanel::isBlockedWhileOutputPending(QEvent::KeyPress));
    EXPECT_TRUE(InlineAreaAnnotatePanel::isBlockedWhileOutputPending(QEvent::Wheel));
    EXPECT_FALSE(InlineAreaAnnotatePanel::isBlockedWhileOutputPending(QEvent::MouseMove));
    EXPECT_FALSE(InlineAreaAnnotatePanel::isBlockedWhileOutputPending(QEvent::Enter));
}

TEST_F(InlineAreaAnnotateCoordinatorTest, TheNextSessionTakesOverTheEndedSessionsPanelsOnlyOnceThatSessionIsGone)
{
    start(1);
    QList<QPointer<InlineAreaAnnotatePanel>> first;
    QList<WId> nativeWindows;
    for (InlineAreaAnnotatePanel* panel : coordinator.activeWindows()) {
        first.append(panel);
        nativeWindows.append(panel->winId());
    }
    coordinator.activeSession()->cancel();
    QCoreApplication::processEvents();
    ASSERT_FALSE(coordinator.isActive());

    start(1);
    QList<InlineAreaAnnotatePanel*> second = coordinator.activeWindows();
    ASSERT_EQ(second.size(), 2);
    EXPECT_EQ(second[0], first[0].data());
    EXPECT_EQ(second[1], first[1].data());
    EXPECT_EQ(second[0]->winId(), nativeWindows[0]) << "the panel keeps its native window between sessions";
    EXPECT_EQ(second[1]->winId(), nativeWindows[1]);
    const auto session = coordinator.activeSession();
    EXPECT_EQ(&second[0]->session(), session.get());
    EXPECT_EQ(second[0]->rootView()->parentWidget(), second[0]);
    EXPECT_EQ(session->windows().size(), 2);

    // A session something else still holds keeps its panels out of the next one.
    session->cancel();
    QCoreApplication::processEvents();
    start(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first[0].isNull() && first[1].isNull()) << "the held session's panels are deleted";
    ASSERT_EQ(coordinator.activeWindows().size(), 2);
    coordinator.activeSession()->cancel();
    ASSERT_EQ(answers.size(), 3u);
}

// Escape while the watermark text field has the keyboard only leaves the field, as it does for an
// annotation's text, also while another window is the active one (the panels keep the keys under
// the session's keyboard grab); the next Escape ends the session.
TEST_F(InlineAreaAnnotateCoordinatorTest, EscapeInTheWatermarkFieldLeavesTheFieldAndKeepsTheSession)
{
    for (const bool panelIsActive : {true, false}) {
        SCOPED_TRACE(panelIsActive ? "panel active" : "another window active");
        QPointer<InlineAreaAnnotatePanel> panel;
        QLineEdit* field = nullptr;
        ASSERT_NO_FATAL_FAILURE(startWithTheWatermarkField(panel, field));
        QWidget other;
        other.setGeometry(400, 300, 80, 60);
        if (panelIsActive) {
            panel->activateWindow();
        } else {
            other.show();
            other.activateWindow();
        }
        field->setFocus(Qt::MouseFocusReason);
        QWidget* active = panelIsActive ? static_cast<QWidget*>(panel.data()) : &other;
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == active; }, 5000));
        ASSERT_EQ(panel->focusWidget(), field);

        QTest::keyClick(field, Qt::Key_A);
        EXPECT_TRUE(field->text().endsWith(u'a')) << "the field takes its letters";
        QTest::keyClick(field, Qt::Key_Escape);
        EXPECT_TRUE(answers.empty()) << "the session goes on";
        EXPECT_TRUE(coordinator.isActive());
        EXPECT_NE(panel->focusWidget(), field);

        QTest::keyClick(panel->focusWidget() ? panel->focusWidget() : panel.data(), Qt::Key_Escape);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.back().error()->kind(), CaptureError::Kind::cancelled);
        answers.clear();
        QCoreApplication::processEvents();
    }
}

// A click on the watermark field of a panel that is not the key window makes the panel key, and
// the field has the keyboard.
TEST_F(InlineAreaAnnotateCoordinatorTest, AClickOnAFieldOfAPanelThatIsNotKeyMakesItKeyWithTheField)
{
    QPointer<InlineAreaAnnotatePanel> panel;
    QLineEdit* field = nullptr;
    ASSERT_NO_FATAL_FAILURE(startWithTheWatermarkField(panel, field));
    QWidget other;
    other.setGeometry(400, 300, 80, 60);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &other; }, 5000));

    QTest::mouseClick(panel->windowHandle(), Qt::LeftButton, {}, field->mapTo(panel.data(), field->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == panel; }, 5000));
    EXPECT_EQ(QApplication::focusWidget(), field);
    coordinator.activeSession()->cancel();
}

// Escape while a toolbar button shows its tooltip: the panel hides with the bubble among its
// children, and the bubble goes once the panel is hidden.
TEST_F(InlineAreaAnnotateCoordinatorTest, EscapeWhileAToolbarTooltipShowsEndsTheSessionAndTakesTheBubble)
{
    // The second round reuses the first one's panel.
    for (int round = 0; round < 2; ++round) {
        InlineAreaAnnotateRequest r;
        r.screens = {InlineAreaScreen{1, QRectF(0, 0, 1200, 800), QRectF(0, 0, 1200, 800), nullptr}};
        r.primaryDisplayID = 1;
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(
            FrozenAreaCaptureSession::fromSnapshots(snapshots({{1, QRectF(0, 0, 1200, 800)}})));
        r.backdrops = frozen->backdrops();
        r.frozenSession = frozen;
        coordinator.start(r, [this](CaptureResult result) { answers.push_back(std::move(result)); });
        ASSERT_EQ(coordinator.activeWindows().size(), 1);
        QPointer<InlineAreaAnnotatePanel> panel = coordinator.activeWindows().front();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        coordinator.activeSession()->beginAnnotating(QRectF(300, 200, 500, 300));
        QCoreApplication::processEvents();

        InlineAreaToolbarButton* qrCode = nullptr;
        for (InlineAreaToolbarButton* button : panel->findChildren<InlineAreaToolbarButton*>())
            if (button->tooltip() == L10n::AnnotateOvet::readQRCode() && button->isVisible())
                qrCode = button;
        ASSERT_NE(qrCode, nullptr) << round;
        QTest::mouseMove(panel->windowHandle(), QPoint(5, 5));
        QTest::mouseMove(panel->windowHandle(), qrCode->mapTo(panel.data(), qrCode->rect().center()));
        // The pointer rests on the button: its hover delay runs, and ends here rather than on the clock.
        auto* reveal = qrCode->findChild<QTimer*>(ovetTooltipRevealTimerName.toString());
        ASSERT_TRUE(reveal && reveal->isActive()) << round;
        reveal->stop();
        ASSERT_TRUE(QMetaObject::invokeMethod(reveal, "timeout"));
        ASSERT_NE(ovetTooltipBubble(qrCode), nullptr) << round;
        QPointer<InlineAreaTooltipBubble> bubble = ovetTooltipBubble(qrCode);
        ASSERT_EQ(bubble->parentWidget(), panel.data());

        QTest::keyClick(panel.data(), Qt::Key_Escape);
        ASSERT_EQ(answers.size(), size_t(round + 1));
        EXPECT_EQ(answers.back().error()->kind(), CaptureError::Kind::cancelled);
        EXPECT_FALSE(panel && panel->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(bubble.isNull()) << round;
        QCoreApplication::processEvents();
        EXPECT_FALSE(coordinator.isActive());
    }
}
