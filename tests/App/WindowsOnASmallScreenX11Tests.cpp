// The program's windows on a 1920 x 1080 screen at scale 2 (960 x 540 points), as the program
// wires them: a child copy of this test program on a private X server with openbox opens each one
// and says whether it can be used whole there (support/WindowReach.h).

#include "App/Wiring/AnnotateWiring.h"
#include "App/Wiring/PreferencesWiring.h"
#include "App/Wiring/VideoEditorWiring.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/Views/OCRResultPopoverWindow.h"
#include "Features/Onboarding/VuroOnboardingWindowController.h"
#include "Features/Preferences/Components/CaptureSettingsView.h"
#include "Features/Preferences/Components/PreferencesCustomOCRModelSheet.h"
#include "Features/Preferences/Components/PreferencesOCRModelListView.h"
#include "Features/Preferences/Models/CaptureSettingsModel.h"
#include "Features/Preferences/Models/PreferencesOCRModelListViewModel.h"
#include "Features/Preferences/PreferencesTab.h"
#include "Features/Preferences/PreferencesWindowController.h"
#include "Features/VideoEditor/VideoEditorManager.h"
#include "Platform/Core/AppPaths.h"
#include "Shared/Styles/ThemeManager.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"
#include "support/WindowReach.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kWindowsVariable = "DZ_SMALL_SCREEN_WINDOWS";

// Waits until the shown window is exposed, framed where the window manager frames it, and
// settled; says which step did not come about.
QString unsettled(QWidget* window)
{
    if (!window)
        return u"no window"_s;
    if (!QTest::qWaitForWindowExposed(window, 20000))
        return u"not shown"_s;
    // Framed by the window manager, as a rule at once; on a loaded machine a window shown again
    // may stay without its frame for long, and is then judged by its own rectangle.
    QTest::qWaitFor([&] { return window->frameGeometry().top() < window->geometry().top(); }, 5000);
    QRect last;
    if (!QTest::qWaitFor(
            [&] {
                const QRect now = window->frameGeometry();
                return std::exchange(last, now) == now;
            },
            20000))
        return u"frame never settled"_s;
    return {};
}

QString reachOf(QWidget* window)
{
    const QString failure = unsettled(window);
    return failure.isEmpty() ? windowReach(*window) : failure;
}

// The Image to Text panel with a long text and a link, opened beside a capture across the whole
// screen whose toolbar lies a third of the way up (`above`: the panel goes in the band above it,
// at the screen's top edge) or down (the band below, at the bottom edge): whether it can be used
// whole there without scrolling itself, its buttons in sight.
QString imageToTextPanelReach(bool above)
{
    TestLogger logger;
    QStringList lines{u"see https://example.com/page"_s};
    for (int i = 1; i <= 40; ++i)
        lines << u"line %1 of the recognised text"_s.arg(i);
    CaptureOutputPanelPresenter presenter(CaptureOutputPanelPresenter::Dependencies{});
    OCRResultPopoverWindow popover(
        [&] {
            return ImageToTextPanelDependencies{
                .logger = logger,
                .recognize = [text = lines.join(u'\n')](const QImage&, std::function<void(std::variant<QString, ImageToTextError>)> done) {
                    done(text);
                }};
        },
        presenter);
    // Bottom-left points over the one screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRectF capture(8, 8, screen.width() - 16, screen.height() - 16);
    const double toolbarY = above ? screen.height() / 3.0 : screen.height() * 2 / 3.0;
    popover.recognize(QImage(10, 10, QImage::Format_RGB32), capture, QRectF(8, toolbarY - 20, screen.width() - 16, 40));
    QWidget* panel = popover.currentPanel();
    if (!panel || !QTest::qWaitForWindowExposed(panel, 20000))
        return u"not shown"_s;
    if (!QTest::qWaitFor([&] { return panel->findChild<CaptureOutputButton*>(u"copyText"_s) != nullptr; }, 5000))
        return u"no text"_s;
    QApplication::processEvents();
    if (panel->height() >= OCRResultPopoverWindow::panelSize.height())
        return u"not lower than it asked for"_s;
    if (const auto* scroll = panel->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
        scroll && scroll->verticalScrollBar()->maximum() > 0)
        return u"the panel scrolls %1 of its %2 points"_s.arg(scroll->verticalScrollBar()->maximum()).arg(panel->height());
    const QString reach = windowReach(*panel);
    panel->close();
    return reach;
}

// The custom recognition model sheet, opened from Settings as a user opens it (Add Custom Model…,
// or Edit of a model with a stored key, the sheet's tallest form): whether it can be used whole,
// its buttons in view without scrolling.
QString customModelSheetReach(bool editing)
{
    installPreferencesWiring();
    PreferencesWindowController& controller = PreferencesWindowController::shared();
    controller.show(PreferencesTab::capture);
    QWidget* window = controller.window();
    if (const QString failure = unsettled(window); !failure.isEmpty())
        return u"settings "_s + failure;
    auto* capture = window->findChild<CaptureSettingsView*>();
    if (!capture)
        return u"no capture pane"_s;
    capture->paneSwitch()->setCurrentIndex(int(CaptureSettingsModel::panes().indexOf(CaptureSettingsPane::ocr)));
    PreferencesOCRModelListView* list = nullptr;
    if (!QTest::qWaitFor([&] { return (list = window->findChild<PreferencesOCRModelListView*>()) != nullptr; }, 5000))
        return u"no model list"_s;
    if (editing)
        list->model()->requestEdit({.id = QUuid::createUuid(), .name = u"Local"_s, .baseURL = u"http://127.0.0.1:11434/v1"_s,
                                    .modelIdentifier = u"llava"_s, .prompt = std::nullopt, .hasAPIKey = true,
                                    .createdAt = QDateTime::currentDateTimeUtc(), .updatedAt = QDateTime::currentDateTimeUtc()});
    else
        list->findChild<QPushButton*>(u"addCustomModel"_s)->click();
    PreferencesCustomOCRModelSheet* sheet = list->sheet();
    QString reach = unsettled(sheet);
    if (reach.isEmpty() && editing && !sheet->keepHint()->isVisible())
        reach = u"no keep hint"_s;
    for (const QPushButton* button : {sheet->testButton(), sheet->cancelButton(), sheet->saveButton()})
        if (reach.isEmpty() && shownWhole(*button) != u"whole"_s)
            reach = button->text() + u": "_s + shownWhole(*button);
    if (reach.isEmpty())
        reach = windowReach(*sheet);
    sheet->reject();
    QTest::qWaitFor([&] { return !list->sheet(); }, 5000);
    window->close();
    return reach;
}

}  // namespace

TEST(SmallScreenWindowsChild, OpensEachWindowItIsGiven)
{
    const QStringList windows = ChildTestSession::entries(kWindowsVariable);
    if (windows.isEmpty())
        GTEST_SKIP() << "runs only as the child of the small screen tests";
    ThemeManager::shared();
    QTemporaryDir dir;
    int index = 0;
    for (const QString& name : windows) {
        if (name == u"editor"_s) {
            installAnnotateWiring();
            const QString path = dir.filePath(u"shot.png"_s);
            QImage image(1920, 1080, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            ASSERT_TRUE(image.save(path));
            AnnotateManager& manager = AnnotateManager::shared();
            manager.openAnnotation(path);
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager.windowControllers().size() == 1; }));
            ChildTestSession::say(u"FIT %1 %2"_s.arg(index).arg(reachOf(manager.windowControllers().constFirst()->window())));
        } else if (name == u"video editor"_s) {
            installVideoEditorWiring();
            const QString path = dir.filePath(u"Recording.mp4"_s);
            ASSERT_TRUE(TestVideos::writeBinaryCounterVideo(path, 30, 30, QSize(1280, 720), {440}));
            VideoEditorManager& manager = VideoEditorManager::shared();
            ASSERT_TRUE(manager.openEditor(path, std::nullopt).has_value());
            QWidget* window = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && w->inherits("VideoEditorWindow"))
                        window = w;
                return window != nullptr;
            }));
            // Loaded: the timeline shows under the player.
            ASSERT_TRUE(QTest::qWaitFor([&] {
                for (const QWidget* w : window->findChildren<QWidget*>())
                    if (w->inherits("VideoEditorVideoTimelineView") && w->isVisible())
                        return true;
                return false;
            }, 20000));
            // The toolbar and the bottom bar show without scrolling; only the editing area scrolls.
            QString bars = unsettled(window);
            for (const char* bar : {"VideoEditorToolbarView", "VideoEditorBottomBar"})
                for (const QWidget* w : window->findChildren<QWidget*>())
                    if (bars.isEmpty() && w->inherits(bar) && shownWhole(*w) != u"whole"_s)
                        bars = shownWhole(*w);
            ChildTestSession::say(u"FIT %1 %2"_s.arg(index).arg(bars.isEmpty() ? reachOf(window) : bars));
            // Closed, so that its player's threads end before the process does.
            window->close();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }));
        } else if (name.startsWith(u"settings "_s)) {
            installPreferencesWiring();
            const std::optional<PreferencesTab> tab = preferencesTabFromRaw(name.mid(9));
            ASSERT_TRUE(tab) << name.toStdString();
            PreferencesWindowController& controller = PreferencesWindowController::shared();
            controller.show(*tab);
            QWidget* window = controller.window();
            ChildTestSession::say(u"FIT %1 %2"_s.arg(index).arg(reachOf(window)));
            window->close();
        } else if (name.startsWith(u"image to text "_s)) {
            ChildTestSession::say(u"FIT %1 %2"_s.arg(index).arg(imageToTextPanelReach(name.endsWith(u"above"_s))));
        } else if (name.startsWith(u"model sheet "_s)) {
            ChildTestSession::say(u"FIT %1 %2"_s.arg(index).arg(customModelSheetReach(name.endsWith(u"edit"_s))));
        } else if (name == u"tour"_s) {
            VuroOnboardingWindowController& tour = VuroOnboardingWindowController::shared();
            tour.show();
            ChildTestSession::say(u"FIT %1 %2"_s.arg(index).arg(reachOf(tour.window())));
        }
        ++index;
    }
}

// The child opens each window at the scale factor given on a 1920 x 1080 server and says where it lies.
static void expectEachWindowInside(const QStringList& windows, const QString& scale)
{
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    ChildTestSession child(server, {kWindowsVariable, windows, u"SmallScreenWindowsChild.OpensEachWindowItIsGiven"_s, true,
                                    {{u"QT_SCALE_FACTOR"_s, scale}}});
    for (int i = 0; i < windows.size(); ++i)
        EXPECT_EQ(child.await(u"FIT"_s, i, 60000), u"inside"_s) << windows[i].toStdString();
    EXPECT_TRUE(child.finishedCleanly());
}

// At scale 2 on 1080 lines each window lies inside the screen, its controls reachable there and
// none drawn over another: the editor's bottom bar, the video editor's play controls, lanes and
// export row (its toolbar and bottom bar in view without scrolling), every settings pane, the Image
// to Text panel in a band above or below a capture's toolbar.
TEST(SmallScreenWindowsX11, EachWindowCanBeUsedWholeOn1080LinesAtScale2)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QStringList windows{u"editor"_s, u"video editor"_s, u"tour"_s, u"image to text above"_s, u"image to text below"_s};
    for (const PreferencesTabInfo& info : kPreferencesTabs)
        windows << u"settings "_s + info.raw.toString();
    expectEachWindowInside(windows, u"2"_s);
}

// On 1920 x 1080 at scale 2.5 (768 x 432 points) the custom recognition model sheet, added or
// edited, lies inside the screen with Test Connection, Cancel and Save in view: its fields scroll.
TEST(SmallScreenWindowsX11, CustomModelSheetKeepsItsButtonsInViewAt432Points)
{
    DZ_REQUIRE_X11();
    const QStringList windows{u"model sheet add"_s, u"model sheet edit"_s};
    expectEachWindowInside(windows, u"2.5"_s);
}
