// The uploads window on the test command's X server with openbox: its keys typed through XTest,
// Escape in another program (heard, not taken), the alert that keeps it, and a fresh list at
// every opening.
#include "Features/Preferences/CloudUploadHistoryWindowController.h"

#include "Features/History/HistoryPanelControls.h"
#include "Features/Preferences/Components/PreferencesCloudUploadHistoryView.h"
#include "Features/Preferences/Models/CloudUploadsRig.h"
#include "Platform/GlobalInputMonitor.h"
#include "support/FocusedProgram.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// X keycodes.
constexpr uint8_t kEscape = 9, kW = 25, kShift = 50, kControl = 37, kCapsLock = 66;

struct WindowRig {
    CloudUploadsRig uploads;
    QString display = qEnvironmentVariable("DISPLAY");
    XTestInput input{display};
    CloudUploadHistoryWindowController controller{{
        .makeContent = [this](CloudUploadHistoryWindowController& owner) -> QWidget* {
            return new PreferencesCloudUploadHistoryView({.model = uploads.dependencies(), .close = [&owner] { owner.closeWindow(); }});
        },
        .globalInput = GlobalInputMonitor::create(),
    }};

    ~WindowRig() { controller.closeWindow(); }
    PreferencesCloudUploadHistoryView* view()
    {
        return controller.panel() ? qobject_cast<PreferencesCloudUploadHistoryView*>(controller.panel()->contentView()) : nullptr;
    }
    bool openActive()
    {
        if (!controller.toggleWindow())
            return false;
        return QTest::qWaitForWindowActive(controller.panel(), 5000);
    }
    bool closed() { return QTest::qWaitFor([&] { return !controller.isVisible(); }, 5000); }
    // Types `key` with the modifier keys held.
    void chord(std::initializer_list<uint8_t> held, uint8_t key)
    {
        for (uint8_t k : held)
            input.keyState(k, true);
        input.key(key);
        for (uint8_t k : held)
            input.keyState(k, false);
    }
};

}  // namespace

TEST(CloudUploadHistoryWindowX11, TheKeysOfTheWindow)
{
    WindowRig r;
    ASSERT_TRUE(r.input.isConnected());
    ASSERT_TRUE(r.openActive());

    struct Case {
        const char* label;
        std::initializer_list<uint8_t> held;
        uint8_t key;
        bool closes;
    };
    const Case cases[] = {
        {"Shift+Escape", {kShift}, kEscape, false},
        {"Ctrl+Shift+W", {kControl, kShift}, kW, false},
        {"W", {}, kW, false},
        {"Escape", {}, kEscape, true},
        {"Ctrl+W", {kControl}, kW, true},
    };
    for (const Case& c : cases) {
        if (!r.controller.isVisible())
            ASSERT_TRUE(r.openActive()) << c.label;
        r.view()->searchField().setFocus();
        // A marker key after the chord tells when the chord has been handled.
        r.chord(c.held, c.key);
        if (!c.closes)
            r.input.key(38);  // a
        if (c.closes) {
            EXPECT_TRUE(r.closed()) << c.label;
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return r.view()->searchField().text().endsWith(u'a'); }, 5000)) << c.label;
            EXPECT_TRUE(r.controller.isVisible()) << c.label;
        }
    }

    // Caps Lock on: Escape is no plain Escape.
    ASSERT_TRUE(r.openActive());
    r.input.key(kCapsLock);
    r.input.key(kEscape);
    r.input.key(kCapsLock);
    r.view()->searchField().setFocus();
    r.input.key(38);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !r.view()->searchField().text().isEmpty(); }, 5000));
    EXPECT_TRUE(r.controller.isVisible());
}

TEST(CloudUploadHistoryWindowX11, EscapeInAnotherProgramReachesItAndClosesTheWindow)
{
    WindowRig r;
    ASSERT_TRUE(r.openActive());
    FocusedProgram other(r.display, QRect(50, 50, 200, 150));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.focus() == other.window(); }, 5000));
    r.input.key(kEscape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.pressesOf(kEscape) == 1; }, 5000));
    EXPECT_TRUE(r.closed());
    // Closed, nothing listens: the next Escape just goes to the program.
    r.input.key(kEscape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.pressesOf(kEscape) == 2; }, 5000));
}

TEST(CloudUploadHistoryWindowX11, AnAlertTakesEscapeAndKeepsTheWindow)
{
    WindowRig r;
    r.uploads.add({r.uploads.record(u"a.png"_s, 10)});
    ASSERT_TRUE(r.openActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.view()->clearAllButton().isEnabled(); }, 5000));
    r.view()->clearAllButton().click();
    QMessageBox* alert = r.view()->clearAllAlert();
    ASSERT_TRUE(alert);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alert->isActiveWindow() && QGuiApplication::focusWindow() == alert->windowHandle(); }, 5000));
    r.input.key(kEscape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.view()->clearAllAlert() == nullptr; }, 5000));
    // A key typed after it arrives once the Escape has been dealt with everywhere, and once the window
    // manager has given the X input focus back to the window: Qt takes the window as active before that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.controller.panel() && r.controller.panel()->isActiveWindow(); }, 5000));
    const X11WindowFixture x11(r.display);
    ASSERT_TRUE(QTest::qWaitFor([&] { return x11.inputFocus() == r.controller.panel()->winId(); }, 5000)) << x11.inputFocus();
    r.view()->searchField().setFocus();
    r.input.key(38);  // a
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.view() && r.view()->searchField().text() == u"a"_s; }, 5000));
    EXPECT_TRUE(r.controller.isVisible());
    EXPECT_EQ(r.uploads.history.records().size(), 1);
}

TEST(CloudUploadHistoryWindowX11, ReopeningStartsFromTheDefaults)
{
    WindowRig r;
    r.uploads.add({r.uploads.record(u"a.png"_s, 10), r.uploads.record(u"b.pdf"_s, 20)});
    ASSERT_TRUE(r.openActive());
    r.view()->searchField().setFocus();
    r.input.key(56);  // b
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.view()->grid().records().size() == 1; }, 5000));
    r.view()->statusPill(HistoryStatusFilter::expired).click();
    EXPECT_FALSE(r.controller.toggleWindow());
    ASSERT_TRUE(r.openActive());
    EXPECT_EQ(r.view()->searchField().text(), QString());
    EXPECT_EQ(r.view()->model().statusFilter(), HistoryStatusFilter::all);
    EXPECT_EQ(r.view()->grid().records().size(), 2);
}
