// The result controller on the session's X server: finish and copy of a GIF result over the
// program's clipboard, read back by xclip as another program pastes; and the keys, which come back
// to the card when its save panel is dismissed.

#include "Features/Recording/Result/RecordingResultControllerRig.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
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

TEST(RecordingResultControllerX11, ADismissedSavePanelGivesTheKeysBackToTheCard)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    X11WindowFixture x11(display);
    XTestInput input(display);
    ASSERT_TRUE(x11.isConnected() && input.isConnected());
    // The program the user typed in, which the window manager would give the keys to.
    const uint32_t typing = x11.showManaged(QRect(1200, 700, 300, 120), QColor(200, 80, 60), u"Typing"_s);
    ASSERT_TRUE(x11.activate(typing));
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return x11.inputFocus() == typing; })) << x11.inputFocus();

    RecordingResultRig r;
    const QString video = r.video(u"clip.mp4"_s);
    ASSERT_FALSE(video.isEmpty());
    const CaptureDownloadService::SavePanel panel = CaptureDownloadService::fileDialogSavePanel();
    int dismissed = 0;
    r.chooser = [&](const QString& base, const QString& extension, const QList<CaptureFileType>& types,
                    std::function<void(std::optional<QString>)> done) {
        panel({r.home.path(), base + u'.' + extension, types}, [&dismissed, done = std::move(done)](std::optional<QString> chosen) {
            dismissed += !chosen;
            done(chosen);
        });
    };
    auto result = r.make(video, RecordingOutputMode::video);
    result->show();
    const uint32_t card = result->window()->windowNumber();
    ASSERT_TRUE(QTest::qWaitFor([&] { return x11.inputFocus() == card; }, 10000)) << x11.inputFocus();

    constexpr uint8_t escape = 9, control = 37, s = 39, space = 65;
    input.keyState(control, true);
    input.key(s);
    input.keyState(control, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return x11.inputFocus() != card && QGuiApplication::focusWindow() != nullptr; }, 10000))
        << "the save panel has the keys";
    input.key(escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dismissed == 1; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11.inputFocus() == card; }, 10000)) << x11.inputFocus();
    input.key(space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return result->model().isPlaying(); }, 5000)) << "the card's keys work again";
    // Closed, it hands them to the program the user typed in, not to wherever the panel left them.
    result->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11.inputFocus() == typing; }, 5000)) << x11.inputFocus();
    x11.destroy(typing);
}
