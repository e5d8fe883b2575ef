#include "Features/VideoEditor/VideoEditorDroppedFile.h"

#include "Features/VideoEditor/VideoEditorWorkingFolder.h"

#include "support/TestVideos.h"

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

bool droppedWriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray droppedReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList droppedWorkingFolders(const QString& root)
{
    return QDir(root).entryList({u"VideoEditor_*"_s}, QDir::Dirs | QDir::NoDotAndDotDot);
}

using DropKind = VideoEditorDropError::Kind;

} // namespace

TEST(VideoEditorDroppedFile, OnlyTheFirstURLOfADropCounts)
{
    QMimeData three;
    three.setUrls({QUrl::fromLocalFile(u"/videos/a.mp4"_s), QUrl::fromLocalFile(u"/videos/b.mp4"_s),
                   QUrl::fromLocalFile(u"/videos/c.mp4"_s)});
    EXPECT_EQ(firstDroppedURL(three), QUrl::fromLocalFile(u"/videos/a.mp4"_s));

    QMimeData textOnly;
    textOnly.setText(u"/videos/a.mp4"_s);
    EXPECT_EQ(firstDroppedURL(textOnly), std::nullopt);
    EXPECT_EQ(firstDroppedURL(QMimeData()), std::nullopt);
}

TEST(VideoEditorDroppedFile, OnlyRegularLocalFilesAreTakenAndNoneIsOpened)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(u"clip.mp4"_s);
    ASSERT_TRUE(droppedWriteFile(video, "movie"));
    const QString link = dir.filePath(u"link.mp4"_s);
    ASSERT_TRUE(QFile::link(video, link));
    const QString fifo = dir.filePath(u"pipe.mp4"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(u"folder.mp4"_s);
    ASSERT_TRUE(QDir().mkpath(folder));

    struct Case {
        const char* name;
        QUrl url;
        std::optional<DropKind> refused;
    };
    const Case cases[] = {
        {"regular file", QUrl::fromLocalFile(video), std::nullopt},
        {"link to a regular file", QUrl::fromLocalFile(link), std::nullopt},
        {"remote file", QUrl(u"https://example.com/clip.mp4"_s), DropKind::notLocal},
        {"URL without a path", QUrl(u"file:"_s), DropKind::notLocal},
        {"missing file", QUrl::fromLocalFile(dir.filePath(u"gone.mp4"_s)), DropKind::missing},
        {"pipe without a writer", QUrl::fromLocalFile(fifo), DropKind::notRegularFile},
        {"device", QUrl::fromLocalFile(u"/dev/null"_s), DropKind::notRegularFile},
        {"folder", QUrl::fromLocalFile(folder), DropKind::notRegularFile},
    };
    for (const Case& c : cases) {
        const auto path = droppedRegularFile(c.url);
        if (c.refused) {
            ASSERT_FALSE(path.has_value()) << c.name;
            EXPECT_EQ(path.error().kind, *c.refused) << c.name;
            EXPECT_FALSE(path.error().description().isEmpty()) << c.name;
        } else {
            ASSERT_TRUE(path.has_value()) << c.name;
            EXPECT_EQ(*path, c.url.toLocalFile()) << c.name;
        }
    }
}

TEST(VideoEditorDroppedFile, TypeComesFromTheNameThenFromTheContent)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    QTemporaryDir dir;
    const QString realVideo = dir.filePath(u"real.mp4"_s);
    ASSERT_TRUE(TestVideos::writeColourChangeVideo(realVideo, 0.1, 4));
    const QString unnamedVideo = dir.filePath(u"recording"_s);
    ASSERT_TRUE(QFile::copy(realVideo, unnamedVideo));

    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
        std::optional<QString> type;
    };
    const Case cases[] = {
        // The name decides without a byte read: a drag is judged before any copy.
        {"mp4 by its name", u"a.mp4"_s, "not read", u"video/mp4"_s},
        {"QuickTime by its name", u"b.MOV"_s, "not read", u"video/quicktime"_s},
        {"GIF by its name", u"c.gif"_s, "not read", u"image/gif"_s},
        {"text by its name", u"d.txt"_s, "text", std::nullopt},
        {"picture by its name", u"e.png"_s, "not read", std::nullopt},
        {"unnamed video by its content", u"recording"_s, {}, u"video/mp4"_s},
        {"unnamed text", u"notes"_s, "plain words", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.file);
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(droppedWriteFile(path, c.bytes)) << c.name;
        }
        EXPECT_EQ(videoEditorDropType(path), c.type) << c.name;
    }
}

TEST(VideoEditorDroppedFile, WorkingCopyLandsInAFolderOfItsOwn)
{
    QTemporaryDir sources;
    QTemporaryDir temp;
    const QString first = sources.filePath(u"one/Clip 1.mov"_s);
    const QString second = sources.filePath(u"two/Clip 1.mov"_s);
    ASSERT_TRUE(droppedWriteFile(first, "first movie"));
    ASSERT_TRUE(droppedWriteFile(second, "second movie"));

    const auto a = makeVideoEditorWorkingCopy(first, temp.path());
    const auto b = makeVideoEditorWorkingCopy(second, temp.path());
    ASSERT_TRUE(a.has_value()) << a.error().description();
    ASSERT_TRUE(b.has_value()) << b.error().description();

    const QRegularExpression folderName(u"^VideoEditor_[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"_s);
    for (const auto& [copy, source, bytes] : {std::tuple{*a, first, QByteArray("first movie")},
                                              std::tuple{*b, second, QByteArray("second movie")}}) {
        ASSERT_TRUE(copy.workingFolder.has_value());
        const QFileInfo folder(*copy.workingFolder);
        EXPECT_EQ(folder.absolutePath(), QFileInfo(temp.path()).absoluteFilePath());
        EXPECT_TRUE(folderName.match(folder.fileName()).hasMatch()) << folder.fileName();
        EXPECT_EQ(copy.url, QDir(*copy.workingFolder).filePath(u"Clip 1.mov"_s));
        EXPECT_EQ(copy.originalURL, source);
        EXPECT_EQ(droppedReadFile(copy.url), bytes);
        // Nothing but the copy and its marker: the atomic writer's temporary file is gone.
        EXPECT_EQ(QDir(*copy.workingFolder).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{kVideoEditorWorkingCopyMarker, u"Clip 1.mov"_s}));
        EXPECT_EQ(droppedReadFile(source), bytes) << "the source is left as it was";
    }
    EXPECT_NE(a->workingFolder, b->workingFolder);
    EXPECT_EQ(droppedWorkingFolders(temp.path()).size(), 2);
}

TEST(VideoEditorDroppedFile, FailedCopiesLeaveNoWorkingFolder)
{
    QTemporaryDir dir;
    QTemporaryDir temp;
    const QString fifo = dir.filePath(u"pipe.mp4"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(u"big.mp4"_s);
    ASSERT_TRUE(droppedWriteFile(big, QByteArray(100, 'x')));
    const QString notAFolder = dir.filePath(u"plain file"_s);
    ASSERT_TRUE(droppedWriteFile(notAFolder, "x"));

    struct Case {
        const char* name;
        QString source;
        QString temporaryFolder;
        qint64 maxBytes;
        DropKind kind;
    };
    const Case cases[] = {
        // A pipe is opened without waiting for a writer and refused before a byte is read.
        {"pipe", fifo, temp.path(), kVideoEditorDropMaxBytes, DropKind::notRegularFile},
        {"device", u"/dev/zero"_s, temp.path(), kVideoEditorDropMaxBytes, DropKind::notRegularFile},
        {"gone since the drop", dir.filePath(u"gone.mp4"_s), temp.path(), kVideoEditorDropMaxBytes, DropKind::missing},
        {"larger than the cap", big, temp.path(), 99, DropKind::tooLarge},
        // A file that says it is empty but reads longer than the cap is stopped mid-copy, after
        // its folder was made.
        {"grows past the cap while read", u"/proc/self/maps"_s, temp.path(), 16, DropKind::tooLarge},
        {"temporary folder unusable", big, notAFolder, kVideoEditorDropMaxBytes, DropKind::cannotCreateFolder},
    };
    for (const Case& c : cases) {
        const auto copy = makeVideoEditorWorkingCopy(c.source, c.temporaryFolder, c.maxBytes);
        ASSERT_FALSE(copy.has_value()) << c.name;
        EXPECT_EQ(copy.error().kind, c.kind) << c.name;
        EXPECT_FALSE(copy.error().description().isEmpty()) << c.name;
        EXPECT_TRUE(droppedWorkingFolders(temp.path()).isEmpty()) << c.name;
    }
}

TEST(VideoEditorDroppedFile, OpenPanelOffersVideosAndGIFs)
{
    const QStringList extensions = videoEditorOpenPanelExtensions();
    for (const char* wanted : {"mov", "mp4", "m4v", "gif"})
        EXPECT_TRUE(extensions.contains(QLatin1StringView(wanted))) << wanted;
    for (const QString& extension : extensions)
        EXPECT_EQ(extension, extension.toLower());
}
