// The program's own stores behind the config.toml tables, as the configuration service the program
// uses reaches them: a config.toml applied at launch lands in each store, and the sync after it
// writes the stores' values back into the file.

#include "App/LiveConfigurationService.h"
#include "App/LiveConfigurationStores.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/Recording/RecordingAnnotationShortcutConfig.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/SimpleTOMLWriter.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Configuration/VuroConfigurationShortcutCodec.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Shared/Styles/ThemeManager.h"
#include "support/Session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One store group: a table of config.toml that changes one of its values, and that value as the
// group's real store holds it.
struct LiveStoreGroupCase {
    const char* group;
    QStringList table;                 // the table's path in the file
    QString entries;                   // its lines
    std::function<QString()> inStore;  // the store's value, as text
    QString landed;                    // ... once the table was applied
};

QString liveStoreShortcutText(const std::optional<ShortcutConfig>& shortcut)
{
    if (!shortcut)
        return u"none"_s;
    return VuroConfigurationShortcutCodec::exportKey(*shortcut) + u' '
           + VuroConfigurationShortcutCodec::exportModifiers(*shortcut).join(u'+');
}

const std::vector<LiveStoreGroupCase>& liveStoreGroupCases()
{
    static const std::vector<LiveStoreGroupCase> cases{
        {"general", {u"general"_s}, u"appearance = \"dark\"\n"_s,
         [] { return toRaw(ThemeManager::shared().preferredAppearance()).toString(); }, u"Dark"_s},
        {"capture's after-capture matrix", {u"capture"_s, u"after"_s, u"dadevoviza"_s}, u"copy_file = true\n"_s,
         [] {
             const bool on = PreferencesManager::shared().isActionEnabled(AfterCaptureAction::copyFile, CaptureType::screenshot);
             return on ? u"on"_s : u"off"_s;
         },
         u"on"_s},
        {"recording", {u"recording"_s, u"annotation_shortcuts"_s}, u"modifier = \"option\"\n"_s,
         [] { return toRaw(RecordingAnnotationShortcutConfig::shared().modifier()).toString(); }, u"option"_s},
        {"quick access slots", {u"quick_access"_s, u"slots"_s}, u"center_top = \"pinToScreen\"\n"_s,
         [] {
             const QuickAccessSlotAssignments& assigned = QuickAccessActionConfigurationStore::shared().slotAssignments();
             const auto it = assigned.find(QuickAccessActionSlot::centerTop);
             return it != assigned.end() ? toRaw(it->second).toString() : u"empty"_s;
         },
         u"pinToScreen"_s},
        {"history, cloud and annotate", {u"history"_s, u"floating"_s}, u"max_displayed_items = 17\n"_s,
         [] { return QString::number(HistoryFloatingManager::shared().maxDisplayedItems()); }, u"17"_s},
        {"shortcuts", {u"shortcuts"_s, u"global"_s, u"ocr"_s},
         u"enabled = true\nkey = \"K\"\nmodifiers = [\"command\", \"shift\", \"option\"]\n"_s,
         [] { return liveStoreShortcutText(KeyboardShortcutManager::shared().shortcut(GlobalShortcutKind::ocr)); },
         u"K command+shift+option"_s},
    };
    return cases;
}

QString liveStoreTableText(const LiveStoreGroupCase& c, const QString& entries)
{
    return u"["_s + c.table.join(u'.') + u"]\n"_s + entries;
}

// The entries of the case's table in `text`.
SimpleTOMLTable liveStoreEntries(const QString& text, const QStringList& table)
{
    const auto document = SimpleTOMLParser::parse(text);
    if (!document)
        return {};
    const std::optional<SimpleTOMLValue> value = document->value(table);
    return value && value->tableEntries() ? *value->tableEntries() : SimpleTOMLTable{};
}

// The entries the case's file sets.
SimpleTOMLTable liveStoreImported(const LiveStoreGroupCase& c)
{
    return liveStoreEntries(liveStoreTableText(c, c.entries), c.table);
}

// `entries` as the lines of a table; the kinds these tables hold.
QString liveStoreLines(const SimpleTOMLTable& entries)
{
    SimpleTOMLWriter writer;
    for (const auto& [key, value] : entries) {
        if (const auto flag = value.kind() == SimpleTOMLValue::Kind::boolean ? value.boolValue() : std::nullopt)
            writer.value(key, *flag);
        else if (value.kind() == SimpleTOMLValue::Kind::integer)
            writer.value(key, std::int64_t(*value.intValue()));
        else if (value.kind() == SimpleTOMLValue::Kind::floating)
            writer.value(key, *value.doubleValue());
        else if (value.kind() == SimpleTOMLValue::Kind::string)
            writer.value(key, *value.stringValue());
        else if (const auto list = value.stringArrayValue())
            writer.stringArray(key, *list);
    }
    return writer.output();
}

QString liveStoreIssues(const VuroConfigurationImportResult& result)
{
    QStringList messages;
    for (const VuroConfigurationIssue& issue : result.issues)
        messages << issue.message;
    return messages.join(u"; "_s);
}

}  // namespace

// A config.toml that changes one value of every store group, applied the way the program applies it
// at launch: each value is in the program's own store, and the sync that follows writes them into
// the file. The stores, the settings and the file are put back afterwards.
TEST(LiveConfigurationStores, AConfigFileReachesEveryStoreGroupAndTheSyncWritesItBack)
{
    DZ_REQUIRE_X11();
    VuroConfigurationService& service = liveConfigurationService();
    ASSERT_EQ(&service.environment().stores, &liveConfigurationStores()) << "the service works over the program's stores";
    const auto& cases = liveStoreGroupCases();

    UserDefaults& defaults = UserDefaults::shared();
    QVariantMap storedBefore;
    for (const QString& key : defaults.storedKeys())
        storedBefore.insert(key, defaults.value(key));
    const QString baseline = service.exportTOML();
    std::vector<QString> valuesBefore;
    for (const LiveStoreGroupCase& c : cases) {
        valuesBefore.push_back(c.inStore());
        ASSERT_NE(valuesBefore.back(), c.landed) << c.group << ": the file must change the store";
        ASSERT_FALSE(liveStoreEntries(baseline, c.table).empty()) << c.group << ": the export writes the table";
    }

    const QString file = service.resolvedConfigFileURL();
    std::optional<QByteArray> fileBefore;
    if (QFile old(file); old.open(QIODevice::ReadOnly))
        fileBefore = old.readAll();
    const auto restore = qScopeGuard([&] {
        // The stores take back their values through the same tables, then the settings their keys.
        QString text;
        for (const LiveStoreGroupCase& c : cases) {
            const SimpleTOMLTable imported = liveStoreImported(c);
            SimpleTOMLTable entries = liveStoreEntries(baseline, c.table);
            std::erase_if(entries, [&](const auto& entry) { return !imported.contains(entry.first); });
            text += liveStoreTableText(c, liveStoreLines(entries));
        }
        const VuroConfigurationImportResult restored = service.importTOML(text);
        EXPECT_FALSE(restored.hasErrors()) << liveStoreIssues(restored).toStdString();
        for (size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ(cases[i].inStore(), valuesBefore[i]) << cases[i].group << " is put back";
        for (const QString& key : defaults.storedKeys())
            if (!storedBefore.contains(key))
                defaults.remove(key);
        for (auto it = storedBefore.cbegin(); it != storedBefore.cend(); ++it)
            if (defaults.value(it.key()) != it.value())
                defaults.set(it.key(), it.value());
        if (fileBefore)
            (void)VuroConfigurationService::writeText(file, QString::fromUtf8(*fileBefore));
        else
            QFile::remove(file);
    });

    QString config;
    for (const LiveStoreGroupCase& c : cases)
        config += liveStoreTableText(c, c.entries) + u'\n';
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(VuroConfigurationService::writeText(file, config).has_value());

    const VuroConfigurationAutoImportResult applied = VuroConfigurationAutoImporter::applyIfNeededOnLaunch(service);
    ASSERT_EQ(applied.status, VuroConfigurationAutoImportStatus::applied)
        << applied.errorMessage.value_or(applied.importResult ? liveStoreIssues(*applied.importResult) : QString()).toStdString();
    EXPECT_TRUE(applied.importResult->issues.isEmpty()) << liveStoreIssues(*applied.importResult).toStdString();
    for (const LiveStoreGroupCase& c : cases)
        EXPECT_EQ(c.inStore(), c.landed) << c.group;

    // The file holds what was applied, so the sync writes the whole settings into it.
    const auto synced = service.syncManagedConfigIfSafe();
    ASSERT_TRUE(synced.has_value()) << synced.error().description().toStdString();
    EXPECT_EQ(synced->status, VuroConfigurationSyncStatus::synced);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(written.readAll());
    EXPECT_NE(exported, config);
    for (const LiveStoreGroupCase& c : cases) {
        const SimpleTOMLTable writtenEntries = liveStoreEntries(exported, c.table);
        for (const auto& [key, value] : liveStoreImported(c)) {
            const auto it = writtenEntries.find(key);
            ASSERT_NE(it, writtenEntries.end()) << c.group << ": " << key.toStdString();
            EXPECT_EQ(it->second, value) << c.group << ": " << key.toStdString();
        }
    }
}
