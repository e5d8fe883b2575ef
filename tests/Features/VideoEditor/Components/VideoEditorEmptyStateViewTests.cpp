#include "Features/VideoEditor/Components/VideoEditorEmptyStateView.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// Alerts and open panels of the view under test: every request is recorded; the open panel
// runs `beforeAnswer` (the user's world changing while the panel is up) and answers `chosen`.
struct EmptyStateDialogs final : AnnotateWindowDialogs {
    QList<AnnotateAlertRequest> alerts;
    QList<AnnotateOpenPanelRequest> openPanels;
    QStringList chosen;
    std::function<void()> beforeAnswer;

    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest& request) override
    {
        openPanels << request;
        if (beforeAnswer)
            beforeAnswer();
        return chosen;
    }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        alerts << request;
        return {.button = 0};
    }
    void showError(QWidget*, const QString& message, const QString&) override { ADD_FAILURE() << "unexpected showError " << message; }
};

bool emptyStateWrite(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray emptyStateRead(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A view over its own logger, dialogs and temporary folder, with the files it is given in a
// folder of their own.
struct EmptyStateRig {
    QTemporaryDir temp;
    QTemporaryDir files;
    TestLogger log;
    EmptyStateDialogs dialogs;
    std::vector<VideoEditorDroppedFile> handedOver;
    int cancels = 0;
    std::unique_ptr<VideoEditorEmptyStateView> view;

    explicit EmptyStateRig(qint64 maxCopyBytes = kVideoEditorDropMaxBytes)
    {
        view = std::make_unique<VideoEditorEmptyStateView>(
            VideoEditorEmptyStateView::Dependencies{log, dialogs, temp.path(), maxCopyBytes},
            [this](const VideoEditorDroppedFile& file) { handedOver.push_back(file); }, [this] { ++cancels; });
        view->resize(640, 420);
    }

    QString file(const QString& name) const { return files.filePath(name); }
    // A short real video, made once per rig.
    QString video(const QString& name)
    {
        const QString path = file(name);
        if (!QFile::exists(path)) {
            QDir().mkpath(QFileInfo(path).path());
            EXPECT_TRUE(TestVideos::writeColourChangeVideo(path, 0.1, 4));
        }
        return path;
    }

    // Drops the URLs on the drop zone; whether the zone took the drop.
    bool drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        return drop(data);
    }
    bool drop(const QMimeData& data)
    {
        QWidget* zone = view->dropZone();
        // As the drag manager does: an enter first, whatever it answers.
        QDragEnterEvent enter(zone->rect().center(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(zone, &enter);
        QDropEvent event(QPointF(zone->rect().center()), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(zone, &event);
        return event.isAccepted();
    }
    // Waits for the drop's outcome: a hand-off or an alert.
    bool settled()
    {
        return QTest::qWaitFor([this] { return !handedOver.empty() || !dialogs.alerts.isEmpty(); }, 20000);
    }
    // Lets queued work run, for outcomes that must not come.
    void drain()
    {
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }
    QStringList workingFolders() const
    {
        return QDir(temp.path()).entryList({u"VideoEditor_*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QStringList alertTexts() const
    {
        QStringList texts;
        for (const AnnotateAlertRequest& alert : dialogs.alerts)
            texts << alert.informativeText;
        return texts;
    }
    QStringList logged(const QString& message) { return log.lines().filter(message); }
};

} // namespace

TEST(VideoEditorEmptyStateView, DropHandsOverAWorkingCopyOfTheFirstFileOnly)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    EmptyStateRig rig;
    const QString first = rig.video(u"first.mp4"_s);
    const QString second = rig.video(u"second.mp4"_s);
    const QString third = rig.video(u"third.mov"_s);

    EXPECT_TRUE(rig.drop({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second), QUrl::fromLocalFile(third)}));
    ASSERT_TRUE(rig.settled());
    rig.drain();

    EXPECT_TRUE(rig.dialogs.alerts.isEmpty()) << rig.alertTexts().join(u" | "_s).toStdString();
    ASSERT_EQ(rig.handedOver.size(), 1u);
    const VideoEditorDroppedFile& file = rig.handedOver[0];
    ASSERT_EQ(rig.workingFolders().size(), 1);
    const QString folder = QDir(rig.temp.path()).filePath(rig.workingFolders()[0]);
    EXPECT_EQ(file.workingFolder, folder);
    EXPECT_EQ(file.url, QDir(folder).filePath(u"first.mp4"_s));
    EXPECT_EQ(file.originalURL, first);
    EXPECT_EQ(emptyStateRead(file.url), emptyStateRead(first));

    const QStringList loaded = rig.logged(u"Video editor loading file"_s);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_TRUE(loaded[0].contains(u"[INF][EDITOR]"_s)) << loaded[0];
    EXPECT_TRUE(loaded[0].contains(u"validateAndLoad()"_s)) << loaded[0];
    EXPECT_TRUE(loaded[0].contains(u"fileName=first.mp4"_s)) << loaded[0];
    EXPECT_TRUE(loaded[0].contains(u"hasOriginalURL=true"_s)) << loaded[0];
    const QStringList prepared = rig.logged(u"Video editor drop prepared working copy"_s);
    ASSERT_EQ(prepared.size(), 1);
    EXPECT_TRUE(prepared[0].contains(u"handleDrop()"_s)) << prepared[0];
    EXPECT_EQ(rig.logged(u"second.mp4"_s), QStringList());
}

TEST(VideoEditorEmptyStateView, SameNamedDropsGetFoldersOfTheirOwn)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    EmptyStateRig rig;
    const QString a = rig.video(u"a/Recording.mp4"_s);
    const QString b = rig.file(u"b/Recording.mp4"_s);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(b).path()));
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(b, 0.05, 6));

    EXPECT_TRUE(rig.drop({QUrl::fromLocalFile(a)}));
    EXPECT_TRUE(rig.drop({QUrl::fromLocalFile(b)}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.handedOver.size() == 2 || !rig.dialogs.alerts.isEmpty(); }, 20000));

    ASSERT_EQ(rig.handedOver.size(), 2u) << rig.alertTexts().join(u" | "_s).toStdString();
    // In the order dropped, each in its own folder under the file's own name.
    EXPECT_EQ(rig.handedOver[0].originalURL, a);
    EXPECT_EQ(rig.handedOver[1].originalURL, b);
    EXPECT_NE(rig.handedOver[0].workingFolder, rig.handedOver[1].workingFolder);
    for (const VideoEditorDroppedFile& file : rig.handedOver) {
        EXPECT_EQ(QFileInfo(file.url).fileName(), u"Recording.mp4"_s);
        EXPECT_EQ(emptyStateRead(file.url), emptyStateRead(*file.originalURL));
    }
    EXPECT_EQ(rig.workingFolders().size(), 2);
}

TEST(VideoEditorEmptyStateView, FailedDropsShowWhyAndKeepNothing)
{
    struct Case {
        const char* name;
        std::function<QUrl(EmptyStateRig&)> make;
        qint64 maxCopyBytes;
        bool taken;                    // the zone took the drop (the copy was started)
        std::optional<QString> alert;  // none: the drag was refused as it entered, quietly
        std::optional<QString> logEntry;
    };
    const QString unsupported = L10n::VideoEditor::unsupportedFileType();
    const QString rejected = u"Video editor drop rejected; unsupported type"_s;
    const std::vector<Case> cases = {
        {"unsupported type",
         [](EmptyStateRig& r) {
             emptyStateWrite(r.file(u"notes.txt"_s), "words");
             return QUrl::fromLocalFile(r.file(u"notes.txt"_s));
         },
         kVideoEditorDropMaxBytes, false, std::nullopt, std::nullopt},
        {"remote file", [](EmptyStateRig&) { return QUrl(u"https://example.com/clip.mp4"_s); }, kVideoEditorDropMaxBytes,
         false, std::nullopt, std::nullopt},
        {"device", [](EmptyStateRig&) { return QUrl::fromLocalFile(u"/dev/null"_s); }, kVideoEditorDropMaxBytes, false,
         std::nullopt, std::nullopt},
        // Named as videos, so the drag is taken; the drop looks at what they are, never opening
        // the pipe.
        {"pipe named as a video",
         [](EmptyStateRig& r) {
             ::mkfifo(QFile::encodeName(r.file(u"pipe.mp4"_s)).constData(), 0600);
             return QUrl::fromLocalFile(r.file(u"pipe.mp4"_s));
         },
         kVideoEditorDropMaxBytes, false, unsupported, rejected},
        {"folder named as a video",
         [](EmptyStateRig& r) {
             QDir().mkpath(r.file(u"folder.mp4"_s));
             return QUrl::fromLocalFile(r.file(u"folder.mp4"_s));
         },
         kVideoEditorDropMaxBytes, false, unsupported, rejected},
        {"file gone by the drop", [](EmptyStateRig& r) { return QUrl::fromLocalFile(r.file(u"gone.mp4"_s)); },
         kVideoEditorDropMaxBytes, false, L10n::VideoEditor::fileNotFound(), rejected},
        {"copy failure",
         [](EmptyStateRig& r) {
             emptyStateWrite(r.file(u"big.mp4"_s), QByteArray(4096, 'x'));
             return QUrl::fromLocalFile(r.file(u"big.mp4"_s));
         },
         1024, true,
         L10n::VideoEditor::failedToPrepareFile(VideoEditorDropError{.kind = VideoEditorDropError::Kind::tooLarge,
                                                                     .size = 4096,
                                                                     .maxBytes = 1024}
                                                    .description()),
         u"[ERR][EDITOR]"_s},
        // A regular file whose bytes cannot be read (reading it at offset 0 fails with EIO).
        {"unreadable file",
         [](EmptyStateRig& r) {
             QFile::link(u"/proc/self/mem"_s, r.file(u"memory.mp4"_s));
             return QUrl::fromLocalFile(r.file(u"memory.mp4"_s));
         },
         kVideoEditorDropMaxBytes, true, L10n::VideoEditor::couldNotReadFile(), u"[ERR][EDITOR]"_s},
        // Its content says otherwise than its name.
        {"not a video",
         [](EmptyStateRig& r) {
             emptyStateWrite(r.file(u"notes.mp4"_s), "These are plain words, not a movie.\n");
             return QUrl::fromLocalFile(r.file(u"notes.mp4"_s));
         },
         kVideoEditorDropMaxBytes, true, L10n::VideoEditor::selectValidVideoOrGIFFile(),
         u"Video editor load rejected; invalid type"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyStateRig rig(c.maxCopyBytes);
        const QUrl url = c.make(rig);
        EXPECT_EQ(rig.drop({url}), c.taken);
        if (c.alert) {
            ASSERT_TRUE(rig.settled());
        }
        rig.drain();
        EXPECT_TRUE(rig.handedOver.empty());
        EXPECT_TRUE(rig.workingFolders().isEmpty()) << "a copy that is not handed over is removed";
        if (!c.alert) {
            EXPECT_TRUE(rig.dialogs.alerts.isEmpty());
            continue;
        }
        ASSERT_EQ(rig.dialogs.alerts.size(), 1);
        const AnnotateAlertRequest& alert = rig.dialogs.alerts[0];
        EXPECT_EQ(alert.message, L10n::VideoEditor::invalidFileTitle());
        EXPECT_EQ(alert.informativeText, *c.alert);
        EXPECT_EQ(alert.buttons, QStringList{L10n::Common::ok()});
        EXPECT_EQ(rig.logged(*c.logEntry).size(), 1) << rig.log.lines().join(u'\n').toStdString();
    }
}

TEST(VideoEditorEmptyStateView, CopyFailureIsLoggedWithTheDroppedName)
{
    EmptyStateRig rig(16);
    ASSERT_TRUE(emptyStateWrite(rig.file(u"Long Take.mov"_s), QByteArray(64, 'x')));
    EXPECT_TRUE(rig.drop({QUrl::fromLocalFile(rig.file(u"Long Take.mov"_s))}));
    ASSERT_TRUE(rig.settled());
    const QStringList failed = rig.logged(u"Video editor drop working copy failed: The file is"_s);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(u"[ERR][EDITOR]"_s)) << failed[0];
    EXPECT_TRUE(failed[0].contains(u"handleDrop()"_s)) << failed[0];
    EXPECT_TRUE(failed[0].contains(u"fileName=Long Take.mov"_s)) << failed[0];
}

TEST(VideoEditorEmptyStateView, DragWithoutAFileIsRefusedQuietly)
{
    EmptyStateRig rig;
    QMimeData text;
    text.setText(u"clip.mp4"_s);
    EXPECT_FALSE(rig.drop(text));
    rig.drain();
    EXPECT_TRUE(rig.dialogs.alerts.isEmpty());
    EXPECT_TRUE(rig.handedOver.empty());
}

TEST(VideoEditorEmptyStateView, BrowseHandsTheChosenFileOverInPlace)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    EmptyStateRig rig;
    const QString gif = rig.file(u"loop.gif"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(gif, 0.1, 4));
    rig.dialogs.chosen = {gif};

    rig.view->browseButton()->click();

    ASSERT_EQ(rig.dialogs.openPanels.size(), 1);
    const AnnotateOpenPanelRequest& panel = rig.dialogs.openPanels[0];
    EXPECT_FALSE(panel.allowsMultipleSelection);
    EXPECT_TRUE(panel.fileExtensions.contains(u"mp4"_s));
    EXPECT_TRUE(panel.fileExtensions.contains(u"mov"_s));
    EXPECT_TRUE(panel.fileExtensions.contains(u"gif"_s));
    ASSERT_EQ(rig.handedOver.size(), 1u);
    EXPECT_EQ(rig.handedOver[0], (VideoEditorDroppedFile{.url = gif, .originalURL = gif, .workingFolder = std::nullopt}));
    EXPECT_TRUE(rig.workingFolders().isEmpty()) << "a chosen file is not copied";
    EXPECT_TRUE(rig.dialogs.alerts.isEmpty());
    EXPECT_EQ(rig.logged(u"Video editor browse selected file"_s).filter(u"fileName=loop.gif"_s).size(), 1);
}

TEST(VideoEditorEmptyStateView, BrowsedFileDeletedBeforeItIsCheckedIsNotFound)
{
    EmptyStateRig rig;
    const QString video = rig.file(u"clip.mp4"_s);
    ASSERT_TRUE(emptyStateWrite(video, "soon gone"));
    rig.dialogs.chosen = {video};
    rig.dialogs.beforeAnswer = [&] { QFile::remove(video); };

    rig.view->browseButton()->click();

    EXPECT_TRUE(rig.handedOver.empty());
    EXPECT_EQ(rig.alertTexts(), QStringList{L10n::VideoEditor::fileNotFound()});
    EXPECT_EQ(rig.logged(u"Video editor load rejected; file missing"_s).size(), 1);
}

TEST(VideoEditorEmptyStateView, BrowsedNonVideosAreRefusedWithoutBeingRead)
{
    EmptyStateRig rig;
    const QString fifo = rig.file(u"pipe.mov"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString text = rig.file(u"notes.mp4"_s);
    ASSERT_TRUE(emptyStateWrite(text, "plain words\n"));
    for (const QString& path : {fifo, text, u"/dev/null"_s}) {
        rig.dialogs.chosen = {path};
        rig.view->browseButton()->click();
    }
    EXPECT_TRUE(rig.handedOver.empty());
    EXPECT_EQ(rig.alertTexts(), QStringList(3, L10n::VideoEditor::selectValidVideoOrGIFFile()));
}

TEST(VideoEditorEmptyStateView, CancellingChangesNothing)
{
    EmptyStateRig rig;
    rig.dialogs.chosen = {};
    rig.view->browseButton()->click();  // the open panel cancelled
    rig.view->cancelButton()->click();
    rig.drain();

    EXPECT_EQ(rig.cancels, 1);
    EXPECT_TRUE(rig.handedOver.empty());
    EXPECT_TRUE(rig.dialogs.alerts.isEmpty());
    EXPECT_TRUE(rig.workingFolders().isEmpty());
    EXPECT_EQ(rig.logged(u"Video editor browse cancelled"_s).size(), 1);
    EXPECT_EQ(rig.view->cancelButton()->shortcut(), QKeySequence(Qt::Key_Escape));
}

TEST(VideoEditorEmptyStateView, ZoneLightsUpOnlyForAnAcceptableDrag)
{
    EmptyStateRig rig;
    const QString video = rig.file(u"clip.mp4"_s);
    ASSERT_TRUE(emptyStateWrite(video, "named as a video"));
    const QString text = rig.file(u"notes.txt"_s);
    ASSERT_TRUE(emptyStateWrite(text, "words"));
    rig.view->show();
    QWidget* zone = rig.view->dropZone();
    EXPECT_EQ(zone->size(), QSize(400, 250));

    const auto enter = [&](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent event(zone->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(zone, &event);
        return event.isAccepted();
    };
    const auto leave = [&] {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(zone, &event);
    };
    // A point of the zone's fill, clear of its border and its children.
    const auto fillAt = [&] { return rig.view->grab().toImage().pixelColor(zone->geometry().topLeft() + QPoint(30, 30)); };
    const QColor idle = fillAt();

    EXPECT_FALSE(enter({QUrl::fromLocalFile(text), QUrl::fromLocalFile(video)})) << "only the first item counts";
    EXPECT_FALSE(enter({QUrl(u"https://example.com/clip.mp4"_s)}));
    EXPECT_FALSE(enter({QUrl::fromLocalFile(u"/dev/null"_s)}));
    EXPECT_FALSE(rig.view->isTargeted());

    EXPECT_TRUE(enter({QUrl::fromLocalFile(video), QUrl::fromLocalFile(text)}));
    EXPECT_TRUE(rig.view->isTargeted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.view->highlight() == 1.0; }, 5000));
    const QColor targeted = fillAt();
    const QColor accent = rig.view->palette().color(QPalette::Highlight);
    const QColor window = idle;
    // A tenth of the accent over the window colour.
    EXPECT_NEAR(targeted.redF(), window.redF() * 0.9 + accent.redF() * 0.1, 0.02);
    EXPECT_NEAR(targeted.greenF(), window.greenF() * 0.9 + accent.greenF() * 0.1, 0.02);
    EXPECT_NEAR(targeted.blueF(), window.blueF() * 0.9 + accent.blueF() * 0.1, 0.02);

    leave();
    EXPECT_FALSE(rig.view->isTargeted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.view->highlight() == 0.0; }, 5000));
    EXPECT_EQ(fillAt(), idle);
}
