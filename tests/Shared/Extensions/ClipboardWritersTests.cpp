#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Every clipboard write of the program goes through ClipboardChangeCount, which takes the X
// selection at the server's current time; a setter of QClipboard called elsewhere would not.
TEST(ClipboardWriters, OnlyTheOneEntryCallsQClipboardSetters)
{
    static const QRegularExpression direct(uR"re(lipboard\w*(\(\))?(->|\.)(setText|setImage|setPixmap|setMimeData|clear)\()re"_s);
    const QString src = QStringLiteral(DZ_SOURCE_DIR "/src");
    QStringList found;
    QDirIterator it(src, {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(u"/Shared/Extensions/ClipboardChangeCount.cpp"_s))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (direct.match(lines[i]).hasMatch())
                found << u"%1:%2: %3"_s.arg(path.mid(src.size() + 1)).arg(i + 1).arg(lines[i].trimmed());
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n');
}
