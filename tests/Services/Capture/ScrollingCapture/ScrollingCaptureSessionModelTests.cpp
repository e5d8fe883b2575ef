#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Phase = ScrollingCapturePhase;
using Message = ScrollingCaptureMessage;

TEST(ScrollingCaptureSessionModel, StartsReady)
{
    const ScrollingCaptureSessionModel model(QRectF(10, 20, 300, 400));
    EXPECT_EQ(model.selectedRect(), QRectF(10, 20, 300, 400));
    EXPECT_EQ(model.phase(), Phase::ready);
    EXPECT_EQ(model.message(), std::nullopt);
    EXPECT_EQ(model.acceptedFrameCount(), 0);
    EXPECT_FALSE(model.isAutoScrolling());
    EXPECT_FALSE(model.isAutoScrollStopping());
    EXPECT_FALSE(model.isHelpVisible());
}

TEST(ScrollingCaptureSessionModel, DerivedStateByPhase)
{
    const struct {
        Phase phase; int accepted; bool autoScrolling; bool stopping;
        bool canStart; bool canFinish; bool locked; bool canToggle;
    } cases[] = {
        {Phase::ready, 0, false, false, true, false, false, false},
        {Phase::capturing, 0, false, false, false, true, false, false},
        {Phase::capturing, 1, false, false, false, true, false, true},
        {Phase::capturing, 0, true, false, false, true, false, true},
        {Phase::capturing, 5, true, true, false, true, false, false},  // a stop is under way
        {Phase::stopped, 5, false, false, false, true, false, false},
        {Phase::finalizing, 5, false, false, false, false, true, false},
        {Phase::saving, 5, false, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        ScrollingCaptureSessionModel model(QRectF(0, 0, 100, 100));
        model.setPhase(c.phase);
        model.setAcceptedFrameCount(c.accepted);
        model.setAutoScrolling(c.autoScrolling);
        model.setAutoScrollStopping(c.stopping);
        const auto where = [&] { return ::testing::Message() << int(c.phase) << " " << c.accepted << " " << c.autoScrolling << " " << c.stopping; };
        EXPECT_EQ(model.canStartCapture(), c.canStart) << where();
        EXPECT_EQ(model.canFinishCapture(), c.canFinish) << where();
        EXPECT_EQ(model.isInteractionLocked(), c.locked) << where();
        EXPECT_EQ(model.canCancelSession(), !c.locked) << where();
        EXPECT_EQ(model.canToggleAutoScroll(), c.canToggle) << where();
    }
}

TEST(ScrollingCaptureSessionModel, NotifiesOnlyOnARealChange)
{
    using M = ScrollingCaptureSessionModel;
    const struct {
        const char* name;
        void (M::*signal)();
        std::function<void(M&)> setCurrent;
        std::function<void(M&)> setNew;
    } cases[] = {
        {"phase", &M::phaseChanged, [](M& m) { m.setPhase(Phase::ready); }, [](M& m) { m.setPhase(Phase::capturing); }},
        {"message", &M::messageChanged, [](M& m) { m.setMessage(std::nullopt); },
         [](M& m) { m.setMessage(Message::reachedBottom); }},
        {"acceptedFrameCount", &M::acceptedFrameCountChanged, [](M& m) { m.setAcceptedFrameCount(0); },
         [](M& m) { m.setAcceptedFrameCount(1); }},
        {"isAutoScrolling", &M::isAutoScrollingChanged, [](M& m) { m.setAutoScrolling(false); },
         [](M& m) { m.setAutoScrolling(true); }},
        {"isAutoScrollStopping", &M::isAutoScrollStoppingChanged, [](M& m) { m.setAutoScrollStopping(false); },
         [](M& m) { m.setAutoScrollStopping(true); }},
        {"isHelpVisible", &M::isHelpVisibleChanged, [](M& m) { m.setHelpVisible(false); },
         [](M& m) { m.setHelpVisible(true); }},
    };
    for (const auto& c : cases) {
        M model(QRectF(0, 0, 100, 100));
        QSignalSpy spy(&model, c.signal);
        c.setCurrent(model);
        EXPECT_EQ(spy.count(), 0) << c.name;
        c.setNew(model);
        EXPECT_EQ(spy.count(), 1) << c.name;
        c.setNew(model);
        EXPECT_EQ(spy.count(), 1) << c.name;
        c.setCurrent(model);
        EXPECT_EQ(spy.count(), 2) << c.name;
    }

    // One message replacing another is a change; the same message again is none.
    M model(QRectF(0, 0, 100, 100));
    QSignalSpy messages(&model, &M::messageChanged);
    model.setMessage(Message::reachedBottom);
    model.setMessage(Message::maximumSizeReached);
    model.setMessage(Message::maximumSizeReached);
    EXPECT_EQ(messages.count(), 2);
    EXPECT_EQ(model.message(), Message::maximumSizeReached);
}

TEST(ScrollingCaptureSessionModel, MessageTexts)
{
    const struct { Message message; QString text; } cases[] = {
        {Message::scrollOrAutoscrollHint, u"Slowly scroll up or down the page, or click \"Autoscroll\" to start"_s},
        {Message::reachedBottom, u"You've reached the bottom of this page"_s},
        {Message::scrollingTooFast, u"You're scrolling too fast. Please go back to where the scrollshot stopped and try again"_s},
        {Message::maximumSizeReached, u"Maximum screenshot size reached."_s},
        {Message::scrollVertically, u"Please scroll vertically"_s},
        {Message::unableToRecognize, u"Unable to recognize selected area. Please slow down or try again"_s},
        {Message::unableToScrollshot, u"Unable to scrollshot. Please try again"_s},
        {Message::accessibilityRequired,
         u"This desktop does not let programs scroll for you: scroll the page by hand."_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(c.message), c.text) << int(c.message);
}

TEST(ScrollingCaptureConfiguration, ShowHintsDefaultsToTrueUnlessFalseIsStored)
{
    const QString key = CaptureSettingKeys::scrollingCaptureShowHints.name();
    const struct { QVariant stored; bool showHints; } cases[] = {
        {QVariant(), true},
        {QVariant(true), true},
        {QVariant(false), false},
        {QVariant(u"false"_s), true},  // not a Boolean
        {QVariant(qint64(0)), true},
    };
    for (const auto& c : cases) {
        UserDefaults defaults({});
        if (c.stored.isValid())
            ASSERT_TRUE(defaults.set(key, c.stored));
        EXPECT_EQ(ScrollingCaptureConfiguration::showHints(defaults), c.showHints) << c.stored.toString();
    }
}

TEST(ScrollingCaptureConfiguration, ShowHintsIsReadAfreshAndPersists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"defaults.json"_s);
    {
        UserDefaults defaults(file);
        EXPECT_TRUE(ScrollingCaptureConfiguration::showHints(defaults));
        ASSERT_TRUE(defaults.set(CaptureSettingKeys::scrollingCaptureShowHints, false));
        EXPECT_FALSE(ScrollingCaptureConfiguration::showHints(defaults));
    }
    UserDefaults reopened(file);
    EXPECT_FALSE(ScrollingCaptureConfiguration::showHints(reopened));
    ASSERT_TRUE(reopened.set(CaptureSettingKeys::scrollingCaptureShowHints, true));
    EXPECT_TRUE(ScrollingCaptureConfiguration::showHints(reopened));
}

} // namespace
