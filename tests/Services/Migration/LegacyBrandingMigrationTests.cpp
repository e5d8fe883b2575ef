#include "Services/Migration/LegacyBrandingMigration.h"

#include "Platform/Core/UserDefaults.h"
#include "support/TempHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Migration = LegacyBrandingMigration;

namespace {

constexpr auto kScreenshotKey = "dadevoviza.fileNameTemplate";
constexpr auto kRecordingKey = "recording.fileNameTemplate";

// A temporary home with its Desktop and the settings of one installation.
struct Install {
    TempHome home;
    UserDefaults defaults {home.paths().userDefaultsFile()};
    QString desktop = home.path() + u"/Desktop"_s;
    QString legacy = desktop + u"/Pelcam"_s;
    QString current = desktop + u"/Vuro Dezavovuru"_s;

    Install() { QDir().mkpath(desktop); }

    void write(const QString& path, const QByteArray& contents) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Every file below `folder` as "relative path: contents", sorted.
    static QStringList files(const QString& folder)
    {
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            found.append(QDir(folder).relativeFilePath(path) + u": "_s + QString::fromUtf8(read(path)));
        }
        found.sort();
        return found;
    }
    static QStringList sorted(QStringList list)
    {
        list.sort();
        return list;
    }
    Migration::Result run() { return Migration::run(defaults, desktop); }
};

} // namespace

TEST(LegacyBrandingMigration, OnlyTheExactLegacyTemplatesAreReplaced)
{
    const struct {
        std::optional<QString> screenshot, recording;
        std::optional<QString> screenshotAfter, recordingAfter;
        bool didMigrate;
    } cases[] = {
        {u"Pelcam_{datetime}_{ms}"_s, u"Pelcam_Recording_{datetime}"_s, u"dadevoviza-{dateCompact}-{timeCompact}"_s,
            u"recording-{dateCompact}-{timeCompact}"_s, true},
        {u"pelcam_{datetime}_{ms}"_s, u"Pelcam_Recording_{datetime}_x"_s, u"pelcam_{datetime}_{ms}"_s, u"Pelcam_Recording_{datetime}_x"_s,
            false},
        {u"Pelcam_{datetime}_{ms} "_s, std::nullopt, u"Pelcam_{datetime}_{ms} "_s, std::nullopt, false},
        {std::nullopt, u"Pelcam_Recording_{datetime}"_s, std::nullopt, u"recording-{dateCompact}-{timeCompact}"_s, true},
    };
    for (const auto& c : cases) {
        Install install;
        if (c.screenshot)
            install.defaults.set(kScreenshotKey, *c.screenshot);
        if (c.recording)
            install.defaults.set(kRecordingKey, *c.recording);
        const Migration::Result result = install.run();
        EXPECT_EQ(result.didMigrate, c.didMigrate) << c.screenshot.value_or(u"-"_s);
        EXPECT_FALSE(result.error);
        EXPECT_EQ(install.defaults.string(kScreenshotKey), c.screenshotAfter);
        EXPECT_EQ(install.defaults.string(kRecordingKey), c.recordingAfter);
        // Without an export location no folder is made or moved.
        EXPECT_FALSE(QFileInfo::exists(install.current));
    }
}

TEST(LegacyBrandingMigration, TheLegacyFolderMovesInOneStepAndTheExportLocationFollows)
{
    Install install;
    install.write(install.legacy + u"/Pelcam_2024-01-02_10-11-12_123.png"_s, "shot");
    install.write(install.legacy + u"/notes.txt"_s, "notes");
    install.defaults.set(u"exportLocation"_s, install.legacy + u"/"_s);
    install.defaults.set(u"exportLocation.bookmark"_s, QByteArray("old"));

    const Migration::Result result = install.run();

    EXPECT_TRUE(result.didMigrate);
    EXPECT_FALSE(result.error);
    EXPECT_FALSE(QFileInfo::exists(install.legacy));
    EXPECT_EQ(
        Install::files(install.current), Install::sorted({u"DidoRazozavoru_2024-01-02_10-11-12_123.png: shot"_s, u"notes.txt: notes"_s}));
    EXPECT_EQ(install.defaults.string(u"exportLocation"_s), install.current);
    EXPECT_FALSE(install.defaults.hasStoredValue(u"exportLocation.bookmark"_s));

    // A second launch finds nothing to do.
    EXPECT_FALSE(install.run().didMigrate);
    EXPECT_EQ(Install::files(install.current).size(), 2);
}

TEST(LegacyBrandingMigration, MergingNeverReplacesAFileOfTheSameName)
{
    Install install;
    install.write(install.legacy + u"/shot.png"_s, "legacy shot");
    install.write(install.legacy + u"/.hidden"_s, "legacy hidden");
    install.write(install.legacy + u"/2024/inner.png"_s, "legacy inner");
    install.write(install.legacy + u"/2024/only-legacy.png"_s, "only legacy");
    install.write(install.legacy + u"/clash/file"_s, "legacy folder content");
    install.write(install.legacy + u"/README"_s, "legacy readme");
    install.write(install.current + u"/shot.png"_s, "current shot");
    install.write(install.current + u"/shot (Migrated 1).png"_s, "earlier migrated");
    install.write(install.current + u"/.hidden"_s, "current hidden");
    install.write(install.current + u"/2024/inner.png"_s, "current inner");
    install.write(install.current + u"/clash"_s, "a file where the legacy side has a folder");
    install.write(install.current + u"/README"_s, "current readme");
    install.defaults.set(u"exportLocation"_s, install.legacy);

    const Migration::Result result = install.run();

    EXPECT_TRUE(result.didMigrate);
    EXPECT_FALSE(result.error) << result.error->description();
    EXPECT_FALSE(QFileInfo::exists(install.legacy));
    EXPECT_EQ(Install::files(install.current),
        Install::sorted({u"shot.png: current shot"_s, u"shot (Migrated 1).png: earlier migrated"_s, u"shot (Migrated 2).png: legacy shot"_s,
            u".hidden: current hidden"_s, u".hidden (Migrated 1): legacy hidden"_s, u"2024/inner.png: current inner"_s,
            u"2024/inner (Migrated 1).png: legacy inner"_s, u"2024/only-legacy.png: only legacy"_s,
            u"clash: a file where the legacy side has a folder"_s, u"clash (Migrated 1)/file: legacy folder content"_s,
            u"README: current readme"_s, u"README (Migrated 1): legacy readme"_s}));
    EXPECT_EQ(install.defaults.string(u"exportLocation"_s), install.current);
}

TEST(LegacyBrandingMigration, LegacyCaptureNamesAreRenamedWithoutReplacingAnyFile)
{
    Install install;
    const QString folder = install.current;
    install.write(folder + u"/Pelcam_Recording_2024-01-02_10-11-12.mov"_s, "recording");
    install.write(folder + u"/Pelcam_2024-01-02_10-11-12_123.png"_s, "legacy shot");
    install.write(folder + u"/DidoRazozavoru_2024-01-02_10-11-12_123.png"_s, "current shot");
    install.write(folder + u"/pelcam_lower.png"_s, "lower");
    install.write(folder + u"/Pelcam_album/Pelcam_inner.jpg"_s, "inner");
    install.write(folder + u"/Pelcam_album/DidoRazozavoru_inner.jpg"_s, "taken");
    install.write(folder + u"/Pelcam_album/DidoRazozavoru_inner (Migrated 1).jpg"_s, "taken too");
    install.defaults.set(u"exportLocation"_s, folder);

    const Migration::Result result = install.run();

    EXPECT_TRUE(result.didMigrate);
    EXPECT_FALSE(result.error);
    EXPECT_EQ(Install::files(folder),
        Install::sorted({u"DidoRazozavoru_Recording_2024-01-02_10-11-12.mov: recording"_s,
            u"DidoRazozavoru_2024-01-02_10-11-12_123.png: current shot"_s,
            u"DidoRazozavoru_2024-01-02_10-11-12_123 (Migrated 1).png: legacy shot"_s, u"pelcam_lower.png: lower"_s,
            u"Pelcam_album/DidoRazozavoru_inner.jpg: taken"_s, u"Pelcam_album/DidoRazozavoru_inner (Migrated 1).jpg: taken too"_s,
            u"Pelcam_album/DidoRazozavoru_inner (Migrated 2).jpg: inner"_s}));
    EXPECT_FALSE(install.run().didMigrate);
}

TEST(LegacyBrandingMigration, AFailedRenameLeavesTheFileButTheTemplatesAreMigrated)
{
    Install install;
    // The new prefix is longer: this name no longer fits the file system's 255 bytes.
    const QString tooLong = u"Pelcam_"_s + QString(240, u'x') + u".png"_s;
    install.write(install.current + u"/"_s + tooLong, "kept");
    install.defaults.set(u"exportLocation"_s, install.current);
    install.defaults.set(kScreenshotKey, u"Pelcam_{datetime}_{ms}"_s);

    const Migration::Result result = install.run();

    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, ENAMETOOLONG);
    EXPECT_TRUE(result.didMigrate);
    EXPECT_EQ(Install::files(install.current), Install::sorted({tooLong + u": kept"_s}));
    EXPECT_EQ(install.defaults.string(kScreenshotKey), u"dadevoviza-{dateCompact}-{timeCompact}"_s);
}

TEST(LegacyBrandingMigration, AFailedFolderMoveKeepsTheExportLocationButTheTemplatesAreMigrated)
{
    Install install;
    install.write(install.legacy + u"/shot.png"_s, "legacy shot");
    // A file where the current folder should be: nothing can be merged into it.
    install.write(install.current, "not a folder");
    install.defaults.set(u"exportLocation"_s, install.legacy);
    install.defaults.set(u"exportLocation.bookmark"_s, QByteArray("old"));
    install.defaults.set(kRecordingKey, u"Pelcam_Recording_{datetime}"_s);

    const Migration::Result result = install.run();

    ASSERT_TRUE(result.error);
    EXPECT_TRUE(result.didMigrate);
    EXPECT_EQ(Install::read(install.legacy + u"/shot.png"_s), "legacy shot");
    EXPECT_EQ(Install::read(install.current), "not a folder");
    EXPECT_EQ(install.defaults.string(u"exportLocation"_s), install.legacy);
    EXPECT_TRUE(install.defaults.hasStoredValue(u"exportLocation.bookmark"_s));
    EXPECT_EQ(install.defaults.string(kRecordingKey), u"recording-{dateCompact}-{timeCompact}"_s);
}

TEST(LegacyBrandingMigration, AFolderTheUserChoseIsNeverTouched)
{
    // On a case-sensitive file system "pelcam" is a folder of its own, not the legacy one.
    for (const QString& chosen : {u"/Elsewhere"_s, u"/Desktop/pelcam"_s, u"/Desktop/Pelcam2"_s}) {
        Install install;
        const QString folder = install.home.path() + chosen;
        install.write(folder + u"/Pelcam_shot.png"_s, "mine");
        install.write(install.legacy + u"/Pelcam_old.png"_s, "legacy");
        install.defaults.set(u"exportLocation"_s, folder);

        const Migration::Result result = install.run();

        EXPECT_FALSE(result.didMigrate) << chosen;
        EXPECT_FALSE(result.error);
        EXPECT_EQ(Install::read(folder + u"/Pelcam_shot.png"_s), "mine") << chosen;
        EXPECT_EQ(Install::read(install.legacy + u"/Pelcam_old.png"_s), "legacy");
        EXPECT_EQ(install.defaults.string(u"exportLocation"_s), folder);
    }
}

TEST(LegacyBrandingMigration, SameLocation)
{
    Install install;
    QDir().mkpath(install.legacy);
    const struct {
        QString a, b;
        bool same;
    } cases[] = {
        {install.legacy, install.legacy + u"/"_s, true},
        {install.legacy, install.desktop + u"/./x/../Pelcam"_s, true},
        {install.legacy, install.desktop + u"/PELCAM"_s, false},
        {install.legacy, install.current, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Migration::pathsReferToSameLocation(c.a, c.b), c.same) << c.b;
}
