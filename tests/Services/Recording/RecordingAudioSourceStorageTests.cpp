#include "Services/Recording/RecordingAudioSourceStorage.h"

#include "Services/Recording/RecordingMetadataStore.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Role = RecordingAudioSourceTrackRole;

namespace {

bool writeSourceTestMovie(const QString& path, int audioTracks)
{
    QStringList arguments{u"-v"_s, u"error"_s, u"-y"_s, u"-f"_s, u"lavfi"_s, u"-i"_s, u"testsrc=size=32x32:rate=10:duration=1"_s};
    for (int i = 0; i < audioTracks; ++i)
        arguments << u"-f"_s << u"lavfi"_s << u"-i"_s << u"sine=frequency=%1:duration=1"_s.arg(440 * (i + 1));
    for (int i = 0; i <= audioTracks; ++i)
        arguments << u"-map"_s << QString::number(i);
    arguments << u"-c:v"_s << u"libx264"_s << u"-c:a"_s << u"aac"_s << path;
    QProcess process;
    process.start(u"ffmpeg"_s, arguments);
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

} // namespace

TEST(RecordingAudioSourceTrackRole, RolesFollowTheWritersTrackOrder)
{
    EXPECT_EQ(recordingAudioSourceTrackRoles(true, true), (std::vector{Role::systemAudio, Role::microphone}));
    EXPECT_EQ(recordingAudioSourceTrackRoles(false, true), std::vector{Role::microphone});
    EXPECT_EQ(recordingAudioSourceTrackRoles(true, false), std::vector{Role::systemAudio});
    EXPECT_TRUE(recordingAudioSourceTrackRoles(false, false).empty());
}

TEST(RecordingAudioSourceStorage, AStoredCopyGetsItsTracksPairedWithTheRoles)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    TestLogger log;
    RecordingMetadataStore store({.applicationSupport = dir.filePath(u"support"_s), .searchRoots = {}});
    const QString folder = store.location(RecordingMetadataStoreLayout::unified)->audioSourcesURL;
    RecordingAudioSourceStorage storage(store, log);
    const QString copy = dir.filePath(u".clip-audio-sources-1.mov"_s);
    ASSERT_TRUE(writeSourceTestMovie(copy, 2));

    const auto stored = storage.storeRecordingAudioSourceIfNeeded(copy).result();

    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(QFileInfo(*stored).absolutePath(), folder);
    EXPECT_EQ(QFileInfo(*stored).suffix(), u"mov"_s);
    EXPECT_FALSE(QFileInfo::exists(copy));
    const auto tracks = storage.recordingAudioSourceTracks(stored, {Role::systemAudio, Role::microphone}).result();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_LT(tracks[0].trackID, tracks[1].trackID);
    EXPECT_EQ(tracks[0].role, Role::systemAudio);
    EXPECT_EQ(tracks[1].role, Role::microphone);
    // Three tracks against two roles: no pairing at all.
    const QString three = dir.filePath(u"three.mov"_s);
    ASSERT_TRUE(writeSourceTestMovie(three, 3));
    EXPECT_TRUE(storage.recordingAudioSourceTracks(three, {Role::systemAudio, Role::microphone}).result().empty());
    const QStringList mismatch = log.lines().filter(u"Editor audio source role count mismatch"_s);
    ASSERT_EQ(mismatch.size(), 1);
    EXPECT_TRUE(mismatch[0].contains(u"audioTracks=3"_s) && mismatch[0].contains(u"roles=2"_s)) << mismatch[0].toStdString();

    storage.deleteStoredRecordingAudioSourceIfUnused(stored);
    EXPECT_FALSE(QFileInfo::exists(*stored));
    EXPECT_EQ(log.lines().filter(u"Removed unused editor audio source"_s).size(), 1);
}

TEST(RecordingAudioSourceStorage, AStoreWithoutAFolderLeavesNoHiddenCopyAndNoSource)
{
    QTemporaryDir dir;
    TestLogger log;
    RecordingMetadataStore store({.applicationSupport = QString(), .searchRoots = {}});
    RecordingAudioSourceStorage storage(store, log);
    const QString copy = dir.filePath(u".clip-audio-sources-1.mov"_s);
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("tracks");
    file.close();

    EXPECT_EQ(storage.storeRecordingAudioSourceIfNeeded(copy).result(), std::nullopt);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    const QStringList warning = log.lines().filter(u"Failed to store editor audio source"_s);
    ASSERT_EQ(warning.size(), 1);
    EXPECT_TRUE(warning[0].contains(u"file=.clip-audio-sources-1.mov"_s)) << warning[0].toStdString();
    EXPECT_TRUE(warning[0].contains(RecordingMetadataStoreError::noStoreFolder().description())) << warning[0].toStdString();
    EXPECT_EQ(storage.storeRecordingAudioSourceIfNeeded(std::nullopt).result(), std::nullopt);
    EXPECT_TRUE(storage.recordingAudioSourceTracks(std::nullopt, {Role::systemAudio}).result().empty());
}

TEST(RecordingAudioSourceStorage, PlacingASourceNeverShowsAPartialFileAndKeepsTheSource)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(u"source"_s);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("tracks");
    file.close();

    const auto placed = placeRecordingAudioSource(source, dir.filePath(u"store/AudioSources"_s));

    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(QFileInfo(*placed).suffix(), u"mov"_s);  // the source has no extension
    EXPECT_TRUE(QFileInfo::exists(source));
    QFile stored(*placed);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), "tracks");
    EXPECT_EQ(QDir(dir.filePath(u"store/AudioSources"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(*placed).fileName()});
    EXPECT_FALSE(placeRecordingAudioSource(dir.filePath(u"missing"_s), dir.filePath(u"store"_s)).has_value());
}
