#include "Features/Capture/HiddenWindowSession.h"

#include "Platform/HiddenOwnWindowAreas.h"

#include "support/QtMessageCapture.h"
#include "support/TestLogger.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Real widgets; the window operations the session calls are recorded on the way through.
struct OwnWindows {
    // What the sessions over these windows log, and only that.
    TestLogger log;
    std::unique_ptr<QWidget> a = named(u"A"_s), b = named(u"B"_s), c = named(u"C"_s);
    std::unique_ptr<QWidget> panel = named(u"panel"_s, Qt::Tool | Qt::WindowStaysOnTopHint);
    QWidget* key = nullptr;
    QWidget* main = nullptr;
    bool active = true;
    QStringList calls;

    static std::unique_ptr<QWidget> named(const QString& name, Qt::WindowFlags flags = {})
    {
        auto w = std::make_unique<QWidget>(nullptr, flags);
        w->setObjectName(name);
        w->resize(120, 80);
        return w;
    }

    OwnWindowOperations operations()
    {
        OwnWindowOperations qt = OwnWindowOperations::qt();
        OwnWindowOperations o = qt;
        o.windows = [this] {
            QList<QWidget*> out;
            for (QWidget* w : {a.get(), b.get(), c.get(), panel.get()})
                if (w)
                    out.push_back(w);
            return out;
        };
        o.keyWindow = [this] { return key; };
        o.mainWindow = [this] { return main; };
        o.isApplicationActive = [this] { return active; };
        o.orderFront = [this, qt](QWidget* w) {
            calls << u"front "_s + w->objectName();
            qt.orderFront(w);
        };
        o.orderFrontWithoutActivating = [this, qt](QWidget* w) {
            calls << u"front unfocused "_s + w->objectName();
            qt.orderFrontWithoutActivating(w);
        };
        o.makeKeyAndOrderFront = [this](QWidget* w) {
            calls << u"key "_s + w->objectName();
            w->show();
        };
        o.activateApplication = [this] { calls << u"activate"_s; };
        o.postMouseMoved = [this] { calls << u"mouse moved"_s; };
        return o;
    }

    int logCount(const QString& text) { return int(log.lines().filter(text).size()); }

    void showAll()
    {
        for (QWidget* w : {a.get(), b.get(), c.get(), panel.get()})
            w->show();
    }
};

}  // namespace

TEST(HiddenWindowSession, RestoresInListOrderAndMakesTheKeyWindowKeyOnce)
{
    OwnWindows windows;
    windows.showAll();
    windows.key = windows.b.get();
    windows.main = windows.a.get();
    const int hiddenLogs = windows.logCount(u"Vuro Dezavovuru windows hidden for capture"_s);

    auto session = HiddenWindowSession::hideVisibleNormalWindowsIfNeeded(true, windows.operations(), windows.log);
    EXPECT_TRUE(session->didHideWindows());
    EXPECT_FALSE(windows.a->isVisible() || windows.b->isVisible() || windows.c->isVisible());
    EXPECT_TRUE(windows.panel->isVisible()) << "a panel above the normal level stays";
    EXPECT_EQ(session->windowNumbers().size(), 3u);
    EXPECT_EQ(windows.logCount(u"Vuro Dezavovuru windows hidden for capture"_s), hiddenLogs + 1);
    EXPECT_EQ(windows.log.lines().filter(u"Vuro Dezavovuru windows hidden for capture"_s).last().contains(u"count=3"_s), true)
        << windows.log.lines().join(u'\n').toStdString();

    session->restore();
    EXPECT_EQ(windows.calls, (QStringList{u"front A"_s, u"front B"_s, u"front C"_s, u"key B"_s, u"activate"_s}));
    EXPECT_TRUE(windows.a->isVisible() && windows.b->isVisible() && windows.c->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows.calls.contains(u"mouse moved"_s); }));
    EXPECT_TRUE(windows.log.lines().filter(u"Hidden Vuro Dezavovuru windows restored"_s).last().contains(u"count=3"_s));

    // A second restore does nothing at all.
    windows.calls.clear();
    const int restoredLogs = windows.logCount(u"Hidden Vuro Dezavovuru windows restored"_s);
    session->restore();
    QCoreApplication::processEvents();
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_EQ(windows.logCount(u"Hidden Vuro Dezavovuru windows restored"_s), restoredLogs);
}

// Where the hidden windows stood is recorded for the grabs while they are away, and withdrawn when
// they come back or the session ends without restoring them.
TEST(HiddenWindowSession, WhereTheWindowsStoodIsRecordedWhileTheyAreAway)
{
    OwnWindows windows;
    windows.a->resize(130, 90);  // frames none of the others has
    windows.panel->resize(150, 70);
    windows.showAll();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.a.get()));
    const auto frameOf = [](QWidget* w) { return HiddenOwnWindowAreas::rootPixelsOf(*w); };
    const QRect a = frameOf(windows.a.get()), panel = frameOf(windows.panel.get());
    ASSERT_FALSE(a.isEmpty());
    const auto recorded = [](const QRect& r) { return std::ranges::count(HiddenOwnWindowAreas::current(), r); };
    for (const bool restores : {true, false}) {
        windows.showAll();
        auto session = HiddenWindowSession::hideVisibleNormalWindowsIfNeeded(true, windows.operations(), windows.log);
        EXPECT_EQ(recorded(a), 1) << "a hidden window's frame";
        EXPECT_EQ(recorded(panel), 0) << "the panel stayed";
        if (restores) {
            session->restore();
            ASSERT_TRUE(QTest::qWaitFor([&] { return windows.calls.contains(u"mouse moved"_s); }));
        } else
            session.reset();
        EXPECT_EQ(recorded(a), 0) << (restores ? "restored" : "ended");
    }
}

TEST(HiddenWindowSession, WindowsChangedWhileHidden)
{
    const struct {
        const char* name;
        bool closeB;          // B is released while hidden
        bool showCAgain;      // the user brings C back during the capture
        bool active;          // the program was active when hiding
        QStringList calls;
        int count;
    } cases[] = {
        {"key window closed: the main window becomes key", true, false, true,
         {u"front A"_s, u"front C"_s, u"key A"_s, u"activate"_s}, 2},
        {"a window shown again is not ordered, but may be key", false, true, true,
         {u"front A"_s, u"front B"_s, u"key B"_s, u"activate"_s}, 3},
        // Another program was active: ours come back without the focus, and none is made key.
        {"inactive program is not activated", false, false, false,
         {u"front unfocused A"_s, u"front unfocused B"_s, u"front unfocused C"_s}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OwnWindows windows;
        windows.showAll();
        windows.key = windows.b.get();
        windows.main = windows.a.get();
        windows.active = c.active;
        auto session = HiddenWindowSession::hideVisibleNormalWindowsIfNeeded(true, windows.operations(), windows.log);
        if (c.closeB)
            windows.b.reset();
        if (c.showCAgain)
            windows.c->show();
        session->restore();
        EXPECT_EQ(windows.calls, c.calls);
        EXPECT_TRUE(QTest::qWaitFor([&] { return windows.calls.size() == c.calls.size() + 1; })) << "then one mouse-moved event";
        EXPECT_TRUE(windows.log.lines().filter(u"Hidden Vuro Dezavovuru windows restored"_s).last().contains(u"count=%1"_s.arg(c.count)));
    }
}

TEST(HiddenWindowSession, NothingToHide)
{
    // Not asked to hide, or only a panel above the normal level on screen: no entry, no log,
    // and restoring only marks the session restored.
    for (const bool hide : {false, true}) {
        OwnWindows windows;
        windows.panel->show();
        const int hiddenLogs = windows.logCount(u"Vuro Dezavovuru windows hidden for capture"_s);
        auto session = HiddenWindowSession::hideVisibleNormalWindowsIfNeeded(hide, windows.operations(), windows.log);
        EXPECT_FALSE(session->didHideWindows());
        EXPECT_FALSE(session->keyWindowNumber() || session->mainWindowNumber());
        EXPECT_EQ(windows.logCount(u"Vuro Dezavovuru windows hidden for capture"_s), hiddenLogs);
        session->restore();
        QCoreApplication::processEvents();
        EXPECT_TRUE(session->didRestore());
        EXPECT_TRUE(windows.calls.isEmpty());
    }
}

// A window that takes no focus (a card, a toast) which the desktop made the active window all the
// same is not asked to take the focus again when the windows come back: Qt refuses and warns.
TEST(HiddenWindowSession, AWindowThatTakesNoFocusIsNotActivated)
{
    QWidget card(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    card.resize(120, 80);
    card.show();
    QApplication::setActiveWindow(&card);
    ASSERT_EQ(QApplication::activeWindow(), &card);

    QtMessageCapture warnings(u"default"_s);
    const OwnWindowOperations qt = OwnWindowOperations::qt();
    qt.activateApplication();
    qt.makeKeyAndOrderFront(&card);
    EXPECT_EQ(warnings.messages().filter(u"requestActivate"_s), QStringList());
    EXPECT_TRUE(card.isVisible());
}
