// An in-place capture over two scaled monitors on a real X server: a child copy of this test
// program runs the session with a scale set in its environment (Qt takes its scale once, at
// start), over the program's own screens and frozen images; the test drags across both monitors
// with XTest, and the child prints the area and the copied picture.

#include "Features/Annotate/InlineArea/InlineSessionFixture.h"

#include "Features/Annotate/Components/AnnotateTextEditOverlay.h"
#include "Features/Annotate/Components/CanvasGeometry.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotatePanel.h"
#include "Features/Annotate/InlineArea/InlineAreaAnnotateRootView.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Features/Annotate/InlineAreaAnnotateCoordinator.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Platform/Core/Clock.h"
#include "Platform/X11/XcbScreenCapture.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ImageSaver.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/PostCapture/CaptureCloudUploadService.h"
#include "Services/PostCapture/CaptureDownloadService.h"
#include "support/ChildTestSession.h"
#include "support/CountingFileAccess.h"
#include "support/LaterReservations.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/TestToasts.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scaled_inline_session {

constexpr const char* kChildVariable = "DZ_INLINE_SCALE_SESSIONS";

struct NoCloud final : CloudManaging {
    bool isConfigured() const override { return false; }
    void reserveUpload(const QString&, ReserveCompletion done) override { answerReservationLater(std::move(done)); }
    void upload(const QString&, const std::optional<QString>&, const std::optional<CloudUploadReservation>&, UploadCompletion) override {}
    void deleteByKey(const QString&, DeleteCompletion done) override { done({}); }
};

struct NoPanels final : InlineAreaOutputPanels {
    bool pin(const QImage&, double, const InlineAreaScreenPlace&) override { return false; }
    void recognizeText(const QImage&, const InlineAreaScreenPlace&) override {}
    void readQRCode(const QImage&, const InlineAreaScreenPlace&) override {}
    void translate(const QImage&, const InlineAreaScreenPlace&) override {}
};

struct ExportFolder : CountingFileAccess {
    QString folder;
    QString resolvedExportDirectoryURL() override { return folder; }
};

QString text(const QRectF& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Per panel (by its left edge, in points): "letters" when the part of the edited text's box on
// its display holds pixels of the text's colour outside the caret, "blank" when it holds none,
// "none" when no part of the box lies there; then " caret" when the panel draws the caret of an
// editor on another display.
QString textInkOnPanels(const QList<InlineAreaAnnotatePanel*>& panels, const AnnotateState& state)
{
    const std::optional<QUuid> id = state.editingTextAnnotationId();
    const AnnotationItem* item = id ? CanvasGeometry::findAnnotation(state.annotations(), *id) : nullptr;
    QStringList shown;
    for (InlineAreaAnnotatePanel* panel : panels) {
        InlineAreaAnnotateRootView& root = *panel->rootView();
        const InlineAreaAnnotateSurface& surface = *root.surface();
        const std::optional<QRectF> selection = root.displayedSelection();
        const QPointF area = selection ? root.rectInViewport(*selection).topLeft() : QPointF();
        QRectF box;
        if (item && selection)
            box = TextEditOverlayGeometry::displayBounds(item->bounds, QRectF(QPointF(), surface.imageSize()), surface.scale())
                      .translated(area)
                      .intersected(QRectF(root.rect()));
        const std::optional<QRectF>& caret = surface.shownTextEditorMarks().caret;
        QString what = u"none"_s;
        if (item && box.width() > 0 && box.height() > 0) {
            const QImage image = root.grab().toImage();
            const double dpr = image.devicePixelRatio();
            const QColor ink = item->properties.strokeColor;
            const QRectF skipped = caret ? caret->translated(area).adjusted(-1, 0, 1, 0) : QRectF();
            int inked = 0;
            for (int y = int(box.top() * dpr); y < int(box.bottom() * dpr); ++y)
                for (int x = int(box.left() * dpr); x < int(box.right() * dpr); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    const bool near = std::abs(c.red() - ink.red()) + std::abs(c.green() - ink.green()) + std::abs(c.blue() - ink.blue()) < 60;
                    inked += near && !skipped.contains(QPointF(x, y) / dpr);
                }
            what = inked > 0 ? u"letters"_s : u"blank"_s;
        }
        shown << u"%1:%2%3"_s.arg(root.display().screenFrame.x()).arg(what, caret ? u" caret"_s : QString());
    }
    return shown.join(u' ');
}

// The session of the program's own parts but its outputs: the X11 platform, Qt's screens as the
// capture view model gives them, the displays grabbed as the frozen snapshots are; the copy of
// Return is recorded.
struct ScaledSessionChild : InlineSessionFixture {
    QTemporaryDir dir;
    TestToasts toasts;
    ManualClock clock{QDateTime(QDate(2026, 1, 15), QTime(9, 30, 12))};
    ImageSaver saver{clock, logger, CaptureOutputNaming::imageBaseNameResolver(defaults)};
    ExportFolder access;
    CaptureDownloadService download{{.saver = saver, .fileAccess = access, .toasts = toasts, .logger = logger, .clock = clock,
                                     .runAfterCaptureActions = [](const QString&) {},
                                     .savePanel = [](const CaptureSavePanelRequest&, std::function<void(std::optional<QString>)>) {}}};
    NoCloud cloud;
    CaptureCloudUploadService cloudUpload{{.cloud = cloud, .saver = saver, .runAfterCaptureActions = [](const QString&) {},
                                           .fileAccess = access, .toasts = toasts, .clipboard = *QGuiApplication::clipboard()}};
    AnnotationSessionStore store{{.rootDirectory = dir.filePath(u"sessions"_s), .logger = logger, .fileAccess = access, .clock = clock}};
    NoPanels panels;
    std::optional<std::pair<QSize, double>> copied;

    InlineAreaSessionEnvironment liveEnvironment()
    {
        InlineAreaSessionEnvironment env = environment();
        env.platform = InlineSessionPlatform::create();
        env.outputs = [this] {
            return InlineAreaSessionOutputs{
                .copyBitmap = [this](const QImage& image, double scale, std::function<void(bool)> done) {
                    copied = {image.size(), scale};
                    done(true);
                },
                .download = download,
                .cloudUpload = cloudUpload,
                .toasts = toasts,
                .playCaptureSound = {},
                .sessionStore = store,
                .panels = panels,
                .captureCommands = {},
                .runLater = [](int, std::function<void()>) {},
            };
        };
        return env;
    }
};

}  // namespace scaled_inline_session

namespace sis = scaled_inline_session;

TEST(InlineAreaScaleSessionChild, RunsTheSessionsItIsGiven)
{
    const QStringList sessions = ChildTestSession::entries(sis::kChildVariable);
    if (sessions.isEmpty())
        GTEST_SKIP() << "runs only as the child of the scale tests";
    sis::ScaledSessionChild child;
    child.access.folder = child.dir.filePath(u"export"_s);
    InlineAreaAnnotateCoordinator coordinator{[&] { return child.liveEnvironment(); }};
    XcbScreenCapture capture;
    ASSERT_TRUE(capture.isConnected());
    int index = 0;
    for (const QString& session : sessions) {
        const auto grabbed = capture.grabDisplays({}, GrabOptions{});
        ASSERT_TRUE(grabbed) << grabbed.error().detail.toStdString();
        std::vector<FrozenDisplaySnapshot> snapshots;
        for (const DisplayImage& d : *grabbed)
            snapshots.push_back({d.display.id, d.display.frame, d.display.scaleFactor, std::nullopt, d.image});
        auto frozen = std::make_shared<FrozenAreaCaptureSession>(FrozenAreaCaptureSession::fromSnapshots(std::move(snapshots)));
        InlineAreaAnnotateRequest request;
        request.screens = ScreenCaptureViewModel::inlineAnnotateQtScreens();
        request.primaryDisplayID = *request.screens.front().displayID;
        request.backdrops = frozen->backdrops();
        request.frozenSession = frozen;
        request.windowSnapshot = WindowSelectionSnapshot{};
        std::optional<CaptureResult> result;
        coordinator.start(request, [&](CaptureResult r) { result = std::move(r); });
        const QList<InlineAreaAnnotatePanel*> shown = coordinator.activeWindows();
        const bool exposed = !shown.isEmpty() && std::ranges::all_of(shown, [](QWidget* p) { return QTest::qWaitForWindowExposed(p); });
        ChildTestSession::say(u"READY %1 %2 %3"_s.arg(index).arg(shown.size()).arg(exposed ? u"exposed"_s : u"hidden"_s));
        const std::shared_ptr<InlineAreaAnnotateSession> running = coordinator.activeSession();
        ASSERT_TRUE(running);
        const bool annotating = ChildTestSession::waitFor([&] { return running->phase() == InlineAreaAnnotatePhase::annotating; }, 20000);
        ChildTestSession::say(u"AREA %1 %2"_s.arg(index).arg(annotating && running->selectionRect() ? sis::text(*running->selectionRect()) : u"none"_s));
        if (session == u"text" || session == u"straddle") {
            // The parent clicks a text into the area and types "abc" (or, near the edge of an area
            // across both monitors, twelve "w" that reach onto the other one): what each panel
            // shows of it.
            const QString expected = session == u"text" ? u"abc"_s : QString(12, u'w');
            AnnotateState& state = running->state();
            state.setSelectedTool(AnnotationToolType::text);
            ChildTestSession::say(u"TOOL %1 text"_s.arg(index));
            // The keys come once an editor has the keyboard.
            const bool editing = ChildTestSession::waitFor([&] {
                return state.editingTextAnnotationId() && qobject_cast<UndoIsolatedTextView*>(QApplication::focusWidget());
            }, 20000);
            ChildTestSession::say(u"EDITING %1 %2"_s.arg(index).arg(editing ? u"focused"_s : u"unfocused"_s));
            const bool typed = ChildTestSession::waitFor([&] {
                const std::optional<QUuid> id = state.editingTextAnnotationId();
                const auto* item = id ? CanvasGeometry::findAnnotation(state.annotations(), *id) : nullptr;
                const auto* text = item ? item->type.as<AnnotationType::Text>() : nullptr;
                return text && text->text == expected;
            }, 20000);
            QStringList panels;
            for (InlineAreaAnnotatePanel* panel : coordinator.activeWindows()) {
                const AnnotateTextEditOverlay* overlay = panel->rootView()->surface()->textEditOverlay();
                const UndoIsolatedTextView* view = overlay ? overlay->textView() : nullptr;
                panels << u"%1:%2%3"_s.arg(panel->rootView()->display().screenFrame.x())
                              .arg(view ? view->plainText() : u"none"_s)
                              .arg(QGuiApplication::focusWindow() == panel->windowHandle() ? u" focused"_s : QString());
            }
            ChildTestSession::say(u"TYPED %1 %2 %3"_s.arg(index).arg(typed ? expected : u"nothing"_s, panels.join(u' ')));
            if (session == u"straddle") {
                ChildTestSession::say(u"INK %1 %2"_s.arg(index).arg(sis::textInkOnPanels(coordinator.activeWindows(), state)));
                // All of it selected: the colour of the selected letters on each panel, "selected"
                // when it is the editor's own.
                QStringList selected;
                for (InlineAreaAnnotatePanel* panel : coordinator.activeWindows())
                    if (const AnnotateTextEditOverlay* overlay = panel->rootView()->surface()->textEditOverlay())
                        overlay->textView()->selectAll();
                QCoreApplication::sendPostedEvents();
                for (InlineAreaAnnotatePanel* panel : coordinator.activeWindows()) {
                    InlineAreaAnnotateRootView& root = *panel->rootView();
                    const InlineAreaAnnotateSurface& surface = *root.surface();
                    const AnnotateTextEditOverlay* overlay = surface.textEditOverlay();
                    const TextEditorMarks marks = overlay ? overlay->editorMarks() : surface.shownTextEditorMarks();
                    QList<QRectF> lines;
                    for (const QRectF& line : marks.selection)
                        lines << line.translated(root.rectInViewport(*running->selectionRect()).topLeft());
                    const QColor letters = InlineSessionFixture::selectedLetters(root, lines, marks.selectionColor);
                    selected << u"%1:%2"_s.arg(root.display().screenFrame.x())
                                    .arg(letters == marks.selectedTextColor ? u"selected"_s : letters.name());
                }
                ChildTestSession::say(u"SELECTED %1 %2"_s.arg(index).arg(selected.join(u' ')));
            }
            running->cancel();
        }
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return result.has_value(); }, 20000)) << "session " << index << " never ended";
        ChildTestSession::say(u"COPIED %1 %2"_s.arg(index).arg(
            child.copied ? u"%1x%2 at %3"_s.arg(child.copied->first.width()).arg(child.copied->first.height()).arg(child.copied->second)
                         : u"nothing"_s));
        child.copied.reset();
        ++index;
    }
}

// Two monitors side by side, 960 pixels wide each: a drag from the left one onto the right one
// selects the area across both and Return copies it whole at the highest density among them. At
// scale 2 a monitor is 480 points wide; with its own scale of 2 the right one is 480 points wide
// beside the left one's 960, and its points are twice the size of its pixels.
TEST(InlineAreaScaleX11, ADragAcrossTwoScaledMonitorsSelectsAndCopiesTheAreaOfBoth)
{
    DZ_REQUIRE_X11();
    const struct {
        const char* variable;
        const char* value;
        QPoint from, to;  // root pixels
        const char* area;  // desktop points
        const char* copied;
    } cases[] = {
        // Points (380, 200) on the left to (580, 350) on the right.
        {"QT_SCALE_FACTOR", "2", {760, 400}, {1160, 700}, "380,200 200x150", "400x300 at 2"},
        // Points (700, 400) on the left to (1080, 300) on the right.
        {"QT_SCREEN_SCALE_FACTORS", "L=1;R=2", {700, 400}, {1200, 600}, "700,300 380x100", "760x200 at 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        PrivateXServer server;
        ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
        X11WindowFixture fixture(server.displayName());
        ASSERT_TRUE(fixture.isConnected());
        ASSERT_TRUE(fixture.setMonitors({{u"L"_s, QRect(0, 0, 960, 1080)}, {u"R"_s, QRect(960, 0, 960, 1080)}}));
        fixture.setRootBackground(QColor(90, 120, 160));
        XTestInput input(server.displayName());
        ASSERT_TRUE(input.isConnected());
        input.move(QPoint(100, 100));

        ChildTestSession child(server, {sis::kChildVariable, {u"drag"_s}, u"InlineAreaScaleSessionChild.RunsTheSessionsItIsGiven"_s,
                                        true, {{QString::fromLatin1(c.variable), QString::fromLatin1(c.value)}}});
        ASSERT_EQ(child.await(u"READY"_s, 0), u"2 exposed"_s);
        input.drag(c.from, c.to);
        EXPECT_EQ(child.await(u"AREA"_s, 0), QString::fromLatin1(c.area));
        input.key(36);  // Return
        EXPECT_EQ(child.await(u"COPIED"_s, 0), QString::fromLatin1(c.copied));
        EXPECT_TRUE(child.finishedCleanly());
    }
}

namespace scaled_inline_session {

// Monitor A of 1200 × 1080 root pixels and, right of it and 200 lower, B of 720 × 880, at each
// scale: a child session whose area is dragged from `from` to `to`, takes the text tool, gets a
// text clicked at `click` and the keys typed once its editor has the keyboard; then `check` reads
// the child's answers, with B's left edge in points.
void typeIntoAnAreaOnTwoMonitors(const QString& session, QPoint from, QPoint to, QPoint click, const QList<uint8_t>& keys,
                                 const std::function<void(ChildTestSession&, const QString& leftOfB)>& check)
{
    for (const char* scale : {"1", "2"}) {
        SCOPED_TRACE(scale);
        PrivateXServer server;
        ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
        X11WindowFixture fixture(server.displayName());
        ASSERT_TRUE(fixture.isConnected());
        ASSERT_TRUE(fixture.setMonitors({{u"A"_s, QRect(0, 0, 1200, 1080)}, {u"B"_s, QRect(1200, 200, 720, 880)}}));
        fixture.setRootBackground(QColor(90, 120, 160));
        XTestInput input(server.displayName());
        ASSERT_TRUE(input.isConnected());
        input.move(QPoint(100, 100));

        ChildTestSession child(server, {kChildVariable, {session}, u"InlineAreaScaleSessionChild.RunsTheSessionsItIsGiven"_s,
                                        true, {{u"QT_SCALE_FACTOR"_s, QString::fromLatin1(scale)}}});
        ASSERT_EQ(child.await(u"READY"_s, 0), u"2 exposed"_s);
        input.drag(from, to);
        ASSERT_NE(child.await(u"AREA"_s, 0), u"none"_s);
        ASSERT_EQ(child.await(u"TOOL"_s, 0), u"text"_s);
        input.move(click);
        input.button(1, true);
        input.button(1, false);
        ASSERT_EQ(child.await(u"EDITING"_s, 0), u"focused"_s);
        for (const uint8_t key : keys)
            input.key(key);
        // B's panel at 1200 root pixels, 600 points at scale 2.
        check(child, QString::number(1200 / QString::fromLatin1(scale).toInt()));
        EXPECT_TRUE(child.finishedCleanly());
    }
}

}  // namespace scaled_inline_session

// Two monitors of different sizes, the smaller one right of the larger and lower: a text clicked
// into an area on the smaller one is edited there, and the letters typed show in its editor as
// they come. Its panel keeps the keyboard; the other panel has no editor to take it away.
TEST(InlineAreaScaleX11, TextTypedInAnAreaOnTheSecondMonitorShowsInItsEditorAsItIsTyped)
{
    DZ_REQUIRE_X11();
    sis::typeIntoAnAreaOnTwoMonitors(u"text"_s, QPoint(1300, 300), QPoint(1700, 600), QPoint(1500, 400), {38, 56, 54},  // a, b, c
                                     [](ChildTestSession& child, const QString& onB) {
                                         EXPECT_EQ(child.await(u"TYPED"_s, 0), u"abc 0:none %1:abc focused"_s.arg(onB));
                                     });
}

// The two monitors above, an area across both with its toolbar on the larger: a text begun near
// the larger one's edge grows onto the smaller one as it is typed, and the smaller one draws the
// letters that fall on it at once, and the editor's caret, though the editor and the keyboard
// stay with the larger one.
TEST(InlineAreaScaleX11, TextTypedAcrossTwoMonitorsShowsOnBothAsItIsTyped)
{
    DZ_REQUIRE_X11();
    sis::typeIntoAnAreaOnTwoMonitors(u"straddle"_s, QPoint(950, 300), QPoint(1450, 600), QPoint(1150, 400), QList<uint8_t>(12, 25),  // w
                                     [](ChildTestSession& child, const QString& onB) {
                                         EXPECT_EQ(child.await(u"TYPED"_s, 0),
                                                   u"wwwwwwwwwwww 0:wwwwwwwwwwww focused %1:none"_s.arg(onB));
                                         EXPECT_EQ(child.await(u"INK"_s, 0), u"0:letters %1:letters caret"_s.arg(onB));
                                         EXPECT_EQ(child.await(u"SELECTED"_s, 0), u"0:selected %1:selected"_s.arg(onB));
                                     });
}
