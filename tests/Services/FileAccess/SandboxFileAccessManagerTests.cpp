#include "Services/FileAccess/SandboxFileAccessManager.h"

#include "Platform/Core/UserDefaults.h"
#include "support/TestLogger.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A manager over a scratch home with the folder chooser and the access calls recorded.
struct FileAccessFixture {
    TempHome home;
    UserDefaults defaults{QString()};
    TestLogger log;
    struct Chooser {
        int calls = 0;
        QString message, prompt, startFolder;
        bool showsHiddenFiles = false;
        std::optional<QString> answer;
    } chooser;
    int alerts = 0;
    QStringList started, stopped;
    std::function<bool(const QString&)> canAccess = [](const QString& path) { return QFileInfo::exists(path); };
    std::optional<FolderBookmarkError> bookmarkFailure;
    bool reportStale = false;

    SandboxFileAccessManager make(bool sandboxed)
    {
        SandboxFileAccessPlatform p;
        p.chooseDirectory = [this](const FolderChooserRequest& request) {
            ++chooser.calls;
            chooser.message = request.message;
            chooser.prompt = request.prompt;
            chooser.startFolder = request.startFolder;
            chooser.showsHiddenFiles = request.showsHiddenFiles;
            return chooser.answer;
        };
        p.showBookmarkSaveFailedAlert = [this] { ++alerts; };
        p.startAccessing = [this](const QString& path) {
            if (!canAccess(path))
                return false;
            started << path;
            return true;
        };
        p.stopAccessing = [this](const QString& path) { stopped << path; };
        if (bookmarkFailure || reportStale) {
            p.createBookmark = [this](const QString& folder) -> std::expected<QByteArray, FolderBookmarkError> {
                if (bookmarkFailure)
                    return std::unexpected(*bookmarkFailure);
                return (u"record:"_s + folder).toUtf8();
            };
            p.resolveBookmark = [this](const QByteArray& data) -> std::expected<ResolvedFolderBookmark, FolderBookmarkError> {
                return ResolvedFolderBookmark{QString::fromUtf8(data).mid(7), reportStale};
            };
        }
        return SandboxFileAccessManager(defaults, home.paths(), sandboxed, log, std::move(p));
    }

    int logCount(const QString& text) { return int(log.lines().filter(text).size()); }

    QString folder(const QString& name) const
    {
        const QString path = home.path() + u'/' + name;
        QDir().mkpath(path);
        return path;
    }
    std::optional<QString> storedPath() const { return defaults.string(u"exportLocation"_s); }
    bool hasBookmark() const { return defaults.hasStoredValue(u"exportLocation.bookmark"_s); }
};

} // namespace

TEST(SandboxFileAccessManager, DefaultFolderIsOnTheUsersDesktop)
{
    const struct {
        QByteArray userDirs;  // empty: no user-dirs.dirs
        QString desktop;      // relative to the home
    } cases[] = {
        {{}, u"Desktop"_s},
        {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", u"Schreibtisch"_s},
        {"# comment\nXDG_DOWNLOAD_DIR=\"$HOME/dl\"\nXDG_DESKTOP_DIR=\"$HOME/\"\n", u""_s},
        {"XDG_DESKTOP_DIR=relative\n", u"Desktop"_s},
    };
    for (const auto& c : cases) {
        FileAccessFixture f;
        if (!c.userDirs.isEmpty())
            f.home.writeFile(u".config/user-dirs.dirs"_s, c.userDirs);
        SandboxFileAccessManager m = f.make(false);
        const QString expected = QDir::cleanPath(f.home.path() + u'/' + c.desktop + u"/Vuro Dezavovuru"_s);
        EXPECT_EQ(m.defaultExportDirectory(), expected) << c.userDirs.toStdString();
        EXPECT_FALSE(QFileInfo::exists(expected));
    }
    FileAccessFixture f;
    f.home.writeFile(u".config/user-dirs.dirs"_s, "XDG_DESKTOP_DIR=\"/srv/desk\"\n");
    EXPECT_EQ(f.make(false).defaultExportDirectory(), u"/srv/desk/Vuro Dezavovuru"_s);
}

TEST(SandboxFileAccessManager, FirstReaderStoresTheDefaultAndStoredPathsWin)
{
    for (const std::optional<QString>& stored : {std::optional<QString>(), std::optional(u""_s)}) {
        FileAccessFixture f;
        if (stored)
            f.defaults.set(u"exportLocation"_s, *stored);
        SandboxFileAccessManager m = f.make(false);
        const int before = f.logCount(u"Default export location initialized {directory=Vuro Dezavovuru}"_s);
        EXPECT_EQ(m.exportLocationPath(), m.defaultExportDirectory());
        EXPECT_EQ(f.storedPath(), m.defaultExportDirectory());
        EXPECT_EQ(f.logCount(u"Default export location initialized {directory=Vuro Dezavovuru}"_s), before + 1);
        // Stored once: later reads leave it.
        m.exportLocationPath();
        EXPECT_EQ(f.logCount(u"Default export location initialized {directory=Vuro Dezavovuru}"_s), before + 1);
    }
    FileAccessFixture f;
    f.defaults.set(u"exportLocation"_s, u"/data/shots"_s);
    EXPECT_EQ(f.make(false).resolvedExportDirectoryURL(), u"/data/shots"_s);
}

TEST(SandboxFileAccessManager, OutsideTheSandboxNothingIsAskedOrStarted)
{
    FileAccessFixture f;
    f.defaults.set(u"exportLocation.bookmark"_s, QByteArray("left over"));
    SandboxFileAccessManager m = f.make(false);
    EXPECT_TRUE(m.hasPersistedExportPermission());
    EXPECT_FALSE(f.hasBookmark());
    EXPECT_EQ(m.ensureExportDirectoryForOperation(u"Where?"_s), m.defaultExportDirectory());
    EXPECT_EQ(m.ensureExportDirectoryForOperation(u"Where?"_s), m.defaultExportDirectory());
    EXPECT_EQ(f.chooser.calls, 0);

    ScopedAccess access = m.beginAccessingURL(m.defaultExportDirectory() + u"/a.png"_s);
    EXPECT_FALSE(access.didStartAccessing());
    EXPECT_EQ(access.accessURL(), access.url());
    access.stop();
    EXPECT_TRUE(f.started.isEmpty());
    EXPECT_TRUE(f.stopped.isEmpty());

    // A new folder is stored standardised, without a record.
    const QString chosen = f.folder(u"Outside Shots"_s);
    EXPECT_TRUE(m.setExportDirectory(chosen + u"/sub/../"_s));
    EXPECT_EQ(f.storedPath(), chosen);
    EXPECT_FALSE(f.hasBookmark());
    EXPECT_GE(f.logCount(u"Export directory saved {directory=Outside Shots}"_s), 1);
}

TEST(SandboxFileAccessManager, SandboxedFreshInstallAsksOnceAndStoresTheChoice)
{
    FileAccessFixture f;
    SandboxFileAccessManager m = f.make(true);
    EXPECT_FALSE(m.hasPersistedExportPermission());
    const QString picked = f.folder(u"Picked Shots"_s);
    f.chooser.answer = picked;

    EXPECT_EQ(m.ensureExportDirectoryForOperation(u"Choose where to save"_s), picked);
    EXPECT_EQ(f.chooser.calls, 1);
    EXPECT_EQ(f.chooser.message, u"Choose where to save"_s);
    EXPECT_EQ(f.chooser.prompt, u"Choose Folder"_s);
    EXPECT_EQ(f.chooser.startFolder, m.defaultExportDirectory());
    EXPECT_FALSE(f.chooser.showsHiddenFiles);
    EXPECT_EQ(f.storedPath(), picked);
    EXPECT_TRUE(f.hasBookmark());
    EXPECT_FALSE(m.didPromptForMissingExportPermissionThisSession());
    EXPECT_GE(f.logCount(u"Export directory picker accepted {directory=Picked Shots}"_s), 1);

    // From now on the record answers, without asking.
    EXPECT_TRUE(m.hasPersistedExportPermission());
    EXPECT_EQ(m.ensureExportDirectoryForOperation(u"Choose where to save"_s), picked);
    EXPECT_EQ(f.chooser.calls, 1);
    EXPECT_EQ(f.started.size(), f.stopped.size());
}

TEST(SandboxFileAccessManager, ACancelledPromptIsTheRunsOnlyPrompt)
{
    FileAccessFixture f;
    SandboxFileAccessManager m = f.make(true);
    const int suppressed = f.logCount(u"Export directory permission prompt suppressed for session"_s);
    EXPECT_EQ(m.ensureExportDirectoryForOperation(u"msg"_s), std::nullopt);
    EXPECT_EQ(m.ensureExportDirectoryForOperation(u"msg"_s), std::nullopt);
    EXPECT_EQ(f.chooser.calls, 1);
    EXPECT_EQ(f.logCount(u"Export directory permission prompt suppressed for session"_s), suppressed + 1);

    // A folder set elsewhere (the settings pane) clears the flag; when its access breaks again,
    // the next operation asks again.
    const QString elsewhere = f.folder(u"Elsewhere"_s);
    EXPECT_TRUE(m.setExportDirectory(elsewhere));
    EXPECT_FALSE(m.didPromptForMissingExportPermissionThisSession());
    QDir(elsewhere).removeRecursively();
    EXPECT_EQ(m.ensureExportDirectoryForOperation(u"msg"_s), std::nullopt);
    EXPECT_EQ(f.chooser.calls, 2);
}

TEST(SandboxFileAccessManager, AVanishedFolderDropsItsRecordAndKeepsThePath)
{
    FileAccessFixture f;
    SandboxFileAccessManager m = f.make(true);
    const QString folder = f.folder(u"Vanishing"_s);
    ASSERT_TRUE(m.setExportDirectory(folder));
    QDir(folder).removeRecursively();
    const int failed = f.logCount(u"Export directory bookmark resolve failed"_s);
    EXPECT_EQ(m.resolvedExportDirectoryURL(), folder);
    EXPECT_FALSE(f.hasBookmark());
    EXPECT_EQ(f.storedPath(), folder);
    EXPECT_EQ(f.logCount(u"Export directory bookmark resolve failed"_s), failed + 1);
    EXPECT_GE(f.log.lines().filter(u"Export directory bookmark resolve failed: The folder “Vanishing” no longer exists."_s).size(), 1);
    EXPECT_FALSE(m.hasPersistedExportPermission());
}

TEST(SandboxFileAccessManager, StaleRecordIsWrittenAnew)
{
    FileAccessFixture f;
    f.reportStale = true;
    SandboxFileAccessManager m = f.make(true);
    const QString folder = f.folder(u"Stale Shots"_s);
    f.defaults.set(u"exportLocation"_s, folder);
    f.defaults.set(u"exportLocation.bookmark"_s, (u"record:"_s + folder).toUtf8());
    EXPECT_EQ(m.ensureExportDirectoryForOperation(u"msg"_s), folder);  // permission there, no prompt
    EXPECT_EQ(f.chooser.calls, 0);
    EXPECT_GE(f.logCount(u"Export directory bookmark was stale and refreshed {directory=Stale Shots}"_s), 1);
    EXPECT_EQ(f.defaults.data(u"exportLocation.bookmark"_s), (u"record:"_s + folder).toUtf8());
}

TEST(SandboxFileAccessManager, ARecordThatCannotBeMadeStoresNothing)
{
    FileAccessFixture f;
    f.bookmarkFailure = FolderBookmarkError{u"denied"_s};
    SandboxFileAccessManager m = f.make(true);
    f.chooser.answer = f.folder(u"Refused"_s);
    EXPECT_EQ(m.chooseExportDirectory(u"m"_s, u"p"_s), std::nullopt);
    EXPECT_EQ(f.alerts, 1);
    EXPECT_EQ(f.storedPath(), m.defaultExportDirectory());  // the default the first read stored, untouched
    EXPECT_FALSE(f.hasBookmark());
    EXPECT_GE(f.logCount(u"Export directory bookmark save failed: denied"_s), 1);
}

TEST(SandboxFileAccessManager, APathWithoutRecordGetsOneOncePerRun)
{
    FileAccessFixture f;
    const QString folder = f.folder(u"Legacy Shots"_s);
    f.defaults.set(u"exportLocation"_s, folder);
    SandboxFileAccessManager m = f.make(true);
    const int attempts = f.logCount(u"Legacy export path bookmark migration attempted"_s);
    m.ensureExportLocationInitialized();
    EXPECT_TRUE(f.hasBookmark());
    EXPECT_TRUE(m.hasPersistedExportPermission());
    f.defaults.remove(u"exportLocation.bookmark"_s);
    m.ensureExportLocationInitialized();
    EXPECT_FALSE(f.hasBookmark());
    EXPECT_EQ(f.logCount(u"Legacy export path bookmark migration attempted"_s), attempts + 1);
}

TEST(SandboxFileAccessManager, AccessStartsOnTheExportFolderForItsFiles)
{
    FileAccessFixture f;
    SandboxFileAccessManager m = f.make(true);
    const QString folder = f.folder(u"Granted"_s);
    ASSERT_TRUE(m.setExportDirectory(folder));
    const QString sibling = f.folder(u"Granted 2"_s);
    QFile::link(folder, f.home.path() + u"/link-to-granted"_s);
    QFile(sibling + u"/b.png"_s).open(QIODevice::WriteOnly);

    const struct {
        QString asked;
        QString accessURL;
    } cases[] = {
        {folder + u"/a.png"_s, folder},
        {folder + u"/new/sub/c.png"_s, folder},
        {folder, folder},
        {f.home.path() + u"/link-to-granted/a.png"_s, folder},
        {sibling + u"/b.png"_s, sibling + u"/b.png"_s},
    };
    for (const auto& c : cases) {
        ScopedAccess access = m.beginAccessingURL(c.asked);
        EXPECT_TRUE(access.didStartAccessing()) << c.asked.toStdString();
        EXPECT_EQ(access.url(), c.asked);
        EXPECT_EQ(access.accessURL(), c.accessURL) << c.asked.toStdString();
        f.stopped.clear();
        access.stop();
        access.stop();
        EXPECT_EQ(f.stopped, QStringList{c.accessURL});
    }

    // Nothing to start on: logged, and stop does nothing.
    const int failures = f.logCount(u"Failed to start security-scoped file access {fileName=gone.png}"_s);
    ScopedAccess none = m.beginAccessingURL(f.home.path() + u"/elsewhere/gone.png"_s);
    EXPECT_FALSE(none.didStartAccessing());
    f.stopped.clear();
    none.stop();
    EXPECT_TRUE(f.stopped.isEmpty());
    EXPECT_EQ(f.logCount(u"Failed to start security-scoped file access {fileName=gone.png}"_s), failures + 1);
}

TEST(SandboxFileAccessManager, ScopedBodyStopsAlsoWhenItThrows)
{
    FileAccessFixture f;
    SandboxFileAccessManager m = f.make(true);
    const QString folder = f.folder(u"Bodies"_s);
    ASSERT_TRUE(m.setExportDirectory(folder));
    EXPECT_EQ(m.withScopedAccess(folder + u"/x.png"_s, [&] { return f.started.size() - f.stopped.size(); }), 1);
    EXPECT_EQ(f.started.size(), f.stopped.size());
    EXPECT_THROW(m.withScopedAccess(folder + u"/x.png"_s, [&]() -> int {
        EXPECT_EQ(f.started.size(), f.stopped.size() + 1);
        throw std::runtime_error("body failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(f.started.size(), f.stopped.size());
}

TEST(SandboxFileAccessManager, SandboxIsToldByTheEnvironment)
{
    QProcessEnvironment env;
    EXPECT_FALSE(SandboxFileAccessManager::isSandboxedEnvironment(env));
    env.insert(u"FLATPAK_ID"_s, u"com.vuro.dadevoviza"_s);
    EXPECT_TRUE(SandboxFileAccessManager::isSandboxedEnvironment(env));
    QProcessEnvironment mac;
    mac.insert(u"APP_SANDBOX_CONTAINER_ID"_s, u"x"_s);
    EXPECT_TRUE(SandboxFileAccessManager::isSandboxedEnvironment(mac));
}

// The real chooser: a folder dialog with the request's caption, accept label and start folder,
// listing hidden folders only when asked.
TEST(SandboxFileAccessManager, TheFolderChooserOpensAsAsked)
{
    TempHome home;
    const SandboxFileAccessPlatform platform = completedSandboxFileAccessPlatform({});
    for (const bool hidden : {false, true}) {
        QString caption, accept, start;
        std::optional<bool> listsHidden;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            caption = dialog->windowTitle();
            accept = dialog->labelText(QFileDialog::Accept);
            start = dialog->directory().absolutePath();
            listsHidden = dialog->filter().testFlag(QDir::Hidden);
            dialog->reject();
        });
        const std::optional<QString> chosen =
            platform.chooseDirectory({u"Grant access"_s, u"Grant Access"_s, home.path(), hidden});
        EXPECT_EQ(chosen, std::nullopt);
        EXPECT_EQ(caption, u"Grant access"_s);
        EXPECT_EQ(accept, u"Grant Access"_s);
        EXPECT_EQ(start, QDir(home.path()).absolutePath());
        EXPECT_EQ(listsHidden, hidden);
    }
}
