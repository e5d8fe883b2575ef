// Editor windows shown on the X server: the manager's one window per card, files opened on their
// image, cached sessions restored, keys routed to the window they were typed in, and closing
// with unsaved changes asking first.
#include "App/DeepLink/DidoRazozavoruDeepLinkAction.h"
#include "Features/Annotate/AnnotateMainView.h"
#include "Features/Annotate/Components/AnnotateBottomBarView.h"
#include "Features/Annotate/Components/AnnotateCanvasView.h"
#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"
#include "Common/Components/QuickPropertiesColorSwatch.h"
#include "Features/Annotate/Components/AnnotateToolbarView.h"
#include "Shared/Styles/DesignTokens.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Managers/AnnotateWindowController.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/Services/AnnotateToolPreference.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Platform/WindowLevel.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/Clock.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/XcbClipboardReader.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"
#include "Services/Cloud/S3rverCloudManager.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/History/CaptureHistoryRetentionService.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/History/HistoryThumbnailGenerator.h"
#include "Services/QuickAccess/QuickAccessItem.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Settings/AnnotateSettings.h"
#include "support/ChildTestSession.h"
#include "support/CloudAwait.h"
#include "support/CountingFileAccess.h"
#include "support/LiveCaptureManager.h"
#include "support/PrivateXServer.h"
#include "support/TestClipboardOwner.h"
#include "support/UnopenableImageFiles.h"
#include "support/XTestInput.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QAbstractSlider>
#include <QApplication>
#include <QScrollArea>
#include <QCoreApplication>
#include <QWheelEvent>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Answers the close question from a queue (Cancel when empty), alerts with `alertButton` (none:
// dismissed) and cancels every other dialog.
struct AnsweringDialogs : AnnotateWindowDialogs {
    QList<AnnotateUnsavedChangesAnswer> answers;
    std::optional<int> alertButton;
    int asked = 0;
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override
    {
        ++asked;
        return answers.isEmpty() ? AnnotateUnsavedChangesAnswer::cancel : answers.takeFirst();
    }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest&) override { return {alertButton, false}; }
    void showError(QWidget*, const QString&, const QString&) override {}
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// xclip's output for one target of the clipboard; this process serves the selection meanwhile.
QByteArray xclipRead(const QString& target)
{
    QProcess xclip;
    xclip.start(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-o"_s, u"-t"_s, target});
    EXPECT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000)) << target.toStdString();
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    return xclip.readAllStandardOutput();
}

QList<QMessageBox*> visibleMessageBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

// Waits for the summary of a request: the one message box, which comes after every file was tried.
QMessageBox* waitForOneMessageBox()
{
    if (!QTest::qWaitFor([] { return !visibleMessageBoxes().isEmpty(); }, 30000))
        return nullptr;
    settle();
    const QList<QMessageBox*> boxes = visibleMessageBoxes();
    EXPECT_EQ(boxes.size(), 1);
    return boxes.value(0);
}

}  // namespace

class AnnotateEditorWindows : public testing::Test {
public:
    QTemporaryDir dir;
    AnnotateStateFixture stateFixture;
    UserDefaults defaults{QString()};
    TestLogger logger;
    CountingFileAccess fileAccess;
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    AnnotationSessionStore store{{.rootDirectory = dir.filePath(u"AnnotationSessions"_s),
                                  .logger = logger,
                                  .fileAccess = fileAccess,
                                  .clock = clock,
                                  .isHistoryEnabled = [] { return true; },
                                  .hasHistoryRecord = {},
                                  .swapDirectory = {}}};
    StoredActivation activation;
    NotificationCenter center;
    AnsweringDialogs dialogs;
    FeatureAvailability availability{logger, [](const QString&) {}};
    CloudManagerRig cloudRig;
    CloudManaging* cloud = cloudRig.manager.get();  // the editors' cloud storage: none set up
    QuickAccessActionConfigurationStore quickAccessActions{defaults};
    bool withBottomBar = false;  // the editors' bottom bar, uploading to `cloud`
    AnnotateShortcutManager shortcuts{defaults};
    AnnotateColorPaletteStore palette{defaults};
    DatabaseRegistry database{dir.filePath(u"Vuro Dezavovuru"_s), clock};
    HistoryThumbnailGenerator thumbnails{dir.filePath(u"Vuro Dezavovuru/HistoryThumbnails"_s), logger};
    CaptureHistoryStore history{database, defaults, clock, logger,
                                {.notifications = &center,
                                 .deleteThumbnail = [this](const QUuid& id) { thumbnails.deleteThumbnail(id); },
                                 .fileAccess = &fileAccess},
                                CaptureHistoryStore::Delivery::immediate};

    QList<QuickAccessItem> cards;
    QStringList quickAccessCalls;
    QRect screenFrame{0, 0, 1920, 1080};  // the main screen's available area the editors are given
    // The editors' clipboard: one that waits as long as a test needs, or one that gives up soon.
    struct ChosenClipboard : ClipboardReader {
        XcbClipboardReader patient{XcbClipboardReader::Options{.timeout = std::chrono::minutes(5)}};
        XcbClipboardReader impatient{XcbClipboardReader::Options{.timeout = std::chrono::milliseconds(300)}};
        ClipboardReader* chosen = &patient;
        void readFormats(QObject* context, std::function<void(Formats)> done) override { chosen->readFormats(context, std::move(done)); }
        void readData(const QString& mimeType, QObject* context, std::function<void(Data)> done) override
        {
            chosen->readData(mimeType, context, std::move(done));
        }
    } clipboard;
    QStringList errorToasts;

    AnnotateManager manager{{
        .logger = logger,
        .sessionStore = store,
        .fileAccess = fileAccess,
        .activation = activation,
        .defaults = defaults,
        .quickAccess = {.items = [this] { return cards; },
                        .pauseCountdownForEditingItem = [this](const QUuid&) { quickAccessCalls << u"pause"_s; },
                        .resumeCountdownForEditingItem = [this](const QUuid&) { quickAccessCalls << u"resume"_s; },
                        .setWindowOpen =
                            [this](const QUuid&, bool open) { quickAccessCalls << (open ? u"open"_s : u"closed"_s); }},
        .hasScreens = [] { return true; },
        .videoEditorHasOpenWindows = {},
        .windows = [] { return QList<QWindow*>(); },
        .controllerDependencies = [this](AnnotateManager& m) { return controllerDependencies(m); },
    }};

    AnnotateWindowController::Dependencies controllerDependencies(AnnotateManager& m)
    {
        return {
            .defaults = defaults,
            .fileAccess = fileAccess,
            .logger = logger,
            .dialogs = dialogs,
            .center = center,
            .availability = availability,
            .manager = m,
            .sessionStore = store,
            .shortcuts = shortcuts,
            .cloud = *cloud,
            .clipboard = clipboard,
            .quickAccess = {},
            .stateDependencies = [this] { return stateFixture.dependencies(); },
            .mainScreenFrame = [this] { return std::optional<QRect>(screenFrame); },
            .mainScreenScale = [] { return std::optional<double>(1.0); },
            .playSound = {},
            .showErrorToast = [this](const QString& message) { errorToasts << message; },
            .copyEditedCaptureIfEnabled = {},
            .rootViewParts = rootViewParts(),
            .history = &history,
        };
    }

    // The file the toolbar's "Save as..." is given; none: the panel is cancelled.
    std::optional<QString> saveAsPath;

    // The root view's parts over the test's stores, with the top toolbar.
    AnnotateMainView::Parts rootViewParts()
    {
        AnnotateMainView::Parts parts = AnnotateMainView::partsOver(defaults, palette, shortcuts);
        parts.toolbar = [this](AnnotateState& state, const AnnotateWindowEventRouter& router) -> QWidget* {
            AnnotateToolbarView::Dependencies deps;
            deps.exportEnvironment = [this] {
                AnnotateExportEnvironment env{.logger = logger};
                env.chooseSavePath = [this](const QString&, const QString&, const QStringList&) { return saveAsPath; };
                return env;
            };
            return new AnnotateToolbarView(state, router, defaults, std::move(deps));
        };
        if (withBottomBar) {
            parts.bottomBar = [this](AnnotateState& state, const AnnotateWindowEventRouter& router) -> QWidget* {
                return new AnnotateBottomBarView(state, router, bottomBarDependencies());
            };
        }
        return parts;
    }

    // The bottom bar over the test's stores and `cloud`, its upload kept in step with the
    // manager's session cache and the session store as the program wires it.
    AnnotateBottomBarView::Dependencies bottomBarDependencies()
    {
        AnnotateExportEnvironment saving{.logger = logger};
        return {
            .defaults = defaults,
            .logger = logger,
            .shortcuts = shortcuts,
            .quickAccessActions = quickAccessActions,
            .dialogs = dialogs,
            .upload =
                {
                    .cloud = *cloud,
                    .fileAccess = fileAccess,
                    .logger = logger,
                    .defaults = defaults,
                    .clock = Clock::system(),
                    .clipboard = *QGuiApplication::clipboard(),
                    .temporaryDirectory = dir.path(),
                    // The test's folder stands for the program's own.
                    .isCaptureInOwnFolders = [this](const QString& path) { return QFileInfo(path).absolutePath() == dir.path(); },
                    .makeSessionData = [this](AnnotateState& state) { return manager.makeSessionData(state, std::nullopt); },
                    .hasHistoryRecord = {},
                    .persistSession = [this](const AnnotationSessionData& session, const QString& path) { store.persist(session, path); },
                    .saveSessionCache =
                        [this](const AnnotationSessionData& session, const QUuid& card) {
                            manager.saveSessionData(std::make_shared<const AnnotationSessionData>(session), card);
                        },
                    .saveToSourceFile = [saving](const QImage& image, const AnnotateState& state) {
                        return AnnotateExporter::saveToFile(image, state, saving);
                    },
                },
            .drag = {.defaults = defaults, .logger = logger, .fallbackRootDirectory = dir.filePath(u"AnnotateDrag"_s)},
        };
    }

    // A w × h PNG file in the test's folder, at `scale` pixels a point.
    QString imageFile(const QString& name, int w, int h, int scale = 1)
    {
        const QString path = dir.filePath(name);
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        image.setDotsPerMeterX(2835 * scale);  // 72 dpi: one pixel a point
        image.setDotsPerMeterY(2835 * scale);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    static AnnotationSessionData session(const QString& path, int annotationCount)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        AnnotationSessionData data;
        data.originalImageData = file.readAll();
        for (int i = 0; i < annotationCount; ++i)
            data.annotations << AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), QRectF(2 + i, 2, 10, 8),
                                               AnnotationProperties{.strokeColor = Qt::red, .strokeWidth = 2});
        return data;
    }

    bool logged(const QString& text) { return logger.lines().join(u'\n').contains(text); }

    // Opens the file as the file opener does and waits until its window is there: the file is
    // read off the GUI thread.
    void openFile(const QString& path)
    {
        const qsizetype before = manager.windowControllers().size();
        manager.openAnnotation(path);
        EXPECT_TRUE(QTest::qWaitFor([&] { return manager.windowControllers().size() > before; }, 10000)) << path.toStdString();
    }

    // Opens the file alone and draws a rectangle over (5, 5, 20, 15), left unsaved; null when no
    // window came up.
    AnnotateWindowController* openWithARectangle(const QString& path)
    {
        openFile(path);
        AnnotateWindowController* controller = manager.windowControllers().value(0);
        if (!controller || !QTest::qWaitForWindowExposed(controller->window()))
            return nullptr;
        controller->state().setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::rectangle(), QRectF(5, 5, 20, 15),
                                                           AnnotationProperties{.strokeColor = Qt::red, .strokeWidth = 2})});
        controller->state().setHasUnsavedChanges(true);
        return controller;
    }
};

TEST_F(AnnotateEditorWindows, ACardHasOneWindowThatReopeningBringsForward)
{
    const QuickAccessItem card = QuickAccessItem::dadevoviza(imageFile(u"card.png"_s, 40, 30), QImage());
    cards << card;
    manager.openAnnotation(card);
    AnnotateWindowController* first = manager.windowController(card.id);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first->window()));
    EXPECT_EQ(activation.policy(), ActivationPolicy::regular);

    manager.openAnnotation(card);
    // The card's file opened as a file reaches the card's window too.
    manager.openAnnotation(card.url, std::make_shared<const AnnotationSessionData>(session(card.url, 3)));
    EXPECT_EQ(manager.windowControllers().size(), 1);
    EXPECT_EQ(manager.windowController(card.id), first);
    EXPECT_EQ(first->state().annotations().size(), 0);  // the session passed with the file was not used
    EXPECT_EQ(quickAccessCalls, (QStringList{u"pause"_s, u"open"_s}));
    EXPECT_TRUE(logged(u"Annotate window reused for item "_s + card.id.toString(QUuid::WithoutBraces).toUpper()));
}

TEST_F(AnnotateEditorWindows, AFileOpensOnItsImageAndTwiceInTwoWindows)
{
    const QString path = imageFile(u"shot.png"_s, 40, 30);
    openFile(path);
    openFile(path);
    const auto controllers = manager.windowControllers();
    ASSERT_EQ(controllers.size(), 2);
    for (AnnotateWindowController* controller : controllers) {
        ASSERT_TRUE(controller->state().sourceImage().has_value());
        EXPECT_EQ(controller->state().sourceImage()->deviceIndependentSize(), QSizeF(40, 30));
        EXPECT_EQ(controller->state().sourceURL(), QUrl::fromLocalFile(path));
        EXPECT_TRUE(controller->originalImageData().has_value());
    }
    EXPECT_NE(controllers[0]->window(), controllers[1]->window());
    EXPECT_TRUE(logged(u"Annotate window opened for URL shot.png"_s));
}

// The editor's first frame, title bar and all, lies inside the screen's available area, centred:
// at its default size where that fits, smaller on a small screen.
TEST_F(AnnotateEditorWindows, TheFirstFrameFitsTheAvailableArea)
{
    struct Case {
        QRect available;
        bool defaultSize;
    };
    const auto text = [](const QRect& r) { return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString(); };
    const QString path = imageFile(u"shot.png"_s, 40, 30);
    for (const Case& c : {Case{QRect(0, 0, 1920, 1080), true}, Case{QRect(0, 0, 1280, 720), false}, Case{QRect(300, 200, 1024, 700), false}}) {
        SCOPED_TRACE(text(c.available));
        screenFrame = c.available;
        QList<QWidget*> before;
        for (AnnotateWindowController* controller : manager.windowControllers())
            before << controller->window();
        openFile(path);
        QWidget* window = nullptr;
        for (AnnotateWindowController* controller : manager.windowControllers())
            if (!before.contains(controller->window()))
                window = controller->window();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Framed by the window manager: its frame adds a title bar.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().top() < window->geometry().top(); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return c.available.contains(window->frameGeometry()); }, 5000))
            << "frame " << text(window->frameGeometry());
        if (c.defaultSize) {
            EXPECT_EQ(window->geometry(), QRect(QPoint(360, 156), AnnotateWindowController::defaultContentSize));
        } else {
            EXPECT_LE((window->frameGeometry().center() - c.available.center()).manhattanLength(), 2)
                << "frame " << text(window->frameGeometry());
            EXPECT_EQ(window->frameGeometry().height(), c.available.height()) << "as tall as fits";
        }
    }
}

// A file that cannot be opened opens no editor, so nothing can be saved over it: the user is told
// which file and why in a message that leaves the program running, and the file stays as it was.
TEST_F(AnnotateEditorWindows, AFileThatCannotBeOpenedIsShownAsSuchAndLeftAsItIs)
{
    const QList<UnopenableImageFile> files = writeUnopenableImageFiles(dir.path());
    for (const UnopenableImageFile& file : files) {
        SCOPED_TRACE(file.name.toStdString());
        manager.openAnnotation(file.path);
        QPointer<QMessageBox> shown;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (QWidget* widget : QApplication::topLevelWidgets())
                    if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                        shown = box;
                return !shown.isNull();
            },
            10000));
        EXPECT_EQ(shown->text(), u"“"_s + file.name + u"” could not be opened."_s);
        EXPECT_TRUE(shown->informativeText().contains(file.reasonPart)) << shown->informativeText().toStdString();
        EXPECT_FALSE(shown->isModal());
        const QString failure = logger.lines().filter(u"Annotate open failed"_s).join(u'\n');
        EXPECT_TRUE(failure.contains(u"fileName="_s + file.name)) << failure.toStdString();
        EXPECT_FALSE(manager.hasOpenWindows());
        EXPECT_TRUE(file.unchanged());
        shown->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.isNull(); }, 5000));
    }
    EXPECT_EQ(fileAccess.stopped, fileAccess.begun);
    EXPECT_FALSE(logged(u"Annotate window opened"_s));
}

// A card whose file cannot be read opens on its thumbnail, but saving never writes over what is at
// the path: it asks for a new file. A card whose file is gone may write it anew.
TEST_F(AnnotateEditorWindows, ACardsUnreadableFileIsNeverSavedOver)
{
    QImage thumbnail(40, 30, QImage::Format_ARGB32);
    thumbnail.fill(Qt::green);
    const QString unreadable = dir.filePath(u"text.png"_s);
    {
        QFile file(unreadable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("hello\n");
    }
    const QString gone = dir.filePath(u"gone.png"_s);
    const QuickAccessItem damaged = QuickAccessItem::dadevoviza(unreadable, thumbnail);
    const QuickAccessItem missing = QuickAccessItem::dadevoviza(gone, thumbnail);
    cards << damaged << missing;
    manager.openAnnotation(damaged);
    manager.openAnnotation(missing);
    AnnotateWindowController* onDamaged = manager.windowController(damaged.id);
    AnnotateWindowController* onMissing = manager.windowController(missing.id);
    ASSERT_NE(onDamaged, nullptr);
    ASSERT_NE(onMissing, nullptr);
    EXPECT_EQ(onDamaged->state().sourcePath(), std::nullopt);
    EXPECT_EQ(onMissing->state().sourcePath(), gone);
    EXPECT_TRUE(logged(u"Annotate source file unreadable; it will not be saved over {fileName=text.png}"_s));

    onDamaged->state().setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(), QRectF(0, 0, 40, 30),
                                                      AnnotationProperties{.strokeColor = Qt::red, .fillColor = Qt::red})});
    onDamaged->state().setHasUnsavedChanges(true);
    onDamaged->executeSaveAndClose();  // the save panel is cancelled
    settle();
    QFile file(unreadable);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("hello\n"));
}

TEST_F(AnnotateEditorWindows, ACardTakesItsCachedSessionBeforeTheStoredOneAndCachesAStoredOne)
{
    const QuickAccessItem cached = QuickAccessItem::dadevoviza(imageFile(u"cached.png"_s, 40, 30), QImage());
    ASSERT_TRUE(store.persist(session(cached.url, 2), cached.url));
    manager.saveSessionData(std::make_shared<const AnnotationSessionData>(session(cached.url, 1)), cached.id);
    manager.openAnnotation(cached);
    ASSERT_NE(manager.windowController(cached.id), nullptr);
    EXPECT_EQ(manager.windowController(cached.id)->state().annotations().size(), 1);

    const QuickAccessItem stored = QuickAccessItem::dadevoviza(imageFile(u"stored.png"_s, 40, 30), QImage());
    ASSERT_TRUE(store.persist(session(stored.url, 2), stored.url));
    manager.openAnnotation(stored);
    ASSERT_NE(manager.windowController(stored.id), nullptr);
    EXPECT_EQ(manager.windowController(stored.id)->state().annotations().size(), 2);
    ASSERT_NE(manager.getSessionData(stored.id), nullptr);
    EXPECT_EQ(manager.getSessionData(stored.id)->annotations.size(), 2);
}

TEST_F(AnnotateEditorWindows, CombiningNeedsTwoImagesAndASessionNeedsOriginalBytes)
{
    manager.openCombineImages({imageFile(u"one.png"_s, 10, 10)});
    EXPECT_FALSE(manager.hasOpenWindows());

    AnnotateState empty(stateFixture.dependencies(), true);
    EXPECT_FALSE(manager.makeSessionData(empty, std::nullopt).has_value());
    EXPECT_TRUE(manager.makeSessionData(empty, QByteArray("bytes")).has_value());
}

// Combining leaves out, and shows, each file it cannot open; a pipe among them does not hold it up.
TEST_F(AnnotateEditorWindows, CombiningLeavesOutAndShowsFilesThatCannotBeOpened)
{
    const QList<UnopenableImageFile> bad = writeUnopenableImageFiles(dir.path());
    const auto named = [&](const QString& name) {
        return *std::find_if(bad.begin(), bad.end(), [&](const UnopenableImageFile& f) { return f.name == name; });
    };
    manager.openCombineImages({imageFile(u"left.png"_s, 20, 10), named(u"hello.png"_s).path, named(u"pipe.png"_s).path,
                               imageFile(u"right.png"_s, 20, 10)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.hasOpenWindows(); }, 10000));
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->state().isCombineMode());
    EXPECT_EQ(controller->state().sourceURL(), QUrl::fromLocalFile(dir.filePath(u"left.png"_s)));
    const QStringList failures = logger.lines().filter(u"Annotate open failed"_s);
    ASSERT_EQ(failures.size(), 2) << failures.join(u'\n').toStdString();
    EXPECT_TRUE(failures[0].contains(u"fileName=hello.png"_s));
    EXPECT_TRUE(failures[1].contains(u"fileName=pipe.png"_s));
    QMessageBox* box = waitForOneMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u"2 files could not be opened."_s);
    EXPECT_EQ(box->informativeText(), u"hello.png\npipe.png"_s);
    box->close();
    EXPECT_EQ(fileAccess.stopped + 1, fileAccess.begun) << "only the window's own access stays";
}

// A combine link naming 3,000 files, nearly all missing, opens one editor on the first images
// that open, up to the limit of one request, and one summary of the rest; only the combined
// files are opened at all.
TEST_F(AnnotateEditorWindows, ACombineLinkFloodingFilesGivesOneEditorAndOneSummary)
{
    ASSERT_EQ(AnnotateManager::maxFilesPerRequest, 24);
    QStringList items;
    QStringList images;
    for (int i = 0; i < 3000; ++i) {
        // 30 real images: the first two, and the last 28.
        const bool real = i < 2 || i >= 2972;
        const QString name = (real ? u"image-%1.png"_s : u"missing-%1.png"_s).arg(i);
        if (real)
            images << imageFile(name, 8, 6);
        items << u"file="_s + QString::fromLatin1(QUrl::toPercentEncoding(dir.filePath(name)));
    }
    const auto action = DidoRazozavoruDeepLinkAction::fromUrl(QUrl(u"didorazozavoru://combine?"_s + items.join(u'&')));
    ASSERT_TRUE(action.has_value());
    EXPECT_EQ(action->logName(), u"openCombine(3000)"_s);
    QStringList paths;
    for (const QUrl& url : action->combineFiles)
        paths << url.toLocalFile();
    manager.openCombineImages(paths);

    QMessageBox* box = waitForOneMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u"2970 files could not be opened."_s);
    EXPECT_EQ(box->informativeText(), u"missing-2.png\nmissing-3.png\nmissing-4.png\nmissing-5.png\nmissing-6.png\n"
                                      u"and 2965 more\n\n6 files were left out. The editor opens at most 24 files at once."_s);
    ASSERT_EQ(manager.windowControllers().size(), 1);
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    EXPECT_EQ(controller->state().combineImageCount(), 24);
    EXPECT_EQ(controller->state().sourceURL(), QUrl::fromLocalFile(images[0]));
    EXPECT_EQ(fileAccess.begun, 24 + 1) << "the 24 combined files, then the window's own access";
    EXPECT_EQ(logger.lines().filter(u"Annotate open failed"_s).size(), 2970);
    EXPECT_TRUE(logged(u"Annotate open request over the file limit {leftOut=6, limit=24}"_s));
    box->close();
}

// 500 files opened with the program at once: the first of them that exist open, up to the limit
// of one request, and one summary names those that could not be opened and counts those left out.
TEST_F(AnnotateEditorWindows, FiveHundredFilesOpenedAtOnceGiveOneSummary)
{
    QStringList paths;
    for (int i = 0; i < 500; ++i)
        paths << (i % 19 == 0 ? imageFile(u"image-%1.png"_s.arg(i), 8, 6) : dir.filePath(u"missing-%1.png"_s.arg(i)));
    ASSERT_EQ(paths.filter(u"image-"_s).size(), 27);
    manager.openAnnotations(paths);

    QMessageBox* box = waitForOneMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(manager.windowControllers().size(), 24);
    EXPECT_EQ(box->text(), u"473 files could not be opened."_s);
    EXPECT_EQ(box->informativeText(), u"missing-1.png\nmissing-2.png\nmissing-3.png\nmissing-4.png\nmissing-5.png\n"
                                      u"and 468 more\n\n3 files were left out. The editor opens at most 24 files at once."_s);
    EXPECT_FALSE(box->isModal());
    EXPECT_FALSE(logged(u"image-456.png"_s)) << "a file left out is not opened";
    box->close();

    // Only files left out: the count is the message.
    manager.openAnnotations(QStringList{imageFile(u"one.png"_s, 8, 6)} + paths.filter(u"image-"_s));
    box = waitForOneMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), u"4 files were left out."_s);
    EXPECT_EQ(box->informativeText(), u"The editor opens at most 24 files at once."_s);
    box->close();
}

TEST_F(AnnotateEditorWindows, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    openFile(imageFile(u"edit.png"_s, 40, 30));
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    AnnotateWindow* window = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    controller->state().setHasUnsavedChanges(true);

    dialogs.answers = {AnnotateUnsavedChangesAnswer::cancel};
    window->close();
    settle();
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(controller->state().hasUnsavedChanges());
    EXPECT_TRUE(manager.hasOpenWindows());

    dialogs.answers = {AnnotateUnsavedChangesAnswer::discard};
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    EXPECT_EQ(dialogs.asked, 2);
    EXPECT_FALSE(manager.hasOpenWindows());
    EXPECT_TRUE(logged(u"Annotate window close request via Esc"_s));
}

TEST_F(AnnotateEditorWindows, EscapeThatCancelsOrDiscardsNeverWritesTheFile)
{
    const QString path = imageFile(u"kept.png"_s, 40, 30);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();
    openFile(path);
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    AnnotateWindow* window = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // A canvas background and a mark: what a save would write over the file.
    controller->state().setBackgroundStyle(BackgroundStyle::gradient(GradientPreset::bluePurple));
    controller->state().setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(), QRectF(0, 0, 40, 30),
                                                       AnnotationProperties{.strokeColor = Qt::red, .fillColor = Qt::red})});
    controller->state().setHasUnsavedChanges(true);

    dialogs.answers = {AnnotateUnsavedChangesAnswer::cancel, AnnotateUnsavedChangesAnswer::discard};
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(manager.hasOpenWindows());
    QTest::keyClick(window, Qt::Key_Escape);
    settle();
    EXPECT_EQ(dialogs.asked, 2);
    EXPECT_FALSE(manager.hasOpenWindows());
    QThreadPool::globalInstance()->waitForDone();
    settle();
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    EXPECT_FALSE(logged(u"Background save"_s));
}

TEST_F(AnnotateEditorWindows, SavingOnCloseWritesTheEditsOverTheFileAndKeepsTheSession)
{
    const QString path = imageFile(u"saved.png"_s, 40, 30);
    openFile(path);
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    AnnotateState& state = controller->state();
    state.setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(), QRectF(0, 0, 40, 30),
                                         AnnotationProperties{.strokeColor = Qt::red, .fillColor = Qt::red})});
    state.setHasUnsavedChanges(true);

    dialogs.answers = {AnnotateUnsavedChangesAnswer::save};
    controller->window()->close();
    settle();
    EXPECT_FALSE(manager.hasOpenWindows());
    const QImage written(path);
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.pixelColor(20, 15), QColor(Qt::red));
    // The session goes beside the file on the store's worker.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.load(path).has_value(); }, 10000));
    EXPECT_EQ(store.load(path)->annotations.size(), 1);
}

TEST_F(AnnotateEditorWindows, SavingAFileOfTheHistoryRefreshesItsRecordAndDropsItsThumbnails)
{
    const QString path = imageFile(u"recorded.png"_s, 40, 30);
    history.addCapture(path, CaptureHistoryType::dadevoviza, std::nullopt, 40, 30);
    const auto recorded = history.readRecords();
    ASSERT_TRUE(recorded && recorded->size() == 1);
    const CaptureHistoryRecord before = recorded->first();
    const QString thumbnail = thumbnails.thumbnailsDirectory() + u"/"_s + HistoryThumbnailGenerator::recordKey(before.id)
                              + u"-preview-v2-1-"_s + QString::number(before.fileSize) + u".jpg"_s;
    {
        QFile f(thumbnail);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpg");
    }
    history.updateThumbnailPath(before.id, thumbnail);
    QList<Notification> posted;
    center.addObserver(u"captureHistoryFileDidChange"_s, [&](const Notification& n) { posted.append(n); });

    openFile(path);
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    controller->state().setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(),
                                                       QRectF(0, 0, 40, 30),
                                                       AnnotationProperties{.strokeColor = Qt::red, .fillColor = Qt::red})});
    controller->state().setHasUnsavedChanges(true);
    controller->performSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !posted.isEmpty(); }, 10000));

    const qint64 written = QFileInfo(path).size();
    ASSERT_NE(written, before.fileSize) << "the edit changed the file";
    const auto after = history.readRecords();
    ASSERT_TRUE(after && after->size() == 1);
    EXPECT_EQ(after->first().fileSize, written);
    EXPECT_EQ(after->first().thumbnailPath, std::nullopt);
    EXPECT_FALSE(QFile::exists(thumbnail));
    ASSERT_EQ(posted.size(), 1);
    EXPECT_EQ(posted[0].userInfo.value(u"filePath"_s).toString(), path);
    EXPECT_EQ(posted[0].userInfo.value(u"recordIDs"_s).value<QList<QUuid>>(), QList<QUuid>{before.id});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 10000));
}

TEST_F(AnnotateEditorWindows, ASavedEditOpensAgainWithItsAnnotationsToEdit)
{
    const QString path = imageFile(u"again.png"_s, 40, 30);
    AnnotateWindowController* controller = openWithARectangle(path);
    ASSERT_NE(controller, nullptr);
    controller->performSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.load(path).has_value(); }, 10000));

    openFile(path);
    AnnotateWindowController* reopened = manager.windowControllers().value(0);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->state().annotations().size(), 1);
    EXPECT_EQ(reopened->state().annotations().first().bounds, QRectF(5, 5, 20, 15));
    // The picture under them is the original, not the flattened result.
    ASSERT_TRUE(reopened->state().sourceImage().has_value());
    EXPECT_EQ(reopened->state().sourceImage()->pixelColor(10, 10), QColor(Qt::blue));
    // A click on the restored rectangle's edge selects it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(reopened->window()));
    settle();
    auto* canvas = reopened->window()->findChild<DrawingCanvasView*>();
    ASSERT_NE(canvas, nullptr);
    const QPointF view = canvas->imageToDisplay(QPointF(5, 12.5));
    const double zoom = reopened->state().zoomLevel();
    const QPoint at(qRound(view.x() * zoom), qRound(canvas->height() - view.y() * zoom));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    EXPECT_EQ(reopened->state().selectedAnnotationIds().size(), 1u) << at.x() << "," << at.y();
    reopened->state().setHasUnsavedChanges(false);
    reopened->window()->close();
    settle();
}

// A picture from elsewhere, edited and left unsaved when the program quits: the history sweep of
// the next start leaves its edits, and opening it again later brings them back.
TEST_F(AnnotateEditorWindows, EditsKeptAtQuitOfAPictureFromElsewhereOpenAgainAfterTheNextStartsSweep)
{
    const QString path = imageFile(u"big.png"_s, 40, 30);
    AnnotateWindowController* controller = openWithARectangle(path);
    ASSERT_NE(controller, nullptr);
    manager.keepUnsavedSessionsForTermination();
    ASSERT_TRUE(logged(u"Unsaved annotate edits kept for next start {fileName=big.png}"_s));
    dialogs.answers = {AnnotateUnsavedChangesAnswer::discard};
    controller->window()->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 10000));

    defaults.set(u"history.retentionDays"_s, qint64(30));
    CaptureHistoryRetentionService retention{{
        .store = history,
        .defaults = defaults,
        .logger = logger,
        .clock = clock,
        .thumbnailsDirectory = thumbnails.thumbnailsDirectory(),
        .isTempFile = [](const QString&) { return false; },
        .cleanupAnnotationSessions = [this](const QSet<QString>& kept, std::optional<QDateTime> keptAtQuitSince) {
            store.cleanup(kept, keptAtQuitSince);
        },
    }};
    retention.sweep();
    ASSERT_TRUE(logged(u"Capture history retention sweep completed"_s));

    openFile(path);
    AnnotateWindowController* reopened = manager.windowControllers().value(0);
    ASSERT_NE(reopened, nullptr);
    ASSERT_EQ(reopened->state().annotations().size(), 1);
    EXPECT_EQ(reopened->state().annotations().first().bounds, QRectF(5, 5, 20, 15));
    reopened->state().setHasUnsavedChanges(false);
    reopened->window()->close();
    settle();
}

// A stored session that cannot be read is reported once, however many steps of the opening look.
TEST_F(AnnotateEditorWindows, AnUnreadableSessionIsReportedOnceAndTheFileOpensOnItsImage)
{
    const QString path = imageFile(u"session.png"_s, 40, 30);
    ASSERT_TRUE(store.persist(session(path, 1), path));
    ASSERT_TRUE(QFile::remove(store.sessionDirectory(AnnotationSessionStore::pathHash(AnnotationSessionStore::normalizedPath(path)))
                              + u"/original.bin"_s));

    manager.openAnnotations({path});
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.windowControllers().size() == 1; }, 10000));
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    EXPECT_TRUE(controller->state().annotations().isEmpty());
    const QStringList failures = logger.lines().filter(u"Annotation sidecar load failed"_s);
    EXPECT_EQ(failures.size(), 1) << failures.join(u'\n').toStdString();
    controller->window()->close();
    settle();
}

// As a user works: a tool from the toolbar, a drag on the canvas, undo and redo, a crop applied
// from the toolbar, and Done writes the rendered result over the file.
TEST_F(AnnotateEditorWindows, ToolbarDrawingUndoCropAndDoneSaveTheRenderedResult)
{
    const QString path = imageFile(u"work.png"_s, 200, 150);
    openFile(path);
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    settle();
    AnnotateState& state = controller->state();
    auto* toolbar = controller->window()->findChild<AnnotateToolbarView*>();
    auto* canvas = controller->window()->findChild<DrawingCanvasView*>();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(canvas, nullptr);
    const auto widgetPoint = [&](QPointF imagePoint) {
        const QPointF view = canvas->imageToDisplay(imagePoint);
        return QPoint(qRound(view.x() * state.zoomLevel()), qRound(canvas->height() - view.y() * state.zoomLevel()));
    };

    QTest::mouseClick(toolbar->toolButton(AnnotationToolType::rectangle), Qt::LeftButton);
    EXPECT_EQ(state.selectedTool(), AnnotationToolType::rectangle);
    const QPoint from = widgetPoint({40, 110}), to = widgetPoint({120, 50});
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 8; ++i)
        QTest::mouseMove(canvas, from + (to - from) * i / 8);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    settle();
    ASSERT_EQ(state.annotations().size(), 1);
    const QRectF drawn = state.annotations().first().bounds;
    EXPECT_NEAR(drawn.left(), 40, 2);
    EXPECT_NEAR(drawn.right(), 120, 2);

    QTest::mouseClick(toolbar->undoButton(), Qt::LeftButton);
    EXPECT_TRUE(state.annotations().isEmpty());
    QTest::mouseClick(toolbar->redoButton(), Qt::LeftButton);
    ASSERT_EQ(state.annotations().size(), 1);

    QTest::mouseClick(toolbar->cropButton(), Qt::LeftButton);
    ASSERT_TRUE(state.isCropInteractionActive());
    state.setCropRect(QRectF(20, 20, 160, 110));
    QTest::mouseClick(toolbar->applyCropButton(), Qt::LeftButton);
    EXPECT_FALSE(state.isCropInteractionActive());
    EXPECT_EQ(state.cropRect(), std::optional(QRectF(20, 20, 160, 110)));

    QTest::mouseClick(toolbar->doneButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 10000));
    const QImage written = QImage(path).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(written.size(), QSize(160, 110));
    // The rectangle's left edge at image x 40 is x 20 of the cropped picture; y up from the crop's bottom.
    const auto isRed = [](QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; };
    bool edgeFound = false;
    for (int x = 17; x <= 23; ++x)
        edgeFound = edgeFound || isRed(written.pixelColor(x, 110 - (80 - 20)));
    EXPECT_TRUE(edgeFound);
    EXPECT_EQ(written.pixelColor(80, 110 - 60), QColor(Qt::blue));  // inside the unfilled rectangle
}

// Pencil strokes drawn on a picture at two pixels a point, then cropped: a level zig-zag, a closed
// loop and a stroke whose ends the crop cuts away are in the file "Save as..." writes and in the
// picture Copy puts on the clipboard (read back by xclip as another program pastes), and a stroke
// drawn after the first save is in the next one.
TEST_F(AnnotateEditorWindows, PencilStrokesOverACropAreInTheSavedAndCopiedPicture)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xclip"_s).isEmpty()) << "xclip is one of the test packages";
    const QString path = imageFile(u"strokes.png"_s, 400, 300, 2);
    openFile(path);
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    settle();
    AnnotateState& state = controller->state();
    // 144 dpi as a whole number of dots a metre: very nearly two pixels a point.
    const double scale = state.sourceImage()->devicePixelRatio();
    ASSERT_NEAR(scale, 2, 0.001);
    auto* toolbar = controller->window()->findChild<AnnotateToolbarView*>();
    auto* canvas = controller->window()->findChild<DrawingCanvasView*>();
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(canvas, nullptr);
    const auto widgetPoint = [&](QPointF imagePoint) {
        const QPointF view = canvas->imageToDisplay(imagePoint);
        return QPoint(qRound(view.x() * state.zoomLevel()), qRound(canvas->height() - view.y() * state.zoomLevel()));
    };
    const auto draw = [&](const QList<QPointF>& points) {
        const qsizetype before = state.annotations().size();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, widgetPoint(points.front()));
        for (qsizetype i = 1; i < points.size(); ++i)
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(canvas, widgetPoint(points[i - 1] + (points[i] - points[i - 1]) * step / 4));
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, widgetPoint(points.back()));
        settle();
        ASSERT_EQ(state.annotations().size(), before + 1);
        state.deselectAnnotation();
    };
    // Image points, y up; each stroke's probe is a point it passes through inside the crop.
    const struct {
        const char* name;
        QList<QPointF> points;
        QPointF probe;
    } strokes[] = {
        {"level zig-zag", {{40, 100}, {60, 85}, {80, 115}, {100, 85}, {120, 100}}, {80, 115}},
        {"closed loop", {{150, 90}, {165, 105}, {150, 120}, {135, 105}, {150, 90}}, {165, 105}},
        {"ends cut away", {{50, 10}, {90, 70}, {130, 75}, {170, 10}}, {110, 72.5}},
    };
    QTest::mouseClick(toolbar->toolButton(AnnotationToolType::pencil), Qt::LeftButton);
    ASSERT_EQ(state.selectedTool(), AnnotationToolType::pencil);
    for (const auto& stroke : strokes)
        draw(stroke.points);

    const QRectF crop(20, 40, 160, 100);
    QTest::mouseClick(toolbar->cropButton(), Qt::LeftButton);
    ASSERT_TRUE(state.isCropInteractionActive());
    state.setCropRect(crop);
    QTest::mouseClick(toolbar->applyCropButton(), Qt::LeftButton);
    ASSERT_EQ(state.cropRect(), std::optional(crop));

    // Whether the picture (the crop at the source's pixels) is red within a pixel of the point.
    const QSize pictureSize(int(std::ceil(crop.width() * scale)), int(std::ceil(crop.height() * scale)));
    const auto redNear = [&](const QImage& picture, QPointF imagePoint) {
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        const int x = qRound(scale * (imagePoint.x() - crop.x())), y = qRound(scale * (crop.bottom() - imagePoint.y()));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (const QColor c = argb.pixelColor(x + dx, y + dy); c.red() > 180 && c.green() < 80 && c.blue() < 80)
                    return true;
        return false;
    };
    const auto saveAs = [&](const QString& name) {
        saveAsPath = dir.filePath(name);
        QTest::mouseClick(toolbar->saveAsButton(), Qt::LeftButton);
        settle();
        const QImage saved(*saveAsPath);
        EXPECT_EQ(saved.size(), pictureSize) << name.toStdString();
        return saved;
    };
    const QImage first = saveAs(u"first.png"_s);
    for (const auto& stroke : strokes)
        EXPECT_TRUE(redNear(first, stroke.probe)) << stroke.name;

    // A level stroke drawn after the save is in the next one.
    const QList<QPointF> late{{40, 60}, {80, 60}, {120, 60}};
    draw(late);
    const QImage second = saveAs(u"second.png"_s);
    EXPECT_FALSE(redNear(first, {80, 60}));
    EXPECT_TRUE(redNear(second, {80, 60}));

    controller->performCopy();
    const QImage copied = QImage::fromData(xclipRead(u"image/png"_s), "PNG");
    ASSERT_EQ(copied.size(), pictureSize);
    for (const auto& stroke : strokes)
        EXPECT_TRUE(redNear(copied, stroke.probe)) << stroke.name << " in the copy";
    EXPECT_TRUE(redNear(copied, {80, 60}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 10000));
}

// With the last tool remembered, an editor keeps only tools the in-place annotation also has: the
// next editor, and the in-place annotation, start with the last of those.
TEST_F(AnnotateEditorWindows, TheRememberedToolIsTheLastOneBothEditorsHave)
{
    defaults.set(AnnotateSettingKeys::rememberLastTool, true);
    defaults.set(AnnotateSettingKeys::defaultTool, u"rectangle"_s);
    openFile(imageFile(u"tools.png"_s, 40, 30));
    AnnotateWindowController* first = manager.windowControllers().value(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state().selectedTool(), AnnotationToolType::rectangle);
    for (const AnnotationToolType tool : {AnnotationToolType::arrow, AnnotationToolType::counter,
                                          AnnotationToolType::filledRectangle, AnnotationToolType::spotlight})
        first->state().activateTool(tool);
    EXPECT_EQ(defaults.stored(AnnotateSettingKeys::lastUsedTool), u"arrow"_s);
    first->window()->close();
    settle();

    openFile(imageFile(u"next.png"_s, 40, 30));
    AnnotateWindowController* next = manager.windowControllers().value(0);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->state().selectedTool(), AnnotationToolType::arrow);
    EXPECT_EQ(AnnotateToolPreference::initialTool(defaults), AnnotationToolType::arrow);
}

TEST_F(AnnotateEditorWindows, AWindowWithoutChangesClosesWithoutAsking)
{
    const QuickAccessItem card = QuickAccessItem::dadevoviza(imageFile(u"plain.png"_s, 40, 30), QImage());
    manager.openAnnotation(card);
    ASSERT_NE(manager.windowController(card.id), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(manager.windowController(card.id)->window()));
    manager.windowController(card.id)->window()->close();
    settle();
    EXPECT_EQ(dialogs.asked, 0);
    EXPECT_FALSE(manager.hasOpenWindows());
    EXPECT_EQ(quickAccessCalls.last(), u"resume"_s);
}

TEST_F(AnnotateEditorWindows, PreviewShowsOnlyTheCanvasAndTheBottomBar)
{
    openFile(imageFile(u"view.png"_s, 40, 30));
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    auto* root = controller->window()->findChild<AnnotateMainView*>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->quickPropertiesBar()->parentWidget()->height(), AnnotateMainView::quickPropertiesBarHeight);
    EXPECT_TRUE(root->toolbar()->isVisible());
    EXPECT_NE(qobject_cast<AnnotateCanvasView*>(root->canvas()), nullptr);

    controller->state().setShowSidebar(true);
    controller->state().setEditorMode(AnnotateState::EditorMode::preview);
    settle();
    EXPECT_FALSE(root->toolbar()->isVisible());
    EXPECT_FALSE(root->quickPropertiesBar()->isVisible());
    EXPECT_FALSE(root->sidebar()->isVisible());
    EXPECT_TRUE(root->canvas()->isVisible());
    EXPECT_TRUE(root->bottomBar()->isVisible());
    EXPECT_EQ(root->canvas()->width(), root->width());
}

TEST_F(AnnotateEditorWindows, TheTaskBarEntryGoesWithTheLastEditorOnlyWhenTheDockIconIsOff)
{
    bool videoEditorOpen = true;
    AnnotateManager manager({.logger = logger,
                             .sessionStore = store,
                             .fileAccess = fileAccess,
                             .activation = activation,
                             .defaults = defaults,
                             .quickAccess = {},
                             .hasScreens = [] { return true; },
                             .videoEditorHasOpenWindows = [&] { return videoEditorOpen; },
                             .windows = [] { return QList<QWindow*>(); },
                             .controllerDependencies = [this](AnnotateManager& m) { return controllerDependencies(m); }});
    defaults.set(u"showDockIcon"_s, false);
    const auto openAndClose = [&] {
        manager.openCombineImages({imageFile(u"a.png"_s, 10, 10), imageFile(u"b.png"_s, 10, 10)});
        // The files are read off the GUI thread.
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.hasOpenWindows(); }, 10000));
        EXPECT_EQ(activation.policy(), ActivationPolicy::regular);
        manager.windowControllers().value(0)->forceClose();
        settle();
        EXPECT_FALSE(manager.hasOpenWindows());
    };
    openAndClose();
    EXPECT_EQ(activation.policy(), ActivationPolicy::regular);  // the video editor is still open
    videoEditorOpen = false;
    openAndClose();
    EXPECT_EQ(activation.policy(), ActivationPolicy::accessory);
}

// Ctrl+V while another program holds the clipboard and keeps it waiting: the editor waits for it
// off the GUI thread, so a capture asked for meanwhile is taken and saved before the paste ends;
// the picture arrives once the owner answers. An owner that never answers ends the paste with
// the error shown.
TEST_F(AnnotateEditorWindows, APasteWaitingForTheClipboardsOwnerHoldsNothingElseUp)
{
    const QString display = QString::fromLocal8Bit(qgetenv("DISPLAY"));
    openFile(imageFile(u"base.png"_s, 40, 30));
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_TRUE(controller && controller->window());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    controller->window()->activateWindow();

    QImage pasted(12, 8, QImage::Format_ARGB32);
    pasted.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(pasted.save(&buffer, "PNG"));
    TestClipboardOwner owner(display);
    ASSERT_TRUE(owner.take({{"image/png", png}}));
    // The program has heard that it no longer holds the clipboard (an earlier test may have copied).
    ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }, 10000));

    QTest::keyClick(controller->window(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return owner.pending() == QStringList{u"TARGETS"_s}; }, 10000));

    LiveCaptureManager live(display);
    QTemporaryDir captures;
    std::optional<MultiDisplayDadevovizaResult> capture;
    live.manager->captureAllDisplays({.saveDirectory = captures.path(), .format = ImageFormat::png(), .switches = {}},
                                     std::nullopt, [&](MultiDisplayDadevovizaResult r) { capture = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return capture.has_value(); }, 30000));
    EXPECT_EQ(capture->savedURLs.size(), 1);
    // The paste is still waiting for its answer.
    EXPECT_EQ(owner.pending(), QStringList{u"TARGETS"_s});
    EXPECT_TRUE(controller->state().annotations().isEmpty());

    ASSERT_TRUE(QTest::qWaitFor([&] {
        owner.answer();
        return controller->state().annotations().size() == 1;
    }, 10000)) << errorToasts.join(u',').toStdString() << " pending " << owner.pending().join(u',').toStdString();
    EXPECT_TRUE(errorToasts.isEmpty());

    // Taken again by the owner, which never answers now.
    clipboard.chosen = &clipboard.impatient;
    ASSERT_TRUE(owner.take({{"image/png", png}}));
    ASSERT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }, 10000));
    QTest::keyClick(controller->window(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errorToasts.isEmpty(); }, 30000));
    EXPECT_EQ(errorToasts, QStringList{L10n::Common::clipboardOwnerDidNotAnswer()});
    EXPECT_EQ(controller->state().annotations().size(), 1);
    EXPECT_TRUE(logged(u"Clipboard image not read"_s));
}

TEST_F(AnnotateEditorWindows, OnlyCardWindowsUpdateTheSessionCache)
{
    const QString path = imageFile(u"file.png"_s, 40, 30);
    openFile(path);
    manager.windowControllers().value(0)->saveSessionCache(session(path, 1));
    EXPECT_FALSE(logged(u"Session cache updated"_s));

    const QuickAccessItem card = QuickAccessItem::dadevoviza(imageFile(u"card.png"_s, 40, 30), QImage());
    manager.openAnnotation(card);
    AnnotateWindowController* controller = manager.windowController(card.id);
    ASSERT_NE(controller, nullptr);
    controller->saveSessionCache(session(card.url, 1));
    controller->saveSessionCache(session(card.url, 2));
    ASSERT_NE(manager.getSessionData(card.id), nullptr);
    EXPECT_EQ(manager.getSessionData(card.id)->annotations.size(), 2);
    const QStringList lines = logger.lines().filter(u"Session cache updated"_s);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].contains(u"embeddedAssets=0"_s)) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(u"embeddedBytes=0"_s)) << lines[1].toStdString();
    // A session made now takes the original bytes the window opened with.
    const auto made = controller->makeSessionSnapshot();
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->originalImageData, session(card.url, 0).originalImageData);
}

// A card's editor that uploads its edit, by the re-upload after "Overwrite" on save or by the
// bottom bar's upload: the file holds the edit, and so does the card's cached session, so the
// card's editor opens again on the edit (not on the session cached when it first opened, as the
// capture left it) and the next save keeps it in the file.
TEST_F(AnnotateEditorWindows, AnUploadedEditOpensAgainAndTheNextSaveKeepsIt)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager storage;
    cloud = storage.manager.get();
    withBottomBar = true;
    quickAccessActions.setEnabled(QuickAccessActionKind::uploadToCloud, true);
    dialogs.alertButton = 0;  // "Overwrite"
    const std::function<void(AnnotateWindowController&)> uploads[] = {
        [](AnnotateWindowController& c) { c.performSave(); },
        [](AnnotateWindowController& c) {
            auto* bar = c.window()->findChild<AnnotateBottomBarView*>();
            ASSERT_NE(bar, nullptr);
            ASSERT_TRUE(bar->canUpload());
            bar->handleCloudUpload();
        },
    };
    int round = 0;
    for (const auto& upload : uploads) {
        SCOPED_TRACE(round == 0 ? "re-upload on save" : "the bar's upload");
        const QString path = imageFile(u"uploaded-%1.png"_s.arg(round++), 40, 30);
        QuickAccessItem card = QuickAccessItem::dadevoviza(path, QImage());
        const UploadResult earlier = awaitUpload([&](auto done) { cloud->upload(path, std::nullopt, std::nullopt, done); });
        ASSERT_TRUE(earlier.has_value()) << earlier.error().description().toStdString();
        card.cloudURL = earlier->publicURL;
        card.cloudKey = earlier->key;
        cards = {card};
        ASSERT_TRUE(store.persist(session(path, 0), path));  // as the capture left it

        manager.openAnnotation(card);
        AnnotateWindowController* controller = manager.windowController(card.id);
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
        // A red block over the picture's lower-left quarter (image points, y up).
        controller->state().setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(),
                                                           QRectF(0, 0, 20, 15),
                                                           AnnotationProperties{.strokeColor = Qt::red, .fillColor = Qt::red})});
        controller->state().setHasUnsavedChanges(true);
        upload(*controller);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 30000)) << "closes once uploaded";
        EXPECT_EQ(QImage(path).pixelColor(10, 25), QColor(Qt::red));

        manager.openAnnotation(card);
        AnnotateWindowController* reopened = manager.windowController(card.id);
        ASSERT_NE(reopened, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(reopened->window()));
        EXPECT_EQ(reopened->state().annotations().size(), 1);
        ASSERT_TRUE(reopened->state().sourceImage().has_value());
        EXPECT_EQ(reopened->state().sourceImage()->pixelColor(10, 25), QColor(Qt::blue)) << "under it, the original";

        reopened->performSave();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 10000));
        EXPECT_EQ(QImage(path).pixelColor(10, 25), QColor(Qt::red)) << "the next save keeps the edit";
        EXPECT_EQ(QImage(path).pixelColor(30, 5), QColor(Qt::blue));
    }
}

// The bar's upload of a picture the user opened from outside the program's folders leaves the
// file byte for byte as it was: the storage gets the edit, from a private copy that is gone once
// the upload ends. (A capture of the program's own is brought up to date: the test above.)
TEST_F(AnnotateEditorWindows, TheBarsUploadOfAPictureFromElsewhereLeavesTheFileAlone)
{
    DZ_REQUIRE_S3RVER();
    S3rverManager storage;
    cloud = storage.manager.get();
    withBottomBar = true;
    quickAccessActions.setEnabled(QuickAccessActionKind::uploadToCloud, true);
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath(u"object.png"_s);
    ASSERT_TRUE(QFile::copy(imageFile(u"object.png"_s, 40, 30), path));
    QFile::remove(dir.filePath(u"object.png"_s));
    const auto contents = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = contents(path);
    ASSERT_FALSE(before.isEmpty());

    openFile(path);
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window()));
    controller->state().setAnnotations({AnnotationItem(QUuid::createUuid(), AnnotationType::filledRectangle(), QRectF(0, 0, 20, 15),
                                                       AnnotationProperties{.strokeColor = Qt::red, .fillColor = Qt::red})});
    controller->state().setHasUnsavedChanges(true);
    auto* bar = controller->window()->findChild<AnnotateBottomBarView*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->canUpload());
    bar->handleCloudUpload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.hasOpenWindows(); }, 30000)) << "closes once uploaded";

    EXPECT_TRUE(contents(path) == before) << "the file is as it was";
    const QUrl link(QGuiApplication::clipboard()->text());
    ASSERT_TRUE(link.isValid());
    EXPECT_TRUE(link.path().endsWith(u".png"_s)) << link.toString().toStdString();
    const URLResponse stored = storage.fetch(link);
    ASSERT_EQ(stored.statusCode, 200);
    const QImage uploaded = QImage::fromData(stored.body, "PNG");
    ASSERT_EQ(uploaded.size(), QSize(40, 30));
    EXPECT_EQ(uploaded.pixelColor(10, 25), QColor(Qt::red)) << "the storage has the edit";
    EXPECT_EQ(uploaded.pixelColor(30, 5), QColor(Qt::blue));
    // The copy's folder of its own (a UUID) in the upload's private folder, the test's folder here.
    for (const QString& entry : QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        EXPECT_TRUE(QUuid::fromString(entry).isNull()) << "the private copy is left: " << entry.toStdString();
}

TEST_F(AnnotateEditorWindows, ACombineWindowNeedsItsFirstImage)
{
    const QString valid = imageFile(u"valid.png"_s, 20, 20);
    // The manager leaves out the files it could not open: none may be left.
    AnnotateWindowController failed(controllerDependencies(manager), std::vector<AnnotateWindowController::CombineImage>{});
    EXPECT_FALSE(failed.state().hasImage());
    EXPECT_FALSE(failed.state().isCombineMode());
    auto opened = AnnotateImageLoading::openImageFile(valid, 1.0);
    ASSERT_TRUE(opened.has_value());
    std::vector<AnnotateWindowController::CombineImage> one;
    one.emplace_back(valid, *std::move(opened));
    AnnotateWindowController single(controllerDependencies(manager), std::move(one));
    EXPECT_TRUE(single.state().hasImage());
    EXPECT_TRUE(single.state().isCombineMode());
    // The combine controls show in the sidebar column while combining.
    const auto combineControlsHidden = [](const AnnotateWindowController& c) {
        return c.window()->findChild<AnnotateMainView*>()->combineControls()->isHidden();
    };
    EXPECT_TRUE(combineControlsHidden(failed));
    EXPECT_FALSE(combineControlsHidden(single));
}

TEST_F(AnnotateEditorWindows, APinnedWindowStaysAboveWithoutFocus)
{
    openFile(imageFile(u"pin.png"_s, 40, 30));
    AnnotateWindow* window = manager.windowControllers().value(0)->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_TRUE(window->isAbove());
    EXPECT_EQ(window->windowLevel(), WindowLevel::activeEditor);
    auto other = std::make_unique<QWidget>();
    other->show();
    other->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    EXPECT_FALSE(window->isAbove());
    EXPECT_EQ(window->windowLevel(), WindowLevel::normal);
    window->setRestingLevel(AnnotateWindowRestingLevel::floating);
    EXPECT_TRUE(window->isAbove());
    EXPECT_EQ(window->windowLevel(), WindowLevel::floating);
}

namespace {

// The buttons, sliders and fields of the bar's shown controls that are cut off by the bar, the
// window or any view between, or that a click at their centre would not reach.
QStringList unreachableBarControls(AnnotateQuickPropertiesBar& bar)
{
    QWidget* window = bar.window();
    QStringList unreachable;
    for (QuickPropertiesSlot slot : bar.visibleSlots()) {
        QuickPropertyControl* control = bar.control(slot);
        QList<QWidget*> parts;
        for (QWidget* w : control->findChildren<QWidget*>())
            if ((qobject_cast<QuickOptionButton*>(w) || qobject_cast<QuickColorSwatchButton*>(w)
                 || qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) || qobject_cast<QLineEdit*>(w))
                && w->isVisibleTo(window))
                parts << w;
        if (parts.isEmpty())
            parts << control;
        for (QWidget* part : parts) {
            const QString name = u"slot %1 %2 %3"_s.arg(int(slot)).arg(QString::fromLatin1(part->metaObject()->className()),
                                                                       part->toolTip());
            bool cut = !part->isVisible();
            for (QWidget* view = part->parentWidget(); view && !cut; view = view->parentWidget())
                cut = !view->rect().contains(QRect(part->mapTo(view, QPoint(0, 0)), part->size()));
            const QPoint centre = part->mapTo(window, part->rect().center());
            QWidget* hit = window->childAt(centre);
            if (cut || !(hit == part || part->isAncestorOf(hit)))
                unreachable << name;
        }
    }
    return unreachable;
}

}  // namespace

// Every tool's row in the editor's bar shows all its controls, whole and clickable, after each
// tool change, at its regular metrics in a wide window and at the compact ones in a narrower one.
TEST_F(AnnotateEditorWindows, TheQuickPropertiesBarShowsEveryControlOfEachToolsRow)
{
    openFile(imageFile(u"bar.png"_s, 400, 300));
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    AnnotateWindow* window = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* root = window->findChild<AnnotateMainView*>();
    ASSERT_NE(root, nullptr);
    auto* bar = qobject_cast<AnnotateQuickPropertiesBar*>(root->quickPropertiesBar());
    ASSERT_NE(bar, nullptr);
    AnnotateState& state = controller->state();
    using T = AnnotationToolType;
    const T tools[] = {T::rectangle, T::filledRectangle, T::oval, T::line, T::arrow, T::text, T::highlighter,
                       T::blur, T::spotlight, T::counter, T::watermark, T::pencil, T::selection};
    const struct {
        int width;
        // The density of the watermark's row, the longest.
        QuickPropertiesDensity watermarkDensity;
    } widths[] = {{1700, QuickPropertiesDensity::regular}, {1150, QuickPropertiesDensity::compact}};
    for (const auto& w : widths) {
        window->resize(w.width, 760);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == w.width; }, 5000)) << window->width();
        for (T tool : tools) {
            SCOPED_TRACE(u"%1 at %2"_s.arg(displayName(tool)).arg(w.width).toStdString());
            state.activateTool(tool);
            QStringList unreachable;
            const bool reachable = QTest::qWaitFor([&] {
                unreachable = unreachableBarControls(*bar);
                return unreachable.isEmpty();
            }, 5000);
            EXPECT_TRUE(reachable) << unreachable.join(u", "_s).toStdString();
            EXPECT_EQ(bar->width(), root->width());
            EXPECT_EQ(bar->mapTo(window, QPoint(0, 0)).x(), 0);
            if (tool == T::watermark)
                EXPECT_EQ(bar->density(), w.watermarkDensity);
        }
    }
}

// A real wheel over a slider of the bar that does not have the focus passes on to the window, and
// the tool's default stays. The pointer moves on an X server of the test's own.
TEST_F(AnnotateEditorWindows, TheWheelOverAnUnfocusedBarSliderChangesNothing)
{
    constexpr const char* childVariable = "DZ_BAR_WHEEL_CHILD";
    if (ChildTestSession::entries(childVariable).isEmpty()) {
        PrivateXServer server;
        ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
        ChildTestSession child(server, {.variable = childVariable,
                                        .entries = {u"run"_s},
                                        .testFilter = u"AnnotateEditorWindows.TheWheelOverAnUnfocusedBarSliderChangesNothing"_s});
        // A failure shows in what the child printed.
        EXPECT_EQ(child.await(u"DONE"_s, 0, 120000), u"ok"_s);
        EXPECT_TRUE(child.finishedCleanly());
        return;
    }
    openFile(imageFile(u"wheel.png"_s, 200, 150));
    AnnotateWindowController* controller = manager.windowControllers().value(0);
    ASSERT_NE(controller, nullptr);
    AnnotateWindow* window = controller->window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* bar = qobject_cast<AnnotateQuickPropertiesBar*>(window->findChild<AnnotateMainView*>()->quickPropertiesBar());
    ASSERT_NE(bar, nullptr);
    AnnotateState& state = controller->state();
    state.activateTool(AnnotationToolType::rectangle);
    settle();
    ASSERT_FALSE(state.canPanInteractively());
    auto* slider = bar->control(QuickPropertiesSlot::strokeWidth)->findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return slider->isVisible(); }, 3000));

    struct WheelWatch : QObject {
        QWidget* window = nullptr;
        int reached = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == window && event->type() == QEvent::Wheel)
                ++reached;
            return false;
        }
    } watch;
    watch.window = window;
    window->installEventFilter(&watch);
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    const double width = state.quickStrokeWidthBinding().value();
    ASSERT_LT(width, 20);

    const QPoint onSlider = slider->mapToGlobal(slider->rect().center());
    ASSERT_EQ(window->childAt(window->mapFromGlobal(onSlider)), slider);
    input.move(onSlider);
    input.button(4, true);
    input.button(4, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watch.reached > 0; }, 5000));
    EXPECT_EQ(state.quickStrokeWidthBinding().value(), width);
    if (!HasFailure())
        ChildTestSession::say(u"DONE 0 ok"_s);
}

// The window's key routing alone, over a state of the test's own.
class AnnotateWindowKeys : public testing::Test {
public:
    AnnotateStateFixture fixture;
    UserDefaults defaults{QString()};
    AnnotateShortcutManager shortcuts{defaults};
    NotificationCenter center;
    std::unique_ptr<AnnotateState> state = fixture.withImage(AnnotateStateFixture::image(200, 150));
    AnnotateWindow window{QRect(100, 100, 900, 700), shortcuts, center};
    AnnotateWindow other{QRect(200, 200, 900, 700), shortcuts, center};
    AnnotateWindowEventRouter router{&window, center};
    AnnotateWindowEventRouter otherRouter{&other, center};
    QObject context;
    QStringList posted;
    QStringList postedToOther;
    int escapes = 0;

    void SetUp() override
    {
        window.setInteractionState(state.get());
        window.onEscape = [this] { return ++escapes, true; };
        for (const QString& name : {AnnotateNotification::save, AnnotateNotification::saveAs, AnnotateNotification::pasteImage,
                                    AnnotateNotification::zoomIn, AnnotateNotification::zoomOut, AnnotateNotification::zoomReset}) {
            router.subscribe(name, &context, [this, name](const QVariantMap&) { posted << name; });
            otherRouter.subscribe(name, &context, [this, name](const QVariantMap&) { postedToOther << name; });
        }
        window.show();
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void startCrop()
    {
        state->setSelectedTool(AnnotationToolType::crop);
        state->setIsCropActive(true);
        state->setCropRect(QRectF(10, 10, 100, 80));
        ASSERT_TRUE(state->isCropInteractionActive());
    }
};

TEST_F(AnnotateWindowKeys, CommandKeysPostToTheirOwnWindowOnly)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString expected;
    } cases[] = {
        {Qt::Key_S, Qt::ControlModifier, AnnotateNotification::save},
        {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, AnnotateNotification::saveAs},
        {Qt::Key_V, Qt::ControlModifier, AnnotateNotification::pasteImage},  // nothing copied inside the editor
        {Qt::Key_Equal, Qt::ControlModifier, AnnotateNotification::zoomIn},
        {Qt::Key_Minus, Qt::ControlModifier, AnnotateNotification::zoomOut},
        {Qt::Key_0, Qt::ControlModifier, AnnotateNotification::zoomReset},
    };
    for (const auto& c : cases) {
        posted.clear();
        QTest::keyClick(&window, c.key, c.modifiers);
        EXPECT_EQ(posted, QStringList{c.expected}) << c.expected.toStdString();
    }
    posted.clear();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);  // not Ctrl alone
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(postedToOther.isEmpty());
}

// On a layout whose letters are not Latin (Russian here) the command keys act by their place; a
// Latin letter acts as itself.
TEST_F(AnnotateWindowKeys, CommandKeysGoByTheirPlaceOnTheKeyboard)
{
    const struct {
        int typed;          // what the layout types on that key (Qt names a Cyrillic letter by its code point)
        uint32_t place;     // the key's place (US keyboard key code)
        Qt::KeyboardModifiers modifiers;
        QString expected;
    } cases[] = {
        {0x042B /* Ы */, 1, Qt::ControlModifier, AnnotateNotification::save},
        {0x042B /* Ы */, 1, Qt::ControlModifier | Qt::ShiftModifier, AnnotateNotification::saveAs},
        {0x041C /* М */, 9, Qt::ControlModifier, AnnotateNotification::pasteImage},
        {Qt::Key_Equal, 24, Qt::ControlModifier, AnnotateNotification::zoomIn},
        // A Latin letter decides by itself wherever it sits (Dvorak: S where O is, O where S is).
        {Qt::Key_S, 31, Qt::ControlModifier, AnnotateNotification::save},
        {Qt::Key_O, 1, Qt::ControlModifier, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        posted.clear();
        const std::optional<uint8_t> keycode = KeyCodeMapping::xKeycode(c.place);
        ASSERT_TRUE(keycode);
        QKeyEvent press(QEvent::KeyPress, c.typed, c.modifiers, *keycode, 0, 0);
        QApplication::sendEvent(&window, &press);
        EXPECT_EQ(posted, c.expected.isEmpty() ? QStringList{} : QStringList{c.expected});
    }

    // Ctrl+Z where Я sits undoes; on AZERTY, W typed where Z sits does not.
    const QUuid id = QUuid::createUuid();
    state->setAnnotations({rectangleItem({10, 10, 20, 20}, id)});
    state->setSelectedAnnotationIds({id});
    state->nudgeSelectedAnnotation(5, 0);
    ASSERT_TRUE(state->canUndo());
    QKeyEvent azertyW(QEvent::KeyPress, Qt::Key_W, Qt::ControlModifier, *KeyCodeMapping::xKeycode(6), 0, 0);
    QApplication::sendEvent(&window, &azertyW);
    EXPECT_TRUE(state->canUndo());
    QKeyEvent undo(QEvent::KeyPress, 0x042F /* Я */, Qt::ControlModifier, *KeyCodeMapping::xKeycode(6), 0, 0);
    QApplication::sendEvent(&window, &undo);
    EXPECT_FALSE(state->canUndo());
}

TEST_F(AnnotateWindowKeys, CtrlSWhileCroppingAppliesTheCropAndEscapeCancelsIt)
{
    startCrop();
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(state->isCropInteractionActive());
    EXPECT_TRUE(posted.isEmpty());
    ASSERT_TRUE(state->cropRect().has_value());

    startCrop();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(state->isCropInteractionActive());
    EXPECT_EQ(escapes, 0);  // the window stays
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(escapes, 1);
}

TEST_F(AnnotateWindowKeys, CtrlWheelZoomsATenthANotchAndATouchpadByItsPixels)
{
    QList<double> deltas;
    router.subscribe(AnnotateNotification::scrollZoom, &context,
                     [&](const QVariantMap& info) { deltas << info.value(u"delta"_s).toDouble(); });
    const QPointF at(450, 350);
    for (const auto& [pixels, angle] : {std::pair{QPoint(), QPoint(0, 120)}, std::pair{QPoint(0, 12), QPoint(0, 90)},
                                        std::pair{QPoint(), QPoint(0, -240)}}) {
        QWheelEvent wheel(at, window.mapToGlobal(at), pixels, angle, Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window, &wheel);
    }
    EXPECT_EQ(deltas, (QList<double>{1.0, 12.0, -2.0}));
}

// A plain wheel pans a canvas that overflows, wherever the window's content sits, but leaves a
// scroll area inside the editor (the sidebar's) to scroll itself.
TEST_F(AnnotateWindowKeys, APlainWheelPansTheCanvasButNotOverAScrollAreaInside)
{
    auto* content = new QWidget;
    auto* canvas = new QWidget(content);
    canvas->setGeometry(0, 0, 600, 600);
    auto* sidebar = new QScrollArea(content);
    sidebar->setGeometry(600, 0, 300, 600);
    window.setContent(content);
    state->updateViewportMetrics({500, 400}, {1000, 600}, 1);
    ASSERT_TRUE(state->canPanInteractively());
    QList<QPointF> pans;
    router.subscribe(AnnotateNotification::panScroll, &context, [&](const QVariantMap& info) {
        pans << QPointF(info.value(u"deltaX"_s).toDouble(), info.value(u"deltaY"_s).toDouble());
    });
    const auto wheel = [](QWidget* over) {
        const QPointF at(10, 10);
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(3, -12), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    };
    wheel(canvas);
    EXPECT_EQ(pans, (QList<QPointF>{QPointF(3, -12)}));
    wheel(sidebar->viewport());
    EXPECT_EQ(pans.size(), 1);
}

// With the pan mode on, a drag on the canvas pans, and the bars' buttons (the pan button among
// them) keep their clicks.
TEST_F(AnnotateWindowKeys, ThePanModeTakesPressesOnTheCanvasOnly)
{
    auto* content = new QWidget;
    auto* canvas = new QWidget(content);
    canvas->setGeometry(0, 0, 600, 600);
    auto* button = new QPushButton(u"Move canvas"_s, content);
    button->setGeometry(620, 10, 120, 30);
    window.setContent(content);
    window.setPanSurface(canvas);
    state->setIsCanvasPanningMode(true);
    int pans = 0;
    router.subscribe(AnnotateNotification::panDrag, &context, [&](const QVariantMap&) { ++pans; });
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(pans, 0);

    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(130, 110), canvas->mapToGlobal(QPointF(130, 110)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(130, 110));
    EXPECT_EQ(pans, 1);
}

TEST(AnnotateWindowController, RestoredSessionImagesTakeTheStoredSizeElseTheScreensScale)
{
    const struct {
        double density;  // of the decoded image
        std::optional<QSizeF> stored;
        std::optional<double> screenScale;
        QSizeF expected;
    } cases[] = {
        {1, QSizeF(50, 40), 2.0, QSizeF(50, 40)},  // the stored logical size wins
        {1, QSizeF(0, 40), 2.0, QSizeF(50, 40)},  // an empty stored size does not
        {1, std::nullopt, 2.0, QSizeF(50, 40)},  // one point a pixel on a 2× screen: half
        {2, std::nullopt, 2.0, QSizeF(50, 40)},  // already at half: kept
        {1, std::nullopt, std::nullopt, QSizeF(50, 40)},  // no screen counts as 2×
        {1, std::nullopt, 1.0, QSizeF(100, 80)},  // a 1× screen changes nothing
    };
    for (const auto& c : cases) {
        QImage image(100, 80, QImage::Format_ARGB32);
        image.setDevicePixelRatio(c.density);
        EXPECT_EQ(AnnotateWindowController::restoredSessionImage(image, c.stored, c.screenScale).deviceIndependentSize(),
                  c.expected)
            << c.density << " " << c.screenScale.value_or(-1);
    }
}
