#include "Platform/Core/PrivateTemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

int privateMode(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

bool privatePut(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray privateContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// In the session's runtime folder when there is one, else in the shared temporary folder under
// the user's id; made 0700 either way, with this run's folder and its subfolders 0700 inside.
TEST(PrivateTemporaryFolder, MadeForTheUserAloneInTheRuntimeOrTheTemporaryFolder)
{
    QTemporaryDir runtime, temporary;
    const struct {
        QString runtime;
        QString expected;
    } cases[] = {
        {runtime.path(), runtime.filePath(u"dezavovuru"_s)},
        {QString(), temporary.filePath(u"dezavovuru-%1"_s.arg(::geteuid()))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        PrivateTemporaryFolder folder(c.runtime, temporary.path());
        EXPECT_EQ(folder.root().value_or(QString()), c.expected);
        EXPECT_EQ(privateMode(c.expected), 0700);
        const auto shared = folder.folder(u"Shared");
        ASSERT_TRUE(shared);
        const QString run = QFileInfo(*shared).absolutePath();
        EXPECT_EQ(QFileInfo(run).absolutePath(), c.expected);
        EXPECT_TRUE(QFileInfo(run).fileName().startsWith(PrivateTemporaryFolder::runPrefix));
        EXPECT_EQ(privateMode(run), 0700);
        EXPECT_EQ(privateMode(*shared), 0700);
        EXPECT_EQ(folder.folder(u"Shared").value_or(QString()), *shared) << "the same run folder for the process";
    }
}

// In the shared temporary folder another account may have taken the name first: a link there
// (to a folder of ours) or a file is never used, nor is another user's folder; a folder of ours
// left open to others is closed to them.
TEST(PrivateTemporaryFolder, ANameTakenInTheSharedFolderIsRefused)
{
    QTemporaryDir temporary;
    ASSERT_EQ(::chmod(QFile::encodeName(temporary.path()).constData(), 01777), 0);
    const QString name = temporary.filePath(u"dezavovuru-%1"_s.arg(::geteuid()));
    QTemporaryDir target;
    const struct {
        const char* what;
        std::function<void()> plant;
        int error;  // 0: used
    } cases[] = {
        {"a link", [&] { ASSERT_TRUE(QFile::link(target.path(), name)); }, ELOOP},
        {"a file", [&] { ASSERT_TRUE(privatePut(name, "planted")); }, ENOTDIR},
        {"another user's folder",
         [&] {
             ASSERT_EQ(::mkdir(QFile::encodeName(name).constData(), 0700), 0);
             ASSERT_EQ(::chown(QFile::encodeName(name).constData(), 65534, 65534), 0);
         },
         EACCES},
        {"a folder of ours open to others", [&] { ASSERT_EQ(::mkdir(QFile::encodeName(name).constData(), 0777), 0); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.plant();
        PrivateTemporaryFolder folder({}, temporary.path());
        const auto root = folder.root();
        const auto run = folder.folder();
        if (c.error == 0) {
            EXPECT_EQ(root.value_or(QString()), name);
            EXPECT_EQ(privateMode(name), 0700);
            EXPECT_TRUE(run);
        } else {
            ASSERT_FALSE(root);
            EXPECT_EQ(root.error().code, c.error);
            EXPECT_FALSE(run);
        }
        EXPECT_TRUE(QDir(target.path()).isEmpty()) << "nothing reached the link's target";
        QFile::remove(name);
        QDir(name).removeRecursively();
    }
}

// A run killed while it held files (a staged upload, a link it made) leaves its folder; the next
// start's sweep removes that folder and what is in it, never following the link, and leaves the
// folder of a run that still lives.
TEST(PrivateTemporaryFolder, TheSweepRemovesWhatAKilledRunLeft)
{
    QTemporaryDir runtime;
    QTemporaryDir outside;
    const QString kept = outside.filePath(u"kept.txt"_s);
    ASSERT_TRUE(privatePut(kept, "the user's"));
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            PrivateTemporaryFolder killed(runtime.path(), {});
            const auto uploads = killed.folder(u"Uploads");
            if (uploads && privatePut(QDir(*uploads).filePath(u"Upload-1.png"_s), QByteArray(1 << 20, 'p'))
                && QFile::link(kept, QDir(*uploads).filePath(u"link"_s)))
                std::raise(SIGKILL);
            std::_Exit(1);
        },
        testing::KilledBySignal(SIGKILL), "");
    const QString root = runtime.filePath(u"dezavovuru"_s);
    ASSERT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);

    PrivateTemporaryFolder living(runtime.path(), {});
    const auto held = living.folder(u"Shared");
    ASSERT_TRUE(held);
    ASSERT_TRUE(privatePut(QDir(*held).filePath(u"shot_annotated.png"_s), "held"));
    PrivateTemporaryFolder next(runtime.path(), {});
    EXPECT_EQ(next.sweepEndedRuns(), 1);
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QFileInfo(*held).absoluteDir().dirName()});
    EXPECT_EQ(privateContents(QDir(*held).filePath(u"shot_annotated.png"_s)), QByteArray("held"));
    EXPECT_EQ(privateContents(kept), QByteArray("the user's"));
    EXPECT_EQ(next.sweepEndedRuns(), 0);
}
