#include "Services/ScreenRecording/InterruptedRecordingRecovery.h"

#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Media/MovieWriter.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/ScreenRecording/RecordingProcessingLock.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "support/MovieBoxes.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class InterruptedRecordingFileAccess final : public SandboxFileAccessing {
public:
    QString resolvedExportDirectoryURL() override { return {}; }
    ScopedAccess beginAccessingURL(const QString& path) override { return ScopedAccess(path, path, false); }
};

struct InterruptedRecordingFixture {
    TempHome home;
    UserDefaults defaults{QString()};
    TestLogger log;
    PreferencesManager preferences{defaults, log};
    InterruptedRecordingFileAccess access;
    TempCaptureManager tempCaptures{preferences, access, defaults, home.paths(), log};
    InterruptedRecordingRecovery recovery{tempCaptures, log, ffmpegMovieFileProbe()};
    QString saveFolder = home.path() + u"/Videos"_s;

    // A processing folder of its own holding "take.mp4" as a writer that never got to its stop
    // leaves it, with `frames` frames appended (none: the header alone).
    QString interruptedRecording(int frames)
    {
        const QString folder = tempCaptures.recordingProcessingDirectory() + u'/' + QString::number(++m_folders);
        EXPECT_TRUE(QDir().mkpath(folder));
        const QString file = folder + u"/take.mp4"_s;
        auto made = ffmpegMovieWriters()->create(file, MovieContainer::mpeg4);
        EXPECT_TRUE(made);
        if (!made)
            return folder;
        MovieWriter& writer = **made;
        EXPECT_TRUE(writer.addVideoTrack({.width = 160, .height = 120, .framesPerSecond = 30, .constantRateFactor = 30}));
        writer.startWriting();
        writer.startSession(0);
        QImage picture(160, 120, QImage::Format_RGB32);
        for (int i = 0; i < frames; ++i) {
            picture.fill(QColor::fromHsv(i * 7 % 360, 200, 200));
            EXPECT_TRUE(QTest::qWaitFor([&] { return writer.isReadyForVideo(); }, 10000));
            writer.appendVideo(picture, int64_t(i) * 1'000'000'000 / 30);
        }
        if (frames > 0)
            EXPECT_TRUE(QTest::qWaitFor([&] { return movieTopLevelBoxes(file).count(u"moof"_s) >= 2; }, 30000));
        // Closed as it is, without its last fragment or an index: what a kill leaves.
        writer.cancel();
        return folder;
    }

private:
    int m_folders = 0;
};

}  // namespace

// A folder a running recording holds stays as it is until that recording lets go of it; a file
// the run left before its first fragment holds nothing and goes; a folder without a recording
// is no business of the recovery.
TEST(InterruptedRecordingRecovery, FinishesWhatNoRecordingHoldsAndKeepsEveryPicture)
{
    InterruptedRecordingFixture f;
    const QString held = f.interruptedRecording(90);
    const QString free = f.interruptedRecording(90);
    const QString empty = f.interruptedRecording(0);
    const QString other = f.tempCaptures.recordingProcessingDirectory() + u"/no-recording"_s;
    ASSERT_TRUE(QDir().mkpath(other));
    QFile(other + u"/.audio-copy.m4a"_s).open(QIODevice::WriteOnly);
    std::optional<RecordingProcessingLock> recording = RecordingProcessingLock::take(held, RecordingProcessingLock::Mode::shared);
    ASSERT_TRUE(recording);

    EXPECT_EQ(f.recovery.recover(f.saveFolder), QStringList{f.saveFolder + u"/take.mp4"_s});
    EXPECT_TRUE(QFileInfo::exists(held + u"/take.mp4"_s));
    EXPECT_FALSE(QFileInfo::exists(free));
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_TRUE(QFileInfo::exists(other + u"/.audio-copy.m4a"_s));
    const QString saved = f.saveFolder + u"/take.mp4"_s;
    const std::optional<MovieFileFacts> facts = ffmpegMovieFileProbe().probe(saved);
    ASSERT_TRUE(facts && facts->durationSeconds);
    EXPECT_GT(*facts->durationSeconds, 1.0);
    EXPECT_FALSE(movieTopLevelBoxes(saved).contains(u"moof"_s)) << movieTopLevelBoxes(saved).join(u',').toStdString();
    EXPECT_TRUE(ffmpegMovieFileProbe().decodesVideoFrame(saved));

    // The recording has ended; the next start finishes its file under a free name.
    recording.reset();
    EXPECT_EQ(f.recovery.recover(f.saveFolder), QStringList{f.saveFolder + u"/take_2.mp4"_s});
    EXPECT_FALSE(QFileInfo::exists(held));
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_TRUE(f.recovery.recover(f.saveFolder).isEmpty());
}
