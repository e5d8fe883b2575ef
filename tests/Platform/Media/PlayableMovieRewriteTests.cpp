#include "Platform/Media/PlayableMovieRewrite.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A box of `type` with `payload` bytes of zeros; `wide` writes its size in 64 bits.
QByteArray box(const char* type, int payload, bool wide = false)
{
    const quint64 size = quint64(payload) + (wide ? 16 : 8);
    QByteArray bytes;
    const auto append = [&](quint64 value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bytes.append(char(value >> (8 * i) & 0xff));
    };
    append(wide ? 1 : size, 4);
    bytes.append(type, 4);
    if (wide)
        append(size, 8);
    bytes.append(QByteArray(payload, '\0'));
    return bytes;
}

}  // namespace

// A movie cut short is cut back to its last whole fragment; one that ends on a whole box, and
// a file that is not a movie, stay as they are.
TEST(PlayableMovieRewrite, ACutMovieIsTrimmedToItsLastWholeFragment)
{
    const QByteArray head = box("ftyp", 20) + box("moov", 700);
    const QByteArray first = box("moof", 120) + box("mdat", 5000);
    const QByteArray second = box("moof", 120) + box("mdat", 4000, true);
    const struct {
        const char* name;
        QByteArray file;
        qsizetype kept;
    } cases[] = {
        {"whole", head + first + second, (head + first + second).size()},
        {"whole, with its fragment index", head + first + box("mfra", 40), (head + first).size() + 48},
        {"cut in a fragment's header", (head + first + second).left((head + first).size() + 30), (head + first).size()},
        {"cut in a fragment's data", (head + first + second).left((head + first + second).size() - 1), (head + first).size()},
        {"a fragment's header without its data", head + first + box("moof", 120), (head + first).size()},
        {"cut in the first fragment", (head + first).left(head.size() + 200), head.size()},
        {"cut in a box's size", (head + first + second).left((head + first).size() + 3), (head + first).size()},
        {"not a movie", QByteArray("plain text, no boxes at all"), 27},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(u"take.mp4"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.file);
        file.close();
        EXPECT_TRUE(trimMovieToWholeFragments(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.file.left(c.kept));
        file.close();
    }
    EXPECT_FALSE(trimMovieToWholeFragments(dir.filePath(u"missing.mp4"_s)));
}
