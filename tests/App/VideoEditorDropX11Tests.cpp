// The empty video editor on the session's X server: a file dragged with XTest from a drag source
// of the test's own lights the drop zone while it hovers and, dropped, is handed over as a
// working copy with the dragged file as its original.

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/VideoEditor/Components/VideoEditorEmptyStateView.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"
#include "support/XTestInput.h"

#include <QDir>
#include <QDrag>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QRect kDropSourceWindow(60, 80, 160, 120);
const QRect kDropEditorWindow(300, 60, 640, 420);

// Starts a drag of its URLs when pressed and moved.
class DropFileSource : public QWidget {
public:
    QList<QUrl> urls;
    bool dragging = false;
    Qt::DropAction result = Qt::IgnoreAction;

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) || dragging)
            return;
        dragging = true;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(urls);
        drag->setMimeData(data);
        result = drag->exec(Qt::CopyAction);
        dragging = false;
    }
};

struct DropNoDialogs final : AnnotateWindowDialogs {
    QStringList alerts;
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest& request) override
    {
        alerts << request.informativeText;
        return {};
    }
    void showError(QWidget*, const QString& message, const QString&) override { alerts << message; }
};

void dropGlide(XTestInput& input, QPoint from, QPoint to, int steps)
{
    for (int i = 1; i <= steps; ++i) {
        input.move(from + (to - from) * i / steps);
        QTest::qWait(25);
    }
}

} // namespace

TEST(VideoEditorDropX11, DraggedFileLightsTheZoneAndOpensAsAWorkingCopy)
{
    DZ_REQUIRE_X11();
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    QTemporaryDir files;
    QTemporaryDir temp;
    const QString video = files.filePath(u"Screen Recording.mp4"_s);
    const QString other = files.filePath(u"Other.mp4"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(video, 0.1, 4));
    ASSERT_TRUE(QFile::copy(video, other));

    TestLogger log;
    DropNoDialogs dialogs;
    std::vector<VideoEditorDroppedFile> handedOver;
    VideoEditorEmptyStateView view({log, dialogs, temp.path()},
                                   [&](const VideoEditorDroppedFile& file) { handedOver.push_back(file); }, [] {});
    view.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    view.setGeometry(kDropEditorWindow);
    DropFileSource source;
    source.urls = {QUrl::fromLocalFile(video), QUrl::fromLocalFile(other)};
    source.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    source.setGeometry(kDropSourceWindow);
    view.show();
    source.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.windowHandle()->isExposed() && source.windowHandle()->isExposed(); }, 10000));

    const QPoint from = kDropSourceWindow.center();
    const QPoint zoneCentre = view.dropZone()->mapToGlobal(view.dropZone()->rect().center());
    bool targetedWhileHovering = false;
    // The drag runs its own event loop: the rest of the gesture comes from a timer once it began.
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!source.dragging && waited.elapsed() < 5000)
            return;
        poll.stop();
        dropGlide(input, from + QPoint(0, 20), zoneCentre, 10);
        targetedWhileHovering = QTest::qWaitFor([&] { return view.isTargeted(); }, 2000);
        QTest::qWait(300);
        input.button(1, false);
    });
    input.move(from);
    QTest::qWait(100);
    input.button(1, true);
    poll.start();
    dropGlide(input, from, from + QPoint(0, 20), 5);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !handedOver.empty() || !dialogs.alerts.isEmpty(); }, 20000))
        << "the drop never arrived";
    EXPECT_TRUE(targetedWhileHovering);
    EXPECT_FALSE(view.isTargeted());
    EXPECT_EQ(source.result, Qt::CopyAction);
    EXPECT_TRUE(dialogs.alerts.isEmpty()) << dialogs.alerts.join(u" | "_s).toStdString();
    ASSERT_EQ(handedOver.size(), 1u);
    const VideoEditorDroppedFile& file = handedOver[0];
    EXPECT_EQ(file.originalURL, video);
    ASSERT_TRUE(file.workingFolder.has_value());
    EXPECT_TRUE(QFileInfo(*file.workingFolder).fileName().startsWith(u"VideoEditor_"_s));
    EXPECT_EQ(QFileInfo(*file.workingFolder).absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
    EXPECT_EQ(file.url, QDir(*file.workingFolder).filePath(u"Screen Recording.mp4"_s));
    EXPECT_TRUE(QFile::exists(video)) << "the dragged file stays where it was";
}
