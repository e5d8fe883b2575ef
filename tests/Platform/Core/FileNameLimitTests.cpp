#include "Platform/Core/FileNameLimit.h"

#include "support/MountedFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString repeated(const QString& piece, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

}  // namespace

// Names cut to a byte limit: the head and tail whole, the stem after its last whole character
// that fits, never in the middle of a UTF-8 sequence, a surrogate pair or a letter's marks.
TEST(FileNameLimit, NamesAreCutInBytesAtWholeCharacters)
{
    const QString emoji = u"\U0001F600"_s;          // 4 bytes, two UTF-16 units
    const QString accented = u"e\u0301"_s;           // a letter and its combining mark: 3 bytes
    const struct {
        QString head, stem, tail;
        int limit;
        QString expected;
    } cases[] = {
        {{}, u"shot"_s, u".png"_s, 255, u"shot.png"_s},
        {{}, repeated(u"a"_s, 300), u".png"_s, 255, repeated(u"a"_s, 251) + u".png"_s},
        {{}, repeated(u"a"_s, 300), u"_12.webp"_s, 255, repeated(u"a"_s, 247) + u"_12.webp"_s},
        {u"."_s, repeated(u"a"_s, 300), u".1a2b3c4d.part"_s, 255, u"."_s + repeated(u"a"_s, 240) + u".1a2b3c4d.part"_s},
        // Two bytes a letter: 125 letters fill 250 of the 251 bytes left, the next would split.
        {{}, repeated(u"é"_s, 200), u".png"_s, 255, repeated(u"é"_s, 125) + u".png"_s},
        // Three bytes a letter: 83 of them are 249 bytes.
        {{}, repeated(u"日"_s, 100), u".png"_s, 255, repeated(u"日"_s, 83) + u".png"_s},
        // Four bytes an emoji: 62 of them are 248 bytes; half a pair never stays.
        {{}, repeated(emoji, 80), u".png"_s, 255, repeated(emoji, 62) + u".png"_s},
        // A letter keeps its mark or goes with it: 83 pairs are 249 bytes, 84 would be 252.
        {{}, repeated(accented, 100), u".png"_s, 255, repeated(accented, 83) + u".png"_s},
        // A cut that ends on blanks drops them; an uncut name keeps its own.
        {{}, repeated(u"a"_s, 9) + u"  bcdef"_s, u".png"_s, 15, repeated(u"a"_s, 9) + u".png"_s},
        {{}, u"end "_s, u".png"_s, 255, u"end .png"_s},
        // The head and the tail alone fill the room: the stem goes.
        {u"."_s, u"name"_s, u".part"_s, 6, u"..part"_s},
        {u"."_s, u"name"_s, u".part"_s, 3, u"..part"_s},
    };
    for (const auto& c : cases) {
        const QString name = FileNameLimit::fitted(c.head, c.stem, c.tail, c.limit);
        EXPECT_EQ(name, c.expected) << c.stem.left(12).toStdString() << " limit " << c.limit;
        if (c.limit >= FileNameLimit::encodedSize(c.head) + FileNameLimit::encodedSize(c.tail))
            EXPECT_LE(QFile::encodeName(name).size(), c.limit) << c.stem.left(12).toStdString();
        EXPECT_EQ(FileNameLimit::encodedSize(name), QFile::encodeName(name).size());
    }
}

// The limit is the file system's, asked of the folder or, while it does not exist, of the
// nearest folder above it; a name of that length can be made there and one byte more cannot.
TEST(FileNameLimit, TheLimitIsTheFileSystemsAndANameOfItCanBeMade)
{
    MountedFolder folder(u"64k"_s);
    DZ_REQUIRE_MOUNTED(folder);
    const int limit = FileNameLimit::bytesIn(folder.path());
    EXPECT_EQ(limit, 255) << "tmpfs takes 255-byte names";
    EXPECT_EQ(FileNameLimit::bytesIn(folder.path(u"not/made/yet"_s)), limit);

    const QString longest = FileNameLimit::fittedPath(folder.path(), {}, repeated(u"ä"_s, 200), u".png"_s);
    QFile made(longest);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly)) << made.errorString().toStdString();
    EXPECT_EQ(QFile::encodeName(QFileInfo(longest).fileName()).size(), 254);
    QFile tooLong(QDir(folder.path()).filePath(repeated(u"a"_s, limit + 1)));
    EXPECT_FALSE(tooLong.open(QIODevice::WriteOnly));
}
