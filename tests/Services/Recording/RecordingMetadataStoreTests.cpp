#include "Services/Recording/RecordingMetadataStore.h"

#include "Platform/Core/FileBookmark.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using Layout = RecordingMetadataStoreLayout;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

RecordingMetadata record(int samples, std::optional<QString> audioSource = std::nullopt)
{
    RecordingMetadata metadata;
    metadata.captureSize = QSizeF(640, 480);
    metadata.samplesPerSecond = 60;
    for (int i = 0; i < samples; ++i)
        metadata.mouseSamples.push_back({i / 60.0, 0.5, 0.25, true});
    metadata.audioSourceURL = std::move(audioSource);
    return metadata;
}

struct StoreFixture {
    TempHome home;
    RecordingMetadataStore store{{.applicationSupport = home.paths().applicationSupport(), .searchRoots = {home.path()}}};

    RecordingMetadataStoreLocation unified() const { return *store.location(Layout::unified); }
    RecordingMetadataStoreLocation legacy() const { return *store.location(Layout::legacy); }
    QString video(const QString& relative, const QByteArray& bytes = "movie") const { return home.writeFile(relative, bytes); }
    MetadataIndex index(const RecordingMetadataStoreLocation& at) const
    {
        return MetadataIndex::fromJson(readAll(at.indexURL)).value_or(MetadataIndex{});
    }
    MetadataIndex index() const { return index(unified()); }
    QStringList entryFiles(const RecordingMetadataStoreLocation& at) const
    {
        return QDir(at.entriesURL).entryList(QDir::Files | QDir::Hidden);
    }
    QStringList entryFiles() const { return entryFiles(unified()); }
    QString entryFile(const MetadataIndexEntry& entry, const RecordingMetadataStoreLocation& at) const
    {
        return at.entriesURL + u'/' + entry.id.toString(QUuid::WithoutBraces).toUpper() + u".json"_s;
    }
};

}  // namespace

TEST(RecordingMetadataStore, SaveMakesOneEntryAndASecondSaveKeepsItsId)
{
    StoreFixture f;
    const QString clip = f.video(u"Videos/Clip.mp4"_s);
    ASSERT_TRUE(f.store.save(record(3), clip));

    const MetadataIndex first = f.index();
    ASSERT_EQ(first.entries.size(), 1u);
    const MetadataIndexEntry& entry = first.entries[0];
    EXPECT_EQ(entry.lastKnownPath, RecordingMetadataStore::normalizedPath(clip));
    EXPECT_FALSE(entry.staleSince);
    const QString name = entry.id.toString(QUuid::WithoutBraces).toUpper() + u".json"_s;
    EXPECT_EQ(f.entryFiles(), QStringList{name});
    EXPECT_TRUE(QRegularExpression(u"^[0-9A-F-]{36}\\.json$"_s).match(name).hasMatch()) << name.toStdString();
    const QByteArray indexText = readAll(f.unified().indexURL);
    EXPECT_LT(indexText.indexOf("\"bookmarkData\""), indexText.indexOf("\"id\""));
    EXPECT_LT(indexText.indexOf("\"id\""), indexText.indexOf("\"lastKnownPath\""));
    EXPECT_FALSE(indexText.contains("staleSince"));
    EXPECT_TRUE(QFileInfo(f.unified().audioSourcesURL).isDir());

    ASSERT_TRUE(f.store.save(record(7), clip));
    const MetadataIndex second = f.index();
    ASSERT_EQ(second.entries.size(), 1u);
    EXPECT_EQ(second.entries[0].id, entry.id);
    EXPECT_EQ(f.entryFiles(), QStringList{name});
    EXPECT_EQ(f.store.load(clip), record(7));
    // Nothing temporary is left beside the files.
    EXPECT_EQ(QDir(QFileInfo(f.unified().indexURL).absolutePath()).entryList(QDir::Files | QDir::Hidden), QStringList{u"index.json"_s});
}

// The video moved to another folder under another name: found by its identity, and the row
// takes the new path; a copy is another file and has no record.
TEST(RecordingMetadataStore, ARecordIsFoundAfterItsVideoIsMovedAndRenamed)
{
    StoreFixture f;
    const QString clip = f.video(u"Videos/Clip.mp4"_s);
    ASSERT_TRUE(f.store.save(record(4), clip));
    const QUuid id = f.index().entries.at(0).id;

    const QString moved = f.home.path() + u"/Desktop/Talk (final).mp4"_s;
    QDir().mkpath(QFileInfo(moved).absolutePath());
    ASSERT_TRUE(QFile::rename(clip, moved));
    EXPECT_EQ(f.store.load(moved), record(4));
    ASSERT_EQ(f.index().entries.size(), 1u);
    EXPECT_EQ(f.index().entries[0].lastKnownPath, RecordingMetadataStore::normalizedPath(moved));
    EXPECT_EQ(f.store.load(clip), std::nullopt);

    ASSERT_TRUE(QFile::copy(moved, f.home.path() + u"/Desktop/copy.mp4"_s));
    EXPECT_EQ(f.store.load(f.home.path() + u"/Desktop/copy.mp4"_s), std::nullopt);

    // A rename told to the store: the row follows by path, the entry file stays.
    const QString renamed = f.home.path() + u"/Videos/Talk.mp4"_s;
    ASSERT_TRUE(QFile::rename(moved, renamed));
    ASSERT_TRUE(f.store.moveAssociation(moved, renamed));
    ASSERT_EQ(f.index().entries.size(), 1u);
    EXPECT_EQ(f.index().entries[0].id, id);
    EXPECT_EQ(f.index().entries[0].lastKnownPath, RecordingMetadataStore::normalizedPath(renamed));
    EXPECT_TRUE(FileBookmark::refersTo(f.index().entries[0].bookmarkData, renamed));
    EXPECT_EQ(f.entryFiles().size(), 1);
    EXPECT_EQ(f.store.load(renamed), record(4));
    // A video without a record moves without error.
    EXPECT_TRUE(f.store.moveAssociation(f.home.path() + u"/none.mp4"_s, renamed));
}

TEST(RecordingMetadataStore, AnEntryFileRemovedByHandDropsItsRow)
{
    StoreFixture f;
    const QString clip = f.video(u"Videos/Clip.mp4"_s);
    const QString other = f.video(u"Videos/Other.mp4"_s);
    ASSERT_TRUE(f.store.save(record(2), clip));
    ASSERT_TRUE(f.store.save(record(3), other));
    ASSERT_TRUE(QFile::remove(f.entryFile(f.index().entries.at(0), f.unified())));

    EXPECT_EQ(f.store.load(clip), std::nullopt);
    ASSERT_EQ(f.index().entries.size(), 1u);
    EXPECT_EQ(f.index().entries[0].lastKnownPath, RecordingMetadataStore::normalizedPath(other));
    EXPECT_EQ(f.store.load(other), record(3));
}

TEST(RecordingMetadataStore, SidecarNamesReplaceTheExtension)
{
    const struct {
        QString video, sidecar;
    } cases[] = {
        {u"/v/Clip 1.mp4"_s, u"/v/Clip 1.didorazozavoru-recording.json"_s},
        {u"/v/talk.final.mov"_s, u"/v/talk.final.didorazozavoru-recording.json"_s},
        {u"/v/noextension"_s, u"/v/noextension.didorazozavoru-recording.json"_s},
        {u"/v/../w/.hidden"_s, u"/w/.hidden.didorazozavoru-recording.json"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingMetadataStore::legacySidecarURL(c.video), c.sidecar) << c.video.toStdString();
}

// A sidecar is read once, kept as it was in a new entry and removed; two videos of one base name
// share it, and the first to be loaded takes it.
TEST(RecordingMetadataStore, SidecarsAreMovedIntoTheStore)
{
    StoreFixture f;
    const QString mp4 = f.video(u"Videos/Clip.mp4"_s);
    const QString mov = f.video(u"Videos/Clip.mov"_s);
    const QString sidecar = f.home.path() + u"/Videos/Clip.didorazozavoru-recording.json"_s;
    writeAll(sidecar, R"({"captureSize": [320, 200], "samplesPerSecond": 60,
                          "mouseSamples": [{"time": 0, "normalizedX": 0.5, "normalizedY": 0.25, "isInsideCapture": true}]})");

    const std::optional<RecordingMetadata> loaded = f.store.load(mp4);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->version, 5);
    EXPECT_EQ(loaded->coordinateSpace, RecordingCoordinateSpace::topLeftNormalized);
    EXPECT_DOUBLE_EQ(loaded->mouseSamples.at(0).normalizedY, 0.75);
    EXPECT_FALSE(QFileInfo::exists(sidecar));
    ASSERT_EQ(f.index().entries.size(), 1u);
    const auto stored = RecordingMetadata::fromJson(readAll(f.entryFile(f.index().entries[0], f.unified())));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->version, 1);
    EXPECT_EQ(stored->coordinateSpace, RecordingCoordinateSpace::bottomLeftNormalized);
    EXPECT_EQ(f.store.load(mov), std::nullopt);
    EXPECT_EQ(f.store.load(mp4), loaded);

    // A sidecar that is not a record hides nothing and is left alone.
    const QString broken = f.video(u"Videos/Broken.mp4"_s);
    writeAll(f.home.path() + u"/Videos/Broken.didorazozavoru-recording.json"_s, "{\"captureSize\": ");
    EXPECT_EQ(f.store.load(broken), std::nullopt);
    EXPECT_TRUE(QFileInfo::exists(f.home.path() + u"/Videos/Broken.didorazozavoru-recording.json"_s));

    // Deleting a video's record with only a sidecar, or with nothing at all, succeeds.
    EXPECT_TRUE(f.store.deleteMetadata(broken));
    EXPECT_FALSE(QFileInfo::exists(f.home.path() + u"/Videos/Broken.didorazozavoru-recording.json"_s));
    EXPECT_TRUE(f.store.deleteMetadata(f.home.path() + u"/Videos/Nothing.mp4"_s));
}

// A record only the legacy store knows moves into the unified store with its audio file; the
// legacy row and entry file go.
TEST(RecordingMetadataStore, TheLegacyStoreIsMovedIntoTheUnifiedOne)
{
    StoreFixture f;
    const QString clip = f.video(u"Videos/Old.mp4"_s);
    const RecordingMetadataStoreLocation legacy = f.legacy();
    const QString legacyAudio = legacy.audioSourcesURL + u"/ABC.mov"_s;
    writeAll(legacyAudio, "tracks");
    MetadataIndexEntry entry{QUuid::createUuid(), RecordingMetadataStore::normalizedPath(clip), *FileBookmark::create(clip), std::nullopt};
    const MetadataIndex legacyIndex{{entry}};
    writeAll(legacy.indexURL, *legacyIndex.toJson());
    RecordingMetadata old = record(2, legacyAudio);
    old.version = 4;
    old.coordinateSpace = RecordingCoordinateSpace::bottomLeftNormalized;
    writeAll(f.entryFile(entry, legacy), *old.toJson());

    const std::optional<RecordingMetadata> loaded = f.store.load(clip);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->version, 5);
    EXPECT_DOUBLE_EQ(loaded->mouseSamples.at(0).normalizedY, 0.75);
    ASSERT_TRUE(loaded->audioSourceURL);
    EXPECT_EQ(*loaded->audioSourceURL, f.unified().audioSourcesURL + u"/ABC.mov"_s);
    EXPECT_EQ(readAll(*loaded->audioSourceURL), "tracks");
    EXPECT_FALSE(QFileInfo::exists(legacyAudio));
    EXPECT_TRUE(f.index(legacy).entries.empty());
    EXPECT_TRUE(f.entryFiles(legacy).isEmpty());
    ASSERT_EQ(f.index().entries.size(), 1u);
    EXPECT_EQ(f.store.load(clip), loaded);

    // Deleting it now removes the moved audio file with it.
    ASSERT_TRUE(f.store.deleteMetadata(clip));
    EXPECT_FALSE(QFileInfo::exists(*loaded->audioSourceURL));
    EXPECT_TRUE(f.index().entries.empty());
    EXPECT_TRUE(f.entryFiles().isEmpty());
}

TEST(RecordingMetadataStore, OnlyTheStoresOwnAudioFilesAreRemovedWithARecord)
{
    StoreFixture f;
    const QString source = f.home.writeFile(u"tmp/.clip-audio-sources"_s, "tracks");
    const auto stored = f.store.storeAudioSource(source);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(QRegularExpression(u"/AudioSources/[0-9A-F-]{36}\\.mov$"_s).match(*stored).hasMatch()) << stored->toStdString();
    EXPECT_TRUE(QFileInfo::exists(source));
    const QString sibling = QFileInfo(f.unified().audioSourcesURL).absolutePath() + u"/AudioSources2/x.mov"_s;
    writeAll(sibling, "other");

    const QString ours = f.video(u"Videos/Ours.mp4"_s);
    const QString theirs = f.video(u"Videos/Theirs.mp4"_s);
    ASSERT_TRUE(f.store.save(record(2, *stored), ours));
    ASSERT_TRUE(f.store.save(record(2, sibling), theirs));
    ASSERT_TRUE(f.store.deleteMetadata(ours));
    ASSERT_TRUE(f.store.deleteMetadata(theirs));
    EXPECT_FALSE(QFileInfo::exists(*stored));
    EXPECT_TRUE(QFileInfo::exists(sibling));
    EXPECT_TRUE(f.index().entries.empty());
    EXPECT_TRUE(f.entryFiles().isEmpty());
}

// A save that cannot bookmark the video, or encode the record, writes nothing.
TEST(RecordingMetadataStore, AFailedSaveLeavesTheStoreAsItWas)
{
    StoreFixture f;
    const QString clip = f.video(u"Videos/Clip.mp4"_s);
    ASSERT_TRUE(f.store.save(record(2), clip));
    const QByteArray index = readAll(f.unified().indexURL);
    const QStringList entries = f.entryFiles();

    const auto missing = f.store.save(record(2), f.home.path() + u"/Videos/Gone.mp4"_s);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind(), RecordingMetadataStoreError::Kind::bookmarkFailed);
    RecordingMetadata infinite = record(2);
    infinite.mouseSamples[1].time = std::numeric_limits<double>::infinity();
    const auto unencodable = f.store.save(infinite, clip);
    ASSERT_FALSE(unencodable);
    EXPECT_EQ(unencodable.error().kind(), RecordingMetadataStoreError::Kind::encodingFailed);

    EXPECT_EQ(readAll(f.unified().indexURL), index);
    EXPECT_EQ(f.entryFiles(), entries);
    EXPECT_EQ(f.store.load(clip), record(2));

    RecordingMetadataStore none({.applicationSupport = QString(), .searchRoots = {}});
    EXPECT_EQ(none.save(record(2), clip).error().kind(), RecordingMetadataStoreError::Kind::noStoreFolder);
    EXPECT_EQ(none.load(clip), std::nullopt);
}

// An index that cannot be read would be replaced by one listing only the newer rows: it is kept
// aside first, each time under a name of its own.
TEST(RecordingMetadataStore, AnUnreadableIndexIsKeptAsideBeforeANewOneIsWritten)
{
    StoreFixture f;
    const QString clip = f.video(u"Videos/Clip.mp4"_s);
    QDir().mkpath(f.unified().entriesURL);
    writeAll(f.unified().indexURL, "{\"entries\": [ not json");

    EXPECT_EQ(f.store.load(clip), std::nullopt);
    ASSERT_TRUE(f.store.save(record(2), clip));
    EXPECT_EQ(readAll(f.unified().indexURL + u".unreadable"_s), "{\"entries\": [ not json");
    EXPECT_EQ(f.index().entries.size(), 1u);

    // Valid JSON but not an index (a row without its bookmark), then a folder in its place.
    writeAll(f.unified().indexURL, R"({"entries": [{"id": "8A0C3C0E-2B4B-4C55-9D55-3A1B6A1F2E10", "lastKnownPath": "/x"}]})");
    const QString other = f.video(u"Videos/Other.mp4"_s);
    ASSERT_TRUE(f.store.save(record(3), other));
    EXPECT_TRUE(readAll(f.unified().indexURL + u".unreadable-2"_s).contains("8A0C3C0E"));
    ASSERT_TRUE(QFile::remove(f.unified().indexURL));
    QDir().mkpath(f.unified().indexURL);
    ASSERT_TRUE(f.store.save(record(4), other));
    EXPECT_TRUE(QFileInfo(f.unified().indexURL + u".unreadable-3"_s).isDir());
    EXPECT_EQ(f.store.load(other), record(4));
}
