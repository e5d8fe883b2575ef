#include "Platform/Core/FileBookmark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("video");
    return path;
}

QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

}  // namespace

TEST(FileBookmark, FollowsItsFileThroughRenamesButNotToACopy)
{
    QTemporaryDir dir;
    const QString clip = writeFile(dir.filePath(u"a/Clip.mp4"_s));
    const auto bookmark = FileBookmark::create(clip);
    ASSERT_TRUE(bookmark);
    EXPECT_EQ(FileBookmark::resolve(*bookmark), QDir::cleanPath(clip));

    const QString renamed = dir.filePath(u"b/Renamed.mp4"_s);
    QDir().mkpath(dir.filePath(u"b"_s));
    ASSERT_TRUE(QFile::rename(clip, renamed));
    EXPECT_TRUE(FileBookmark::refersTo(*bookmark, renamed));
    // Renamed and moved: only a search by name could find it, and the name changed.
    EXPECT_EQ(FileBookmark::resolve(*bookmark, {.roots = {dir.path()}}), std::nullopt);

    ASSERT_TRUE(QFile::copy(renamed, dir.filePath(u"b/Copy.mp4"_s)));
    EXPECT_FALSE(FileBookmark::refersTo(*bookmark, dir.filePath(u"b/Copy.mp4"_s)));
    EXPECT_FALSE(FileBookmark::refersTo(*bookmark, dir.filePath(u"b/none.mp4"_s)));
    EXPECT_FALSE(FileBookmark::create(dir.filePath(u"b/none.mp4"_s)));
    EXPECT_FALSE(FileBookmark::create(dir.filePath(u"b"_s)));  // a folder is not bookmarked
}

// Moved under its name: found below a root, on its own device, outside hidden folders, within
// the depth.
TEST(FileBookmark, ASearchByNameFindsAMovedFile)
{
    const struct {
        const char* name;
        QString movedTo;
        int maxDepth;
        bool found;
    } cases[] = {
        {"a sibling folder", u"Desktop/Clip.mp4"_s, 4, true},
        {"three folders down", u"Desktop/2026/03/Clip.mp4"_s, 4, true},
        {"below the depth", u"Desktop/2026/03/Clip.mp4"_s, 2, false},
        {"in a hidden folder", u".local/share/Trash/files/Clip.mp4"_s, 8, false},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString clip = writeFile(dir.filePath(u"Videos/Clip.mp4"_s));
        writeFile(dir.filePath(u"Desktop/other/Clip.mp4"_s));  // same name, another file
        const auto bookmark = FileBookmark::create(clip);
        ASSERT_TRUE(bookmark) << c.name;
        const QString target = dir.filePath(c.movedTo);
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::rename(clip, target)) << c.name;
        const auto resolved = FileBookmark::resolve(*bookmark, {.roots = {dir.path()}, .maxDepth = c.maxDepth});
        EXPECT_EQ(resolved.has_value(), c.found) << c.name;
        if (resolved && c.found)
            EXPECT_EQ(canonical(*resolved), canonical(target)) << c.name;
    }
    EXPECT_EQ(FileBookmark::resolve("not a bookmark", {.roots = {u"/"_s}}), std::nullopt);
}
