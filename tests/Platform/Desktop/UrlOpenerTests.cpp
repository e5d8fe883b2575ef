#include "Platform/Desktop/UrlOpener.h"

#include "support/StandInOpener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

// The desktop's opener is run with the file's path and its exit status is the answer; a missing
// opener program answers false rather than never.
TEST(DesktopUrlOpener, AnswersByTheOpenersExitStatus)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"shared file.png"_s);
    for (const int status : {0, 3, 4}) {
        SCOPED_TRACE(status);
        const QString program = dir.filePath(u"opener-%1"_s.arg(status));
        ASSERT_TRUE(writeStandInOpener(program, status));
        DesktopUrlOpener opener(program);
        std::optional<bool> answer;
        opener.openAnswering(QUrl::fromLocalFile(file), [&](bool opened) { answer = opened; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        EXPECT_EQ(answer, status == 0);
        QFile argument(program + u".argument"_s);
        ASSERT_TRUE(argument.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(argument.readAll()), file);
    }
}
