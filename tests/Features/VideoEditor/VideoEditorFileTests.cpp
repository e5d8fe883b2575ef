#include "Features/VideoEditor/VideoEditorFile.h"

#include "Platform/Desktop/FileManagerReveal.h"
#include "support/TestLogger.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct RecordedReveal final : FileManagerReveal {
    QStringList paths;
    void reveal(const QString& path, Completion done) override
    {
        paths << path;
        if (done)
            done(true);
    }
};

bool writeFile(const QString& path, qint64 bytes = 16)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, 'x')) == bytes;
}

// A video in <temp>/outer/videos, so that a name leaving the folder would land in a folder the
// test can look into.
struct FileRig {
    QTemporaryDir dir;
    QString outer = dir.filePath(u"outer"_s);
    QString videos = outer + u"/videos"_s;
    QString video = videos + u"/Recording 1.mp4"_s;
    TestLogger log;
    RecordedReveal reveal;
    std::vector<std::pair<QString, QString>> metadataMoves;
    std::vector<std::pair<QString, QString>> pathMoves;
    std::optional<RecordingMetadataStoreError> metadataFailure;
    QStringList events;
    VideoEditorFile file{{log, reveal,
                          [this](const QString& from, const QString& to) -> std::expected<void, RecordingMetadataStoreError> {
                              metadataMoves.emplace_back(from, to);
                              events << u"metadata"_s;
                              if (metadataFailure)
                                  return std::unexpected(*metadataFailure);
                              return {};
                          },
                          [this](const QString& from, const QString& to) {
                              pathMoves.emplace_back(from, to);
                              events << u"paths"_s;
                          }},
                         video, video};

    FileRig()
    {
        QDir().mkpath(videos);
        writeFile(video);
        writeFile(videos + u"/taken.mp4"_s);
    }
    QStringList entries(const QString& folder) const { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name); }
};

TEST(VideoEditorFile, ResolutionAndAspectRatioTexts)
{
    const struct {
        QSizeF size;
        QString resolution;
        QString aspect;
    } cases[] = {
        {{2560, 1600}, u"2560 \u00d7 1600"_s, u"8:5"_s},  // reduced by the greatest common divisor, 320
        {{1366, 768}, u"1366 \u00d7 768"_s, u"683:384"_s},
        {{1920, 1080}, u"1920 \u00d7 1080"_s, u"16:9"_s},
        {{1919.6, 1080}, u"1919 \u00d7 1080"_s, u"1919:1080"_s},
        {{0, 0}, u"\u2014"_s, u"\u2014"_s},
        {{1920, 0}, u"\u2014"_s, u"\u2014"_s},
        {{-16, 9}, u"\u2014"_s, u"\u2014"_s},
        {{0.5, 0.5}, u"0 \u00d7 0"_s, u"\u2014"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VideoEditorFile::resolutionString(c.size), c.resolution) << c.size.width() << "x" << c.size.height();
        EXPECT_EQ(VideoEditorFile::aspectRatioString(c.size), c.aspect) << c.size.width() << "x" << c.size.height();
    }
}

TEST(VideoEditorFile, RenameKeepsTheFolderAndExtension)
{
    const struct {
        QString name;
        QString renamedTo;  // empty: the file keeps its name
        int errorCode;      // 0: no error
    } cases[] = {
        {u"  holiday clip  "_s, u"holiday clip.mp4"_s, 0},
        {u"clip.mp4"_s, u"clip.mp4.mp4"_s, 0},
        {u"Recording 1"_s, {}, 0},
        {u" Recording 1\n"_s, {}, 0},
        {u"taken"_s, {}, 2},
        {u""_s, {}, 1},
        {u" \t\n "_s, {}, 1},
        {u"../clip"_s, {}, 3},
        {u"a/b"_s, {}, 3},
        {u"clip\0x"_s, {}, 3},
    };
    for (const auto& c : cases) {
        FileRig rig;
        QSignalSpy sourceChanges(&rig.file, &VideoEditorFile::sourceURLChanged);
        const auto result = rig.file.renameFile(c.name);
        const QString expected = c.renamedTo.isEmpty() ? u"Recording 1.mp4"_s : c.renamedTo;
        if (c.errorCode == 0) {
            EXPECT_TRUE(result) << c.name << ": " << result.error().description();
        } else {
            ASSERT_FALSE(result) << c.name;
            EXPECT_EQ(result.error().code(), c.errorCode) << c.name;
            EXPECT_EQ(result.error().domain(), u"VideoEditor"_s);
        }
        EXPECT_EQ(rig.file.sourceURL(), rig.videos + u'/' + expected) << c.name;
        EXPECT_EQ(rig.entries(rig.videos), (QStringList{expected, u"taken.mp4"_s})) << c.name;
        EXPECT_EQ(rig.entries(rig.outer), QStringList{u"videos"_s}) << c.name;
        EXPECT_EQ(sourceChanges.count(), c.renamedTo.isEmpty() ? 0 : 1) << c.name;
        EXPECT_EQ(rig.pathMoves.size(), c.renamedTo.isEmpty() ? 0u : 1u) << c.name;
    }
}

TEST(VideoEditorFile, ErrorTexts)
{
    FileRig rig;
    EXPECT_EQ(rig.file.renameFile(u" "_s).error().description(), u"Filename cannot be empty"_s);
    EXPECT_EQ(rig.file.renameFile(u"taken"_s).error().description(), u"A file with this name already exists"_s);
    EXPECT_EQ(rig.file.renameFile(u"a/b"_s).error().description(),
              u"A file name cannot contain \u201c/\u201d or a NUL character"_s);
}

TEST(VideoEditorFile, RenameLogsTheNameAsGiven)
{
    FileRig rig;
    ASSERT_TRUE(rig.file.renameFile(u"  holiday clip  "_s));
    const QStringList lines = rig.log.lines().filter(u"Renaming file"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(u"[INF][EDITOR]"_s)) << lines[0];
    EXPECT_TRUE(lines[0].endsWith(u"{from=Recording 1.mp4, to=  holiday clip  }"_s)) << lines[0];
}

TEST(VideoEditorFile, RenameMovesTheMetadataAndTellsThePathsInOrder)
{
    FileRig rig;
    QObject::connect(&rig.file, &VideoEditorFile::sourceURLChanged, [&] { rig.events << u"source"_s; });
    QObject::connect(&rig.file, &VideoEditorFile::originalURLChanged, [&] { rig.events << u"original"_s; });
    ASSERT_TRUE(rig.file.renameFile(u"clip"_s));
    const QString renamed = rig.videos + u"/clip.mp4"_s;
    const std::vector<std::pair<QString, QString>> expected{{rig.video, renamed}};
    EXPECT_EQ(rig.metadataMoves, expected);
    EXPECT_EQ(rig.pathMoves, expected);
    EXPECT_EQ(rig.events, QStringList({u"metadata"_s, u"paths"_s, u"source"_s, u"original"_s}));
    EXPECT_EQ(rig.file.originalURL(), renamed) << "the original named the edited file";
}

TEST(VideoEditorFile, OriginalNamingAnotherFileStays)
{
    FileRig rig;
    const QString other = rig.videos + u"/taken.mp4"_s;
    rig.file.setOriginalURL(other);
    QSignalSpy originalChanges(&rig.file, &VideoEditorFile::originalURLChanged);
    ASSERT_TRUE(rig.file.renameFile(u"clip"_s));
    EXPECT_EQ(rig.file.originalURL(), other);
    EXPECT_EQ(originalChanges.count(), 0);
}

TEST(VideoEditorFile, MetadataFailureStillRenames)
{
    FileRig rig;
    rig.metadataFailure = RecordingMetadataStoreError::noStoreFolder();
    testing::internal::CaptureStdout();
    const auto result = rig.file.renameFile(u"clip"_s);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(result);
    EXPECT_EQ(rig.file.sourceURL(), rig.videos + u"/clip.mp4"_s);
    EXPECT_TRUE(QFile::exists(rig.videos + u"/clip.mp4"_s));
    EXPECT_EQ(rig.pathMoves.size(), 1u);
    const QString description = rig.metadataFailure->description();
    EXPECT_EQ(QString::fromStdString(out),
              u"[RecordingMetadata] Failed to move metadata association during rename: "_s + description + u'\n');
    const QStringList lines = rig.log.lines().filter(u"Metadata association move failed during rename: "_s + description);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(u"[ERR][EDITOR]"_s)) << lines[0];
}

TEST(VideoEditorFile, FailedMoveChangesNothing)
{
    FileRig rig;
    QFile::remove(rig.video);  // gone behind the editor's back
    const auto result = rig.file.renameFile(u"clip"_s);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), VideoEditorFileError::Kind::moveFailed);
    EXPECT_EQ(result.error().code(), ENOENT);
    EXPECT_EQ(result.error().description(),
              u"\u201cRecording 1.mp4\u201d could not be renamed to \u201cclip.mp4\u201d: No such file or directory"_s);
    EXPECT_EQ(rig.file.sourceURL(), rig.video);
    EXPECT_TRUE(rig.metadataMoves.empty());
    EXPECT_TRUE(rig.pathMoves.empty());
}

TEST(VideoEditorFile, FileWithoutExtensionAndWithoutHooks)
{
    QTemporaryDir dir;
    TestLogger log;
    RecordedReveal reveal;
    const QString path = dir.filePath(u"notes"_s);
    ASSERT_TRUE(writeFile(path));
    VideoEditorFile file({log, reveal, {}, {}}, path, path);
    ASSERT_TRUE(file.renameFile(u"memo"_s));
    EXPECT_EQ(file.sourceURL(), dir.filePath(u"memo"_s));
    EXPECT_TRUE(QFile::exists(dir.filePath(u"memo"_s)));
    file.openInFinder();
    EXPECT_EQ(reveal.paths, QStringList{dir.filePath(u"memo"_s)});
}

TEST(VideoEditorFile, ExtensionAndGIF)
{
    const struct {
        QString name;
        QString extension;
        bool gif;
    } cases[] = {
        {u"clip.GIF"_s, u"GIF"_s, true}, {u"clip.gif"_s, u"gif"_s, true},  {u"clip.gif.mp4"_s, u"mp4"_s, false},
        {u"gif"_s, {}, false},           {u".gif"_s, {}, false},           {u"clip."_s, {}, false},
    };
    TestLogger log;
    RecordedReveal reveal;
    for (const auto& c : cases) {
        const VideoEditorFile file({log, reveal, {}, {}}, u"/videos/"_s + c.name, {});
        EXPECT_EQ(file.fileExtension(), c.extension) << c.name;
        EXPECT_EQ(file.isGIF(), c.gif) << c.name;
    }
}

TEST(VideoEditorFile, FileFactsAreReadAnewEachTime)
{
    QTemporaryDir dir;
    TestLogger log;
    RecordedReveal reveal;
    const QString path = dir.filePath(u"clip.mp4"_s);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    ASSERT_TRUE(writeFile(path, 1536));
    VideoEditorFile file({log, reveal, {}, {}}, path, path);

    EXPECT_EQ(file.fileSizeBytes(), 1536);
    EXPECT_EQ(file.fileSizeString(), QLocale().formattedDataSize(1536, 1, QLocale::DataSizeSIFormat));
    if (const std::optional<QDateTime> created = file.fileCreationDate()) {  // only where the file system keeps it
        EXPECT_GE(*created, before);
    }
    const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(file.fileModificationDate(), stamp);
    ASSERT_TRUE(writeFile(path, 10));
    EXPECT_EQ(file.fileSizeBytes(), 10);

    file.setSourceURL(dir.path());  // a folder: dates, but no file size
    EXPECT_TRUE(file.fileModificationDate());
    EXPECT_EQ(file.fileSizeBytes(), std::nullopt);
    EXPECT_EQ(file.fileSizeString(), u"\u2014"_s);

    file.setSourceURL(dir.filePath(u"missing.mp4"_s));
    EXPECT_EQ(file.fileCreationDate(), std::nullopt);
    EXPECT_EQ(file.fileModificationDate(), std::nullopt);
    EXPECT_EQ(file.fileSizeBytes(), std::nullopt);
}

TEST(VideoEditorFile, EveryAssignmentPublishes)
{
    TestLogger log;
    RecordedReveal reveal;
    VideoEditorFile file({log, reveal, {}, {}}, u"/a.mp4"_s, u"/a.mp4"_s);
    QSignalSpy renaming(&file, &VideoEditorFile::isRenamingFileChanged);
    QSignalSpy source(&file, &VideoEditorFile::sourceURLChanged);
    QSignalSpy original(&file, &VideoEditorFile::originalURLChanged);
    for (int i = 0; i < 2; ++i) {
        file.setIsRenamingFile(true);
        file.setSourceURL(u"/a.mp4"_s);
        file.setOriginalURL(u"/a.mp4"_s);
    }
    EXPECT_TRUE(file.isRenamingFile());
    EXPECT_EQ(renaming.count(), 2);
    EXPECT_EQ(source.count(), 2);
    EXPECT_EQ(original.count(), 2);
}

} // namespace
