// Files the program reads from outside, each through the object the running program uses: in the
// place of each a pipe, a link to /dev/zero, a file over the reader's size cap or a folder. Each
// is refused at once with a reason, and none is written over.

#include "App/AppCoordinator.h"
#include "App/LiveConfigurationService.h"
#include "App/Wiring/PreferencesPaneWiring.h"
#include "Platform/Core/AppPaths.h"
#include "Platform/Core/RegularFileReader.h"
#include "Services/Cloud/CloudCredentialArchive.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Configuration/VuroConfigurationSyncCoordinator.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Wallpaper/SystemWallpaperManager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

enum class OutsideThing { fifo, devZeroLink, oversize, directory };

struct OutsideCase {
    OutsideThing thing;
    const char* name;
    const char* reason;  // what the refusal says
};

constexpr OutsideCase kOutsideCases[] = {
    {OutsideThing::fifo, "a pipe", "it is not a regular file."},
    {OutsideThing::devZeroLink, "a link to /dev/zero", "it is not a regular file."},
    {OutsideThing::oversize, "a file over the cap", "that can be opened."},
    {OutsideThing::directory, "a folder", "it is not a regular file."},
};

// A small valid PNG: what a wallpaper file begins with when it is padded past the cap.
QByteArray outsideReadsPng()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Puts `thing` at `path` (the folders made); an oversize file holds `head`, then zeros (sparse)
// up to one byte past `cap`.
void place(OutsideThing thing, const QString& path, qint64 cap, const QByteArray& head = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    switch (thing) {
    case OutsideThing::fifo:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        break;
    case OutsideThing::devZeroLink:
        ASSERT_EQ(::symlink("/dev/zero", name.constData()), 0);
        break;
    case OutsideThing::oversize: {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(head);
        ASSERT_TRUE(file.resize(cap + 1));
        break;
    }
    case OutsideThing::directory:
        ASSERT_TRUE(QDir().mkpath(path));
        break;
    }
}

// Whether `thing` is still at `path` as placed.
bool stillThere(OutsideThing thing, const QString& path, qint64 cap)
{
    struct stat status{};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    switch (thing) {
    case OutsideThing::fifo:
        return S_ISFIFO(status.st_mode);
    case OutsideThing::devZeroLink:
        return S_ISLNK(status.st_mode) && QFileInfo(path).symLinkTarget() == u"/dev/zero"_s;
    case OutsideThing::oversize:
        return S_ISREG(status.st_mode) && status.st_size == cap + 1;
    case OutsideThing::directory:
        return S_ISDIR(status.st_mode);
    }
    return false;
}

void removeThing(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

template <class Predicate>
bool outsideReadsWaitFor(Predicate done)
{
    QDeadlineTimer deadline(30000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

} // namespace

TEST(OutsideFileReads, TheReaderTakesALinkToARegularFileAndOnlyUpToItsCap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"f"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("12345");
    file.close();
    EXPECT_EQ(readRegularFile(path, 5), QByteArray("12345"));
    EXPECT_EQ(readRegularFile(path, 4).error().kind, RegularFileReadError::Kind::tooLarge);
    EXPECT_EQ(readRegularFile(dir.filePath(u"none"_s), 5).error().kind, RegularFileReadError::Kind::missing);
    // A link to a regular file is read through.
    ASSERT_TRUE(QFile::link(path, dir.filePath(u"link"_s)));
    EXPECT_EQ(readRegularFile(dir.filePath(u"link"_s), 5), QByteArray("12345"));
}

// config.toml at launch, then the sync that follows it: the program starts with the reason and
// leaves the file as it found it.
TEST(OutsideFileReads, TheLaunchImportAndTheSyncRefuseAConfigurationFileTheyCannotRead)
{
    const QString config = AppPaths::shared().configurationFile();
    for (const OutsideCase& c : kOutsideCases) {
        SCOPED_TRACE(c.name);
        removeThing(config);
        place(c.thing, config, VuroConfigurationService::maximumFileBytes);
        const VuroConfigurationAutoImportResult result = LiveAppCoordinatorServices().importConfiguration();
        EXPECT_EQ(result.status, VuroConfigurationAutoImportStatus::failed);
        ASSERT_TRUE(result.errorMessage.has_value());
        EXPECT_TRUE(result.errorMessage->startsWith(u"config.toml could not be read: "_s)) << result.errorMessage->toStdString();
        EXPECT_TRUE(result.errorMessage->contains(QLatin1StringView(c.reason))) << result.errorMessage->toStdString();
        EXPECT_TRUE(AppCoordinator::configurationImportFailureMessage(result)->contains(*result.errorMessage));

        const auto synced = liveConfigurationService().syncManagedConfigIfSafe();
        ASSERT_FALSE(synced.has_value());
        EXPECT_TRUE(synced.error().description().contains(QLatin1StringView(c.reason))) << synced.error().description().toStdString();
        // The coordinator's flush at the end of a run does the same.
        (void)liveConfigurationSyncCoordinator().syncNow(VuroConfigurationSyncCoordinator::Reason::appTerminate);
        EXPECT_EQ(liveConfigurationSyncCoordinator().status().kind, VuroConfigurationSyncCoordinator::Status::Kind::failed);
        EXPECT_TRUE(stillThere(c.thing, config, VuroConfigurationService::maximumFileBytes));
    }
    removeThing(config);
}

// A backup chosen in the Advanced pane: the toast and the status give the reason, and the
// managed file keeps what it held.
TEST(OutsideFileReads, TheBackupImportRefusesABackupItCannotRead)
{
    const QString config = AppPaths::shared().configurationFile();
    removeThing(config);
    ASSERT_TRUE(liveConfigurationService().syncManagedConfigIfSafe().has_value());
    QFile managedFile(config);
    ASSERT_TRUE(managedFile.open(QIODevice::ReadOnly));
    const QByteArray managed = managedFile.readAll();
    managedFile.close();

    QTemporaryDir dir;
    for (const OutsideCase& c : kOutsideCases) {
        SCOPED_TRACE(c.name);
        const QString backup = dir.filePath(QString::fromLatin1(c.name).replace(u' ', u'-') + u".toml"_s);
        place(c.thing, backup, VuroConfigurationService::maximumFileBytes);
        PreferencesAdvancedSettingsModel::Dependencies deps = PreferencesPaneWiring::advanced();
        QList<AdvancedNotice> notices;
        deps.showNotice = [&](const AdvancedNotice& n) { notices << n; };
        deps.chooseImportFile = [&](const QString&) { return std::optional<QString>(backup); };
        PreferencesAdvancedSettingsModel pane(std::move(deps));
        pane.importConfig();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices.first().style, AppToastStyle::error);
        EXPECT_TRUE(notices.first().message.contains(QLatin1StringView(c.reason))) << notices.first().message.toStdString();
        EXPECT_EQ(pane.configSyncBadge().label, u"Failed"_s);
        EXPECT_EQ(pane.configSyncStatusDescription(), notices.first().message);
        EXPECT_TRUE(stillThere(c.thing, backup, VuroConfigurationService::maximumFileBytes));
        ASSERT_TRUE(managedFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(managedFile.readAll(), managed);
        managedFile.close();
    }
    removeThing(config);
}

// A cloud credential archive chosen for import: refused with the reason, off the GUI thread.
TEST(OutsideFileReads, TheCredentialArchiveImportRefusesAnArchiveItCannotRead)
{
    QTemporaryDir dir;
    CloudCredentialArchive archive(DiagnosticLogger::shared());
    for (const OutsideCase& c : kOutsideCases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(u' ', u'-') + u".vuroscreenshotcloud"_s);
        place(c.thing, path, CloudCredentialArchive::maximumArchiveBytes);
        std::optional<std::expected<CloudCredentialArchive::Payload, CloudCredentialArchive::Error>> outcome;
        archive.importArchive(path, u"a passphrase long enough"_s, [&](auto result) { outcome = std::move(result); });
        ASSERT_TRUE(outsideReadsWaitFor([&] { return outcome.has_value(); }));
        ASSERT_FALSE(outcome->has_value());
        EXPECT_EQ(outcome->error().code, CloudCredentialTransferError::Code::fileError);
        EXPECT_TRUE(outcome->error().description().contains(QLatin1StringView(c.reason))) << outcome->error().description().toStdString();
        EXPECT_TRUE(stillThere(c.thing, path, CloudCredentialArchive::maximumArchiveBytes));
    }
}

// A custom wallpaper whose file was replaced: no picture, and the oversize one is not decoded
// although it begins with a valid PNG.
TEST(OutsideFileReads, TheWallpaperLoaderRefusesAPictureItCannotRead)
{
    QTemporaryDir dir;
    SystemWallpaperManager& wallpapers = SystemWallpaperManager::shared();
    const QByteArray png = outsideReadsPng();
    const QString good = dir.filePath(u"good.png"_s);
    {
        QFile file(good);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png);
    }
    EXPECT_TRUE(SystemWallpaperManager::createDownsampledImage(good, 96).has_value()) << "a plain picture loads";
    for (const OutsideCase& c : kOutsideCases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name).replace(u' ', u'-') + u".png"_s);
        place(c.thing, path, SystemWallpaperManager::maximumImageFileBytes, png);
        std::optional<std::optional<QImage>> preview;
        wallpapers.loadPreviewImage(path, [&](std::optional<QImage> image) { preview = std::move(image); });
        ASSERT_TRUE(outsideReadsWaitFor([&] { return preview.has_value(); }));
        EXPECT_FALSE(preview->has_value());
        EXPECT_TRUE(stillThere(c.thing, path, SystemWallpaperManager::maximumImageFileBytes));
    }
}
