#pragma once

#include "Platform/Core/Setting.h"
#include "Services/Configuration/SimpleTOMLWriter.h"
#include "Services/Configuration/VuroConfigurationReader.h"

#include <QVariant>

#include <functional>
#include <span>
#include <vector>

class OCRKeychainStoring;
class UserDefaults;
struct VuroConfigurationStores;

// What an export or import works on: the settings, the process-wide stores behind the tables, the
// recognition keychain and the home folder that "~" paths name.
struct VuroConfigurationEnvironment {
    const VuroConfigurationStores& stores;
    OCRKeychainStoring& keychain;
    QString homeDirectory;
    QString appVersion = QStringLiteral("1.20.0");
    // True for the program's own settings store: an import then reloads the custom models.
    bool isStandardDefaults = false;
};

struct VuroConfigurationSectionContext {
    UserDefaults& defaults;
    const VuroConfigurationEnvironment& environment;
    const VuroConfigurationStores& stores() const { return environment.stores; }
};

// One accepted value waiting to be applied; run only when the whole document has no error.
using VuroConfigurationStagedChange = std::function<void()>;
using VuroConfigurationStagedChanges = std::vector<VuroConfigurationStagedChange>;

// The plain-key reads and checks the tables share.
namespace VuroConfigurationCollect {
void collectBool(VuroConfigurationReader& reader, const QStringList& path, VuroConfigurationStagedChanges& mutations,
                 std::function<void(bool)> apply);
void collectString(VuroConfigurationReader& reader, const QStringList& path, VuroConfigurationStagedChanges& mutations,
                   std::function<void(const QString&)> apply);
// "<path> must be in 0...90"
void collectInt(VuroConfigurationReader& reader, const QStringList& path, std::int64_t lower, std::int64_t upper,
                VuroConfigurationStagedChanges& mutations, std::function<void(std::int64_t)> apply);
// "<path> must be in 0.8...1.4", "0.0...10.0"
void collectDouble(VuroConfigurationReader& reader, const QStringList& path, double lower, double upper,
                   VuroConfigurationStagedChanges& mutations, std::function<void(double)> apply);
// "<path> must be one of: mov, mp4"
void collectEnumString(VuroConfigurationReader& reader, const QStringList& path, const QStringList& allowed,
                       VuroConfigurationStagedChanges& mutations, std::function<void(const QString&)> apply);

// Stored (or registered) values that convert without loss, else the default: a text never counts.
bool boolValue(const UserDefaults& defaults, const QString& key, bool fallback);
std::int64_t integerValue(const UserDefaults& defaults, const QString& key, std::int64_t fallback);
double doubleValue(const UserDefaults& defaults, const QString& key, double fallback);
// The stored text when it is one of `allowed`, else the default: export never writes what import
// refuses.
QString enumValue(const UserDefaults& defaults, const QString& key, const QStringList& allowed, const QString& fallback);
// A number as the export writes it: itself when the import takes it (within lower...upper, never
// NaN), else the fallback, so that an export never writes what an import refuses.
double importableNumber(double value, double lower, double upper, double fallback);
std::int64_t importableInteger(std::int64_t value, std::int64_t lower, std::int64_t upper, std::int64_t fallback);
// The same within a declaration's range (none: any number) and with its default.
double importableNumber(double value, const Setting<double>& setting);
std::int64_t importableInteger(std::int64_t value, const Setting<qint64>& setting);
}

// A plain key of the file bound to a declared setting: "[table]" and "name = value".
struct VuroConfigurationEntry {
    const char* table;  // "capture.dadevoviza"
    const char* name;   // "show_magnifier_by_default"
    AnySetting setting;
};

// The loops over a table's plain keys. A Boolean, number or text is written as the stored value
// (VuroConfigurationCollect's readings, a text outside the declaration's allowed values as the
// default) and read with the declaration's range ("<path> must be in 1...5") or allowed values
// ("<path> must be one of: mov, mp4"). Each entry whose table differs from the one before it
// (the first entry's included) opens its table.
namespace VuroConfigurationEntries {
void write(SimpleTOMLWriter& writer, const UserDefaults& defaults, std::span<const VuroConfigurationEntry> entries);
void writeDefaults(SimpleTOMLWriter& writer, std::span<const VuroConfigurationEntry> entries);
void collect(VuroConfigurationReader& reader, UserDefaults& defaults, std::span<const VuroConfigurationEntry> entries,
             VuroConfigurationStagedChanges& mutations);
std::vector<AnySetting> settingsOf(std::span<const VuroConfigurationEntry> entries);
}

// The tables of the file, in the order written and read. Each table has an export writer (the
// current settings), a default writer (the built-in values) and a collector (checks and stages).
namespace VuroConfigurationSections {
// [general], [updates], [diagnostics]; [menu_bar]
void writeGeneral(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void writeGeneralDefaults(SimpleTOMLWriter& writer);
void collectGeneral(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);
void writeMenuBar(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void collectMenuBar(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);
// [capture] and its sub-tables, custom recognition models, [capture.after.*]
void writeCapture(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void writeCaptureDefaults(SimpleTOMLWriter& writer);
void collectCapture(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);
// [recording] and its sub-tables
void writeRecording(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void writeRecordingDefaults(SimpleTOMLWriter& writer);
void collectRecording(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);
// [quick_access], [quick_access.slots]
void writeQuickAccess(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void writeQuickAccessDefaults(SimpleTOMLWriter& writer);
void collectQuickAccess(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);
// [history], [history.floating]
void writeHistory(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void writeHistoryDefaults(SimpleTOMLWriter& writer);
void collectHistory(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);
// [cloud]
void writeCloud(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void writeCloudDefaults(SimpleTOMLWriter& writer);
void collectCloud(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);
// [annotate]
void writeAnnotate(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void writeAnnotateDefaults(SimpleTOMLWriter& writer);
void collectAnnotate(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);
// [shortcuts] and its sub-tables
void writeShortcuts(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context);
void writeShortcutsDefaults(SimpleTOMLWriter& writer);
void collectShortcuts(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context, VuroConfigurationStagedChanges& mutations);

// Every declared setting each table reaches, plain keys and those its own code reads.
std::vector<AnySetting> generalSettings();
std::vector<AnySetting> captureSettings();
std::vector<AnySetting> recordingSettings();
std::vector<AnySetting> quickAccessSettings();
std::vector<AnySetting> historySettings();
std::vector<AnySetting> cloudSettings();
std::vector<AnySetting> annotateSettings();
std::vector<AnySetting> shortcutsSettings();
// All of them.
std::vector<AnySetting> mappedSettings();
}
