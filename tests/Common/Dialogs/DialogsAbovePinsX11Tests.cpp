#include "Common/Components/AppToastManager.h"
#include "Common/Components/EditorWindow.h"
#include "Common/Components/PinnedImageWindow.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Platform/WindowLevel.h"
#include "Platform/X11/DialogWindowLevel.h"
#include "Platform/X11/WindowStacking.h"
#include "Platform/X11/X11Connection.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QColor kPinColor(255, 0, 255);

uint32_t idOf(QWidget& widget)
{
    return uint32_t(widget.winId());
}

// A pin of one colour over `frame` (Qt's global coordinates), shown as the program shows pins.
struct ShownPin {
    PinnedImageWindow window{0, false};

    explicit ShownPin(const QRect& frame)
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(kPinColor);
        window.setImage(image);
        window.setGeometry(frame);
        window.showPinned();
    }
};

// The test's view of the display: its own X client, XTest, and the window manager's answers.
struct Desktop {
    X11WindowFixture x{qEnvironmentVariable("DISPLAY")};
    XTestInput input{qEnvironmentVariable("DISPLAY")};

    // Whether the window manager stacks `upper` above `lower` (both its clients).
    bool stacksAbove(uint32_t upper, uint32_t lower) const
    {
        const QList<uint32_t> stacking = x.clientStacking();
        return stacking.contains(lower) && stacking.indexOf(upper) > stacking.indexOf(lower);
    }
    bool isManaged(uint32_t window) const { return x.clientStacking().contains(window); }
    // The top-level frame the server shows at `point` is the one of `window` (query-tree order).
    bool showsOnTop(QWidget& window, QPoint point) const
    {
        QWindow* handle = window.windowHandle();
        return handle && x.topLevelAt(point) == WindowStacking::topLevelFrame(*handle);
    }
    // Whether the server stacks `window` (an override-redirect window of ours) below `modal`'s frame.
    bool isBelowFrameOf(QWidget& window, QWidget& modal) const
    {
        const QList<uint32_t> children = x.rootChildren();
        const qsizetype own = children.indexOf(idOf(window));
        return own >= 0 && modal.windowHandle() && own < children.indexOf(WindowStacking::topLevelFrame(*modal.windowHandle()));
    }
    // Waits, turning the event loop so that our windows paint, until the pixel has `color` (or
    // has not, with `equal` false).
    bool pixelBecomes(QPoint point, const QColor& color, bool equal = true) const
    {
        return QTest::qWaitFor([&] { return (input.pixel(point) == color) == equal; }, 5000);
    }
    // Clicks the first button at `point` and waits until the window manager has seen the click.
    void click(QPoint point)
    {
        input.move(point);
        input.button(1, true);
        input.button(1, false);
        EXPECT_TRUE(x.waitForWindowManager());
    }
};

// Runs `whileOpen` with the modal window `open` shows, once it is managed and exposed; closes
// that window afterwards (rejected) in every case, so `open` returns.
void withModal(const Desktop& desktop, const std::function<void()>& open, const std::function<void(QWidget& modal)>& whileOpen)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            modal = QApplication::activeModalWidget();
            return modal && modal->windowHandle() && modal->windowHandle()->isExposed() && desktop.isManaged(idOf(*modal));
        }, 10000);
        EXPECT_TRUE(shown) << "no modal window came up";
        if (modal && shown) {
            whileOpen(*modal);
            ran = true;
        }
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    open();
    EXPECT_TRUE(ran);
}

// A point of `pin` that `cover` leaves free, inset from the pin's edges.
std::optional<QPoint> uncoveredPoint(const QRect& pin, const QRect& cover)
{
    const QRect inner = pin.adjusted(12, 12, -12, -12);
    for (const QPoint p : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()})
        if (!cover.contains(p))
            return p;
    return std::nullopt;
}

}  // namespace

TEST(DialogWindowLevel, DialogsSheetsAndModalWindowsAreTheOnesKeptAbove)
{
    QWidget plain;
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    QWidget tool(nullptr, Qt::Tool);
    QWidget pinned(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    QDialog dialog;
    QDialog alreadyAbove(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
    QDialog unmanaged(nullptr, Qt::Dialog | Qt::X11BypassWindowManagerHint);
    QWidget sheet(nullptr, Qt::Sheet);
    QMessageBox box;
    QColorDialog colors;
    QMenu menu;
    QWidget child(&plain);
    const struct {
        QWidget* widget;
        bool expected;
        const char* name;
    } cases[] = {
        {&plain, false, "an ordinary window"},
        {&modal, true, "a modal window"},
        {&tool, false, "a panel"},
        {&pinned, false, "a pin"},
        {&dialog, true, "a dialog"},
        {&alreadyAbove, false, "a dialog kept above already"},
        {&unmanaged, false, "a window the window manager does not manage"},
        {&sheet, true, "a sheet"},
        {&box, true, "a message box"},
        {&colors, true, "a colour dialog"},
        {&menu, false, "a menu"},
        {&child, false, "a child widget"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogWindowLevel::isDialogWindow(*c.widget), c.expected) << c.name;
}

// The editor's save panel opens over a pin that covers the editor: the panel is drawn over the
// pin, and stays above it when the user clicks the pin. Closed, the pin is as pinned as before.
TEST(DialogWindowLevelX11, AnEditorsSavePanelStandsAboveAPinUntilItCloses)
{
    DZ_REQUIRE_X11();
    DialogWindowLevel::follow();
    Desktop desktop;
    ASSERT_TRUE(desktop.x.isConnected() && desktop.input.isConnected());

    QWidget editor;
    editor.setWindowTitle(u"Editor"_s);
    editor.setGeometry(360, 200, 1000, 700);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // Larger than the panel, so a part of it stays free to click.
    ShownPin pin(QRect(300, 120, 1120, 860));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pin.window));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return desktop.stacksAbove(idOf(pin.window), idOf(editor)); }));
    const auto sortedStates = [&](QWidget& window) {
        QStringList states = desktop.x.windowStates(idOf(window));
        states.sort();
        return states;
    };
    const QStringList pinnedStates = sortedStates(pin.window);
    ASSERT_TRUE(pinnedStates.contains(u"_NET_WM_STATE_ABOVE"_s)) << pinnedStates.join(u' ').toStdString();
    ASSERT_EQ(desktop.x.windowDesktop(idOf(pin.window)), 0xFFFFFFFFu);

    withModal(
        desktop,
        [&] {
            QtAnnotateWindowDialogs().runSavePanel(&editor, {.title = {}, .directory = QDir::tempPath(),
                                                             .proposedName = u"shot_annotated.png"_s,
                                                             .fileExtensions = {u"png"_s, u"jpg"_s, u"webp"_s}});
        },
        [&](QWidget& panel) {
            EXPECT_TRUE(desktop.stacksAbove(idOf(panel), idOf(pin.window)));
            const QStringList states = desktop.x.windowStates(idOf(panel));
            EXPECT_TRUE(states.contains(u"_NET_WM_STATE_ABOVE"_s)) << states.join(u' ').toStdString();
            EXPECT_TRUE(states.contains(u"_NET_WM_STATE_MODAL"_s)) << states.join(u' ').toStdString();
            // The widget's own flags are left as they were: its resting level is not changed.
            EXPECT_FALSE(panel.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // The pin has stepped down out of the "above" layer, its other states kept.
            QStringList lowered = pinnedStates;
            lowered.removeAll(u"_NET_WM_STATE_ABOVE"_s);
            EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return sortedStates(pin.window) == lowered; }))
                << sortedStates(pin.window).join(u' ').toStdString();
            EXPECT_TRUE(pin.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            const QPoint middle = panel.frameGeometry().intersected(pin.window.geometry()).center();
            EXPECT_TRUE(desktop.showsOnTop(panel, middle));
            EXPECT_TRUE(desktop.pixelBecomes(middle, kPinColor, false)) << "the pin is drawn over the panel";

            // The pin is not blocked by a panel of the editor's: a click raises it within its layer.
            const std::optional<QPoint> free = uncoveredPoint(pin.window.geometry(), panel.frameGeometry());
            ASSERT_TRUE(free.has_value());
            desktop.click(*free);
            EXPECT_TRUE(desktop.stacksAbove(idOf(panel), idOf(pin.window)));
            EXPECT_TRUE(desktop.showsOnTop(panel, middle));
        });

    // Closed: the pin keeps every state it had and stays above another program's window.
    EXPECT_TRUE(desktop.x.waitForWindowManager());
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return sortedStates(pin.window) == pinnedStates; }))
        << sortedStates(pin.window).join(u' ').toStdString();
    EXPECT_EQ(desktop.x.windowDesktop(idOf(pin.window)), 0xFFFFFFFFu);
    const uint32_t other = desktop.x.showManaged(QRect(200, 100, 600, 400), Qt::darkCyan, u"Another program"_s);
    ASSERT_TRUE(desktop.x.activate(other));
    EXPECT_TRUE(desktop.stacksAbove(idOf(pin.window), other));
    EXPECT_TRUE(desktop.showsOnTop(pin.window, QPoint(500, 300)));
    EXPECT_TRUE(desktop.pixelBecomes(QPoint(500, 300), kPinColor));
    desktop.x.destroy(other);
}

// A message box of the program without a window of its own (application-modal) over a pin and a
// toast: it is drawn over both, also after a click on the pin, and over a pin that comes up while
// it shows; closed, both pins are above other windows again.
TEST(DialogWindowLevelX11, AnApplicationAlertStandsAboveAPinAndAToast)
{
    DZ_REQUIRE_X11();
    DialogWindowLevel::follow();
    Desktop desktop;
    ASSERT_TRUE(desktop.x.isConnected() && desktop.input.isConnected());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ShownPin pin(QRect(screen.center() - QPoint(450, 300), QSize(900, 600)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pin.window));
    AppToastManager toasts({[] { return ScreenUtility::currentScreens(); }, [] { return QPoint(400, 400); }, [] { return false; }});
    ASSERT_TRUE(toasts.show(u"Copied to clipboard"_s, AppToastStyle::success, AppToastPosition::bottomCenter, 30,
                            AppToastVariant::compact, AppToastIconMode::symbol));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toasts.panel()));
    ASSERT_TRUE(desktop.x.waitForWindowManager());
    std::optional<ShownPin> later;

    withModal(
        desktop,
        [&] {
            QtAnnotateWindowDialogs().runAlert(nullptr, {.style = AnnotateAlertRequest::Style::warning,
                                                         .message = u"Save Failed"_s,
                                                         .informativeText = u"Please choose another folder."_s,
                                                         .buttons = {u"OK"_s}});
        },
        [&](QWidget& alert) {
            EXPECT_TRUE(desktop.stacksAbove(idOf(alert), idOf(pin.window)));
            // The toast is outside the window manager's stacking: the server's order tells.
            EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.isBelowFrameOf(*toasts.panel(), alert); }, 5000));
            const QPoint middle = alert.frameGeometry().center();
            EXPECT_TRUE(desktop.showsOnTop(alert, middle));
            const std::optional<QPoint> free = uncoveredPoint(pin.window.geometry(), alert.frameGeometry());
            ASSERT_TRUE(free.has_value());
            desktop.click(*free);
            EXPECT_TRUE(desktop.stacksAbove(idOf(alert), idOf(pin.window)));
            EXPECT_TRUE(desktop.showsOnTop(alert, middle));

            later.emplace(QRect(alert.frameGeometry().center(), QSize(300, 200)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&later->window));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.x.windowStates(idOf(later->window)).contains(u"_NET_WM_STATE_ABOVE"_s); }, 5000));
            EXPECT_TRUE(desktop.x.waitForWindowManager());
            EXPECT_TRUE(desktop.stacksAbove(idOf(alert), idOf(later->window)));
            EXPECT_TRUE(desktop.showsOnTop(alert, alert.frameGeometry().center() + QPoint(10, 10)));
        });
    ASSERT_TRUE(later.has_value());
    for (QWidget* window : {static_cast<QWidget*>(&pin.window), static_cast<QWidget*>(&later->window)})
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.x.windowStates(idOf(*window)).contains(u"_NET_WM_STATE_ABOVE"_s); }, 5000));
}

namespace {

// A window above the others while it is active, as the editors are.
class AboveWhileActiveWindow final : public QWidget {
protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange && windowHandle())
            windowHandle()->setFlag(Qt::WindowStaysOnTopHint, isActiveWindow());
        QWidget::changeEvent(event);
    }
};

}  // namespace

// An editor's own alert stays over the editor when the user clicks the editor, which it blocks:
// the activation that puts the editor above the others does not bring it over the alert.
TEST(DialogWindowLevelX11, AnEditorsAlertStaysAboveTheEditorClickedWhileItShows)
{
    DZ_REQUIRE_X11();
    DialogWindowLevel::follow();
    Desktop desktop;
    ASSERT_TRUE(desktop.x.isConnected() && desktop.input.isConnected());

    AboveWhileActiveWindow editor;
    editor.setWindowTitle(u"Editor"_s);
    editor.setGeometry(360, 200, 1000, 700);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.x.windowStates(idOf(editor)).contains(u"_NET_WM_STATE_ABOVE"_s); }, 5000));

    withModal(
        desktop,
        [&] {
            QtAnnotateWindowDialogs().runAlert(&editor, {.style = AnnotateAlertRequest::Style::warning,
                                                         .message = u"Unsaved Changes"_s,
                                                         .informativeText = u"Save before closing?"_s,
                                                         .buttons = {u"Save"_s, u"Don't Save"_s, u"Cancel"_s}});
        },
        [&](QWidget& alert) {
            const QPoint middle = alert.frameGeometry().center();
            EXPECT_TRUE(desktop.showsOnTop(alert, middle));
            const std::optional<QPoint> free = uncoveredPoint(editor.geometry(), alert.frameGeometry());
            ASSERT_TRUE(free.has_value());
            desktop.click(*free);
            // The editor takes the activation (and with it the "above" request) ...
            ASSERT_TRUE(QTest::qWaitFor([&] { return editor.isActiveWindow(); }, 5000));
            // ... and whatever follows from it is sent and has reached the window manager.
            QCoreApplication::processEvents();
            X11::roundTrip(X11::applicationConnection());
            EXPECT_TRUE(desktop.x.waitForWindowManager());
            EXPECT_TRUE(desktop.stacksAbove(idOf(alert), idOf(editor)));
            EXPECT_TRUE(desktop.showsOnTop(alert, middle));
        });

    // Closed: the editor, active again, is above the others as before.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.x.windowStates(idOf(editor)).contains(u"_NET_WM_STATE_ABOVE"_s); }, 5000));
}

// A pin stays above the program's windows of a lower level shown after it, which the window
// manager puts on top of the one "above" layer they share: an editor kept above while active (as
// the one the pin's own "Edit Image" opens), and a floating card. Clicking the window, which
// raises it, leaves the pin above it too.
TEST(DialogWindowLevelX11, APinStaysAboveTheProgramsWindowsOfALowerLevel)
{
    DZ_REQUIRE_X11();
    DialogWindowLevel::follow();
    Desktop desktop;
    ASSERT_TRUE(desktop.x.isConnected() && desktop.input.isConnected());
    const QRect pinFrame(300, 200, 400, 300);
    ShownPin pin(pinFrame);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pin.window));

    EditorWindow editor;
    editor.setGeometry(450, 250, 700, 500);
    editor.setAbove(true);
    QWidget card(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    WindowLevel::set(card, WindowLevel::floating);
    card.setGeometry(250, 150, 300, 200);
    const struct {
        QWidget* window;
        std::function<void()> show;
        QPoint shared;  // a point of the pin the window covers too
        QPoint own;     // one of the window alone
        const char* name;
    } cases[] = {
        {&editor, [&] { editor.bringToFront(); }, QPoint(600, 400), QPoint(1000, 600), "an editor"},
        {&card, [&] { card.show(); card.activateWindow(); }, QPoint(400, 300), QPoint(270, 170), "a floating card"},
    };
    for (const auto& c : cases) {
        c.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window)) << c.name;
        ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return desktop.isManaged(idOf(*c.window)); })) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.stacksAbove(idOf(pin.window), idOf(*c.window)); }, 5000))
            << "the pin is below " << c.name;
        EXPECT_TRUE(desktop.pixelBecomes(c.shared, kPinColor)) << c.name << " covers the pin";
        desktop.click(c.own);
        EXPECT_TRUE(QTest::qWaitForWindowActive(c.window)) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.stacksAbove(idOf(pin.window), idOf(*c.window)); }, 5000))
            << "a click brought " << c.name << " over the pin";
        EXPECT_TRUE(desktop.pixelBecomes(c.shared, kPinColor)) << c.name << " covers the pin after a click";
        c.window->hide();
    }
}

namespace {

// An editor that can be pinned, as the annotation editor is: it rests at the floating level.
class PinnableEditor final : public EditorWindow {
public:
    void pin() { setRestingWindowLevel(WindowLevel::floating); }
};

}  // namespace

// An editor is above the program's other windows only while it is the active one: a window of
// ours activated over it comes on top and stays there, until the editor is activated again. A
// pinned editor keeps above an unpinned one while neither is active.
TEST(DialogWindowLevelX11, AnEditorStaysAboveTheProgramsWindowsOnlyWhileItIsActive)
{
    DZ_REQUIRE_X11();
    DialogWindowLevel::follow();
    Desktop desktop;
    ASSERT_TRUE(desktop.x.isConnected() && desktop.input.isConnected());
    const auto settle = [&] {
        QCoreApplication::processEvents();
        X11::roundTrip(X11::applicationConnection());
        EXPECT_TRUE(desktop.x.waitForWindowManager());
        QCoreApplication::processEvents();
    };
    const auto activate = [&](QWidget& window) {
        window.show();
        window.raise();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return desktop.isManaged(idOf(window)); }));
        settle();
    };

    PinnableEditor editor;
    editor.setGeometry(300, 200, 700, 500);
    editor.bringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return desktop.isManaged(idOf(editor)); }));
    EXPECT_EQ(editor.windowLevel(), WindowLevel::activeEditor);
    EXPECT_TRUE(editor.isAbove());

    QWidget settings;
    settings.setWindowTitle(u"Settings"_s);
    settings.setGeometry(500, 300, 600, 450);
    const QPoint shared(700, 500);      // covered by both
    const QPoint editorOnly(350, 250);  // the editor's alone
    activate(settings);
    EXPECT_EQ(editor.windowLevel(), WindowLevel::normal);
    EXPECT_FALSE(editor.isAbove());
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.stacksAbove(idOf(settings), idOf(editor)); }, 5000))
        << "the editor stays over the window activated after it";
    EXPECT_TRUE(desktop.showsOnTop(settings, shared));

    desktop.click(editorOnly);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    settle();
    EXPECT_EQ(editor.windowLevel(), WindowLevel::activeEditor);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.stacksAbove(idOf(editor), idOf(settings)); }, 5000));
    EXPECT_TRUE(desktop.showsOnTop(editor, shared));

    // Pinned, then the other editor and Settings activated in turn: it stays over both.
    editor.pin();
    EXPECT_EQ(editor.windowLevel(), WindowLevel::activeEditor);
    PinnableEditor other;
    other.setGeometry(400, 150, 700, 500);
    activate(other);
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.stacksAbove(idOf(other), idOf(editor)); }, 5000))
        << "the active editor is not over the pinned one";
    EXPECT_EQ(editor.windowLevel(), WindowLevel::floating);
    EXPECT_TRUE(editor.isAbove());
    activate(settings);
    EXPECT_EQ(other.windowLevel(), WindowLevel::normal);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return desktop.stacksAbove(idOf(editor), idOf(other)) && desktop.stacksAbove(idOf(editor), idOf(settings))
               && desktop.stacksAbove(idOf(settings), idOf(other));
    }, 5000)) << "the pinned editor went below an inactive one, or the unpinned one stayed over Settings";
    EXPECT_TRUE(desktop.showsOnTop(editor, shared));
}
