#include "Features/Preferences/Models/OvetDefaultsMigration.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Shared/Settings/AnnotateSettings.h"
#include "Shared/Settings/GeneralSettings.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

const QString kFlag = u"migration.ovetDefaults.v1"_s;
const QString kMatrix = u"afterCaptureActions"_s;

QByteArray legacyMatrixJson()
{
    return R"({"copyFile":{"dadevoviza":true,"recording":true},"openAnnotate":{"dadevoviza":false,"recording":false},)"
           R"("save":{"dadevoviza":true,"recording":true},"showQuickAccess":{"dadevoviza":true,"recording":true}})";
}

// The Boolean settings whose built-in values the migration resets to.
const AnySetting kMigratedFlags[]{&GeneralSettingKeys::playSounds, &QuickAccessSettingKeys::playSounds,
                                  &QuickAccessSettingKeys::enabled, &CaptureSettingKeys::autoDetectWindowUnderCursor,
                                  &CaptureSettingKeys::autoDetectElementUnderCursor, &CaptureSettingKeys::showMagnifierByDefault,
                                  &CaptureSettingKeys::showMagnifierColorPanel, &CaptureSettingKeys::ocrSuccessNotification,
                                  &RecordingSettingKeys::rememberLastArea, &AnnotateSettingKeys::rememberLastTool};

// The settings as the program starts them: registered defaults first, then the migration.
struct Launch {
    TempHome home;
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(home.paths().userDefaultsFile());

    bool start()
    {
        defaults->registerDefaults(kMigratedFlags);
        return OvetDefaultsMigration::run(*defaults);
    }
    // A new process over the same file.
    void relaunch() { defaults = std::make_unique<UserDefaults>(home.paths().userDefaultsFile()); }
};

} // namespace

TEST(OvetDefaultsMigration, FreshInstallRemovesNothingAndSetsTheFlag)
{
    Launch launch;
    EXPECT_FALSE(launch.start());
    EXPECT_FALSE(OvetDefaultsMigration::didMigrateThisLaunch());
    EXPECT_EQ(launch.defaults->storedKeys(), QStringList{kFlag});
    launch.relaunch();
    EXPECT_EQ(launch.defaults->boolValue(kFlag), true);
}

// Every declared default is registered before the migration runs; one equal to a former value is
// still none of the user's, so a fresh install removes nothing and reports nothing.
TEST(OvetDefaultsMigration, ARegisteredValueEqualToAFormerOneIsNotMigrated)
{
    Launch launch;
    launch.defaults->registerDefaults({{u"playSounds"_s, true}, {u"recording.format"_s, u"mov"_s}});
    EXPECT_FALSE(OvetDefaultsMigration::run(*launch.defaults));
    EXPECT_FALSE(OvetDefaultsMigration::didMigrateThisLaunch());
    EXPECT_EQ(launch.defaults->storedKeys(), QStringList{kFlag});
    EXPECT_EQ(launch.defaults->boolValue(u"playSounds"_s), true);
}

TEST(OvetDefaultsMigration, SingleKeysEqualToTheirFormerValueAreRemoved)
{
    const struct { QString key; QVariant stored; bool removed; } cases[] = {
        {u"playSounds"_s, true, true},
        {u"playSounds"_s, false, false},
        {u"playSounds"_s, QVariant::fromValue<qint64>(1), true},
        {u"playSounds"_s, QVariant::fromValue<qint64>(7), true},
        {u"playSounds"_s, QVariant::fromValue<qint64>(0), false},
        {u"playSounds"_s, u"true"_s, false},
        {u"quickAccess.playSounds"_s, true, true},
        {u"floatingDadevoviza.enabled"_s, true, true},
        {u"dadevoviza.autoDetectWindowUnderCursor"_s, false, true},
        {u"dadevoviza.autoDetectWindowUnderCursor"_s, 0.0, true},
        {u"dadevoviza.showMagnifierByDefault"_s, false, true},
        {u"ocr.successNotificationEnabled"_s, true, true},
        {u"recording.rememberLastArea"_s, true, true},
        {u"recording.format"_s, u"mov"_s, true},
        {u"recording.format"_s, u"mp4"_s, false},
        {u"recording.format"_s, u"MOV"_s, false},
        {u"dadevoviza.fileNameTemplate"_s, u"DidoRazozavoru_{datetime}_{ms}"_s, true},
        {u"dadevoviza.fileNameTemplate"_s, u"shot-{datetime}"_s, false},
        {u"recording.fileNameTemplate"_s, u"DidoRazozavoru_Recording_{datetime}"_s, true},
        // Keys without a former value are never touched.
        {u"dadevoviza.showMagnifierColorPanel"_s, false, false},
        {u"annotate.rememberLastTool"_s, true, false},
    };
    for (const auto& c : cases) {
        Launch launch;
        launch.defaults->set(c.key, c.stored);
        EXPECT_EQ(launch.start(), c.removed) << c.key << c.stored.toString();
        EXPECT_EQ(OvetDefaultsMigration::didMigrateThisLaunch(), c.removed) << c.key;
        EXPECT_EQ(launch.defaults->hasStoredValue(c.key), !c.removed) << c.key << c.stored.toString();
        launch.relaunch();
        EXPECT_EQ(launch.defaults->hasStoredValue(c.key), !c.removed) << c.key << " after a relaunch";
    }
}

TEST(OvetDefaultsMigration, RemovedBooleansReadAsTheRegisteredValue)
{
    Launch launch;
    launch.defaults->set(u"playSounds"_s, true);
    launch.defaults->set(u"dadevoviza.showMagnifierByDefault"_s, false);
    launch.defaults->set(u"recording.format"_s, u"mov"_s);
    EXPECT_TRUE(launch.start());
    EXPECT_EQ(launch.defaults->boolValue(u"playSounds"_s), false);
    EXPECT_EQ(launch.defaults->boolValue(u"dadevoviza.showMagnifierByDefault"_s), true);
    EXPECT_FALSE(launch.defaults->value(u"recording.format"_s).isValid());
}

TEST(OvetDefaultsMigration, TheFormerAfterCaptureMatrixIsRemovedOnlyWhenEqual)
{
    QJsonObject oneCellDiffers = QJsonDocument::fromJson(legacyMatrixJson()).object();
    QJsonObject row = oneCellDiffers[u"openAnnotate"_s].toObject();
    row[u"recording"_s] = true;
    oneCellDiffers[u"openAnnotate"_s] = row;
    QJsonObject oneCellMissing = QJsonDocument::fromJson(legacyMatrixJson()).object();
    row = oneCellMissing[u"save"_s].toObject();
    row.remove(u"recording"_s);
    oneCellMissing[u"save"_s] = row;
    QJsonObject numberCell = QJsonDocument::fromJson(legacyMatrixJson()).object();
    row = numberCell[u"save"_s].toObject();
    row[u"recording"_s] = 1;
    numberCell[u"save"_s] = row;

    const struct { const char* name; QVariant stored; bool removed; } cases[] = {
        {"the former default", legacyMatrixJson(), true},
        {"the former default, spaced", QJsonDocument::fromJson(legacyMatrixJson()).toJson(QJsonDocument::Indented), true},
        {"one cell differs", QJsonDocument(oneCellDiffers).toJson(), false},
        {"one cell missing", QJsonDocument(oneCellMissing).toJson(), false},
        {"a number in place of a Boolean", QJsonDocument(numberCell).toJson(), false},
        {"not JSON", QByteArray("{save"), false},
        {"text, not data", QString::fromUtf8(legacyMatrixJson()), false},
    };
    for (const auto& c : cases) {
        Launch launch;
        launch.defaults->set(kMatrix, c.stored);
        EXPECT_EQ(launch.start(), c.removed) << c.name;
        EXPECT_EQ(launch.defaults->hasStoredValue(kMatrix), !c.removed) << c.name;
    }
}

TEST(OvetDefaultsMigration, MenuBarListsEqualToTheFormerOnesAreRemoved)
{
    QStringList reordered = OvetDefaultsMigration::legacyMenuBarItemOrder();
    reordered.swapItemsAt(0, 1);
    QStringList longer = OvetDefaultsMigration::legacyMenuBarItemOrder();
    longer.append(u"captureArea"_s);
    QVariantList withNumber;
    for (const QString& id : OvetDefaultsMigration::legacyMenuBarItemOrder())
        withNumber.append(id);
    withNumber.append(QVariant::fromValue<qint64>(1));

    const struct { QString key; QVariant stored; bool removed; } cases[] = {
        {u"menuBar.hiddenItems"_s, QVariantList(), true},
        {u"menuBar.hiddenItems"_s, QVariantList{u"captureOCR"_s}, false},
        {u"menuBar.hiddenItems"_s, u""_s, false},
        {u"menuBar.itemOrder"_s, QVariant(OvetDefaultsMigration::legacyMenuBarItemOrder()), true},
        {u"menuBar.itemOrder"_s, QVariant(reordered), false},
        {u"menuBar.itemOrder"_s, QVariant(longer), false},
        {u"menuBar.itemOrder"_s, QVariant(withNumber), false},
    };
    for (const auto& c : cases) {
        Launch launch;
        launch.defaults->set(c.key, c.stored);
        ASSERT_TRUE(launch.defaults->hasStoredValue(c.key)) << c.key;
        EXPECT_EQ(launch.start(), c.removed) << c.key << c.stored.toStringList().size();
        EXPECT_EQ(launch.defaults->hasStoredValue(c.key), !c.removed) << c.key << c.stored.toStringList().size();
    }
}

TEST(OvetDefaultsMigration, RunsOncePerUser)
{
    Launch launch;
    launch.defaults->set(u"playSounds"_s, true);
    EXPECT_TRUE(launch.start());
    EXPECT_TRUE(OvetDefaultsMigration::didMigrateThisLaunch());

    // The next start finds the flag: a former value stored since then stays, and the result of
    // this process's earlier run is kept.
    launch.relaunch();
    launch.defaults->set(u"playSounds"_s, true);
    launch.defaults->set(u"recording.format"_s, u"mov"_s);
    EXPECT_FALSE(launch.start());
    EXPECT_TRUE(OvetDefaultsMigration::didMigrateThisLaunch());
    EXPECT_EQ(launch.defaults->boolValue(u"playSounds"_s), true);
    EXPECT_EQ(launch.defaults->string(u"recording.format"_s), u"mov"_s);
}
