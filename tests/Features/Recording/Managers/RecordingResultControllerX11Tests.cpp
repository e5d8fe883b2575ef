// Finish and copy of a GIF result over the program's clipboard on the session's X server, read
// back by xclip as another program pastes.

#include "Features/Recording/Managers/RecordingResultControllerRig.h"
#include "support/Session.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

TEST(RecordingResultControllerX11, FinishAndCopyLeavesTheGIFOnTheClipboard)
{
    DZ_REQUIRE_X11();
    ASSERT_FALSE(QStandardPaths::findExecutable(u"xclip"_s).isEmpty()) << "xclip is one of the test packages";
    RecordingResultRig r;
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    auto result = r.make(video, RecordingOutputMode::gif);
    result->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->model().canExport(); }, 20000));
    const QString gif = *result->model().outputURL();
    RecordingResultRig::press(*result, &RecordingResultView::finishAndCopyButton);
    EXPECT_TRUE(result->isClosed());
    EXPECT_EQ(r.finished, 1);

    QProcess xclip;
    xclip.start(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-o"_s, u"-t"_s, u"text/uri-list"_s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(xclip.readAllStandardOutput()).trimmed(), QUrl::fromLocalFile(gif).toString());
    EXPECT_TRUE(QFileInfo::exists(gif)) << "the GIF stays beside where the video was";
    EXPECT_FALSE(QFileInfo::exists(video));
}
