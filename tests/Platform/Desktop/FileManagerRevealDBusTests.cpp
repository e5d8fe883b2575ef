#include "Platform/Desktop/FileManagerReveal.h"

#include "Platform/Desktop/FileManagerFolderReveal.h"

#include "support/PrivateSessionBus.h"
#include "support/Session.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kName = u"org.freedesktop.FileManager1"_s;
const QString kPath = u"/org/freedesktop/FileManager1"_s;

// A file manager of the test's own: records what it is asked to show.
class FakeFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QList<QStringList> shown;
    QList<QStringList> folders;
    QStringList startupIds;
    bool refuse = false;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        if (refuse) {
            sendErrorReply(QDBusError::Failed, u"cannot show"_s);
            return;
        }
        shown.append(uris);
        startupIds.append(startupId);
    }
    void ShowFolders(const QStringList& uris, const QString& startupId)
    {
        if (refuse) {
            sendErrorReply(QDBusError::Failed, u"cannot show"_s);
            return;
        }
        folders.append(uris);
        startupIds.append(startupId);
    }
};

class FileManagerRevealDBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        DZ_REQUIRE_DBUS();
        ASSERT_TRUE(bus.isRunning()) << "dbus-daemon could not be started";
        serverBus = bus.connect(u"file-manager"_s);
        ASSERT_TRUE(serverBus.isConnected());
        ASSERT_TRUE(bus.connect(u"reveal-client"_s).isConnected());
    }

    void startFileManager()
    {
        ASSERT_TRUE(serverBus.registerObject(kPath, &fileManager, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(serverBus.registerService(kName));
    }

    // What opens the folder when no file manager answers: it records the folder and answers
    // `folderOpens`.
    FreedesktopFileManagerReveal::OpenFolder recordingOpenFolder()
    {
        return [this](const QUrl& folder, std::function<void(bool)> done) {
            openedFolders << folder;
            done(folderOpens);
        };
    }

    // Reveals `path` and waits for the answer: whether a file manager or the folder showed it.
    std::optional<bool> reveal(const QString& path)
    {
        FreedesktopFileManagerReveal reveal(u"reveal-client"_s, recordingOpenFolder());
        std::optional<bool> answer;
        reveal.reveal(path, [&](bool shown) { answer = shown; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        return answer;
    }

    // Shows the folder `path` and waits for the answer.
    std::optional<bool> showFolder(const QString& path)
    {
        FileManagerFolderReveal reveal(u"reveal-client"_s, recordingOpenFolder());
        std::optional<bool> answer;
        reveal.showFolder(path, [&](bool shown) { answer = shown; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        return answer;
    }

    PrivateSessionBus bus;
    QDBusConnection serverBus{QString()};
    FakeFileManager fileManager;
    QList<QUrl> openedFolders;
    bool folderOpens = true;
};

} // namespace

TEST_F(FileManagerRevealDBus, TheFileManagerIsAskedToShowTheFileAsAURI)
{
    startFileManager();
    const struct { QString path; QString uri; } cases[] = {
        {u"/tmp/shots/Screenshot 1.png"_s, u"file:///tmp/shots/Screenshot%201.png"_s},
        {u"/tmp/shots/ré#sumé?.mp4"_s, u"file:///tmp/shots/r%C3%A9%23sum%C3%A9%3F.mp4"_s},
    };
    for (const auto& c : cases) {
        fileManager.shown.clear();
        EXPECT_EQ(reveal(c.path), true) << c.path.toStdString();
        ASSERT_EQ(fileManager.shown.size(), 1) << c.path.toStdString();
        EXPECT_EQ(fileManager.shown.front(), QStringList{c.uri});
        EXPECT_EQ(fileManager.startupIds.front(), QString());
    }
    EXPECT_TRUE(openedFolders.isEmpty());
}

// Without an answering file manager the folder is opened; the answer is whether that worked.
TEST_F(FileManagerRevealDBus, WithoutAnAnsweringFileManagerTheFolderIsOpened)
{
    EXPECT_EQ(reveal(u"/tmp/shots/a.png"_s), true) << "no file manager on the bus";
    folderOpens = false;
    EXPECT_EQ(reveal(u"/tmp/none/c.png"_s), false) << "nor anything that opens the folder";
    folderOpens = true;
    fileManager.refuse = true;
    startFileManager();
    EXPECT_EQ(reveal(u"/tmp/other/b.png"_s), true) << "an error reply";
    EXPECT_EQ(openedFolders, (QList<QUrl>{QUrl::fromLocalFile(u"/tmp/shots"_s), QUrl::fromLocalFile(u"/tmp/none"_s),
                                          QUrl::fromLocalFile(u"/tmp/other"_s)}));
}

TEST_F(FileManagerRevealDBus, AFolderIsShownItselfNotSelectedInItsParent)
{
    startFileManager();
    EXPECT_EQ(showFolder(u"/tmp/home/.local/share/Dezavovuru V/Logs"_s), true);
    EXPECT_EQ(fileManager.folders, QList<QStringList>{{u"file:///tmp/home/.local/share/Dezavovuru%20V/Logs"_s}});
    EXPECT_EQ(fileManager.startupIds, QStringList{QString()});
    EXPECT_TRUE(fileManager.shown.isEmpty());
    EXPECT_TRUE(openedFolders.isEmpty());

    fileManager.refuse = true;
    folderOpens = false;
    EXPECT_EQ(showFolder(u"/tmp/other logs"_s), false) << "an error reply, and the folder did not open";
    EXPECT_EQ(openedFolders, QList<QUrl>{QUrl::fromLocalFile(u"/tmp/other logs"_s)});
}

TEST(FileManagerReveal, WithoutABusTheFolderIsOpened)
{
    QList<QUrl> opened;
    FreedesktopFileManagerReveal reveal(u"no-such-connection"_s, [&](const QUrl& folder, std::function<void(bool)> done) {
        opened << folder;
        done(true);
    });
    std::optional<bool> answer;
    reveal.reveal(u"/srv/x/y.png"_s, [&](bool shown) { answer = shown; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(u"/srv/x"_s)});
}

#include "FileManagerRevealDBusTests.moc"
