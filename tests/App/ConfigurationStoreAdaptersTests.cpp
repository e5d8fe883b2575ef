#include "App/ConfigurationStoreAdapters.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"
#include "Features/QuickAccess/QuickAccessTestParts.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Services/Configuration/SimpleTOMLParser.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/MenuBar/MenuBarCustomizationStore.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Services/Update/UpdaterManager.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString keylessGlobalsSwitchedOff(const QString& text);
QString exportOfDefaults(QString text);

// Every table's real store over one settings store, each reading it as it is made.
struct ProgramTableStores {
    MenuBarCustomizationStore menuBar;
    PreferencesManager preferences;
    QuickAccessCardParts parts;
    QuickAccessManager manager;
    QuickAccessActionConfigurationStore actions;
    QuickAccessSwipeActionStore swipes;
    QuickAccessTrackpadSwipeModeStore trackpad;
    FeatureAvailability availability;
    FakeHotKeyRegistrar registrar;
    KeyboardShortcutManager keyboard;
    QuickAccessActionShortcutStore cardShortcuts;
    AnnotateShortcutManager annotateShortcuts;
    HistoryFloatingManager history;
    OpenEditorConfigurationShortcut openEditor{manager};
    CardActionConfigurationShortcuts cardActions{cardShortcuts};
    AnnotateConfigurationShortcuts annotate{annotateShortcuts};
    HistoryPanelConfigurationSettings historyPanel{history};
    bool customIcon = false;
    VuroConfigurationStores stores;

    ProgramTableStores(UserDefaults& defaults, TestLogger& log)
        : menuBar(defaults), preferences(defaults, log), parts(log, defaults),
          manager(QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()}, parts.dependencies(log)),
          actions(defaults), swipes(defaults), trackpad(defaults), availability(log, [](const QString&) {}),
          keyboard(defaults, registrar, log.logger()), cardShortcuts(defaults), annotateShortcuts(defaults),
          history(defaults, availability, log.logger())
    {
        fillMenuBarConfigurationStores(stores.general, menuBar, [this] { return customIcon; });

        stores.capture = captureConfigurationStores(preferences);
        stores.quickAccess = quickAccessConfigurationStores(manager, actions, swipes, trackpad);
        stores.shortcuts = {&keyboard, &openEditor, &cardActions, &annotate};
        stores.historyCloudAnnotate.historyPanel = &historyPanel;
        stores.refreshShortcutRegistration = [this] { keyboard.refreshShortcutRegistration(); };
    }
};

// Every table over the program's real stores, all on one settings file in a temporary home.
class ConfigurationStoreAdapters : public testing::Test {
protected:
    TempHome home;
    TestLogger log;
    UserDefaults defaults{home.path() + u"/.config/didorazozavoru/defaults.json"_s};
    MemoryKeychain keychainItems;
    OCRKeychainStore keychain{keychainItems, log};
    ProgramTableStores tables{defaults, log};
    MenuBarCustomizationStore& menuBar = tables.menuBar;
    PreferencesManager& preferences = tables.preferences;
    QuickAccessManager& manager = tables.manager;
    QuickAccessActionConfigurationStore& actions = tables.actions;
    QuickAccessSwipeActionStore& swipes = tables.swipes;
    QuickAccessTrackpadSwipeModeStore& trackpad = tables.trackpad;
    bool& customIcon = tables.customIcon;
    VuroConfigurationStores& stores = tables.stores;

    VuroConfigurationImportResult import(const QString& text)
    {
        return VuroConfigurationImporter::importTOML(text, defaults, {stores, keychain, home.path()});
    }
    QString exported() { return VuroConfigurationExporter::exportTOML(defaults, {stores, keychain, home.path()}); }
    SimpleTOMLValue exportedValue(const QStringList& path)
    {
        return SimpleTOMLParser::parse(exported()).value().value(path).value_or(SimpleTOMLValue());
    }
};

TEST_F(ConfigurationStoreAdapters, MenuBar)
{
    ASSERT_FALSE(import(u"[menu_bar]\nicon_style = \"custom\"\nhidden_items = [\"openHistory\", \"captureOCR\", \"nope\"]\n"_s).hasErrors());
    EXPECT_EQ(menuBar.iconStyle(), MenuBarIconStyle::default_);   // no custom icon file
    EXPECT_EQ(exportedValue({u"menu_bar"_s, u"hidden_items"_s}).stringArrayValue(), (QStringList{u"captureOCR"_s, u"openHistory"_s}));
    customIcon = true;
    ASSERT_FALSE(import(u"[menu_bar]\nicon_style = \"custom\"\nitem_order = [\"nope\"]\n"_s).hasErrors());
    EXPECT_EQ(menuBar.iconStyle(), MenuBarIconStyle::custom);
    EXPECT_EQ(menuBar.itemOrder(), MenuBarCustomizationStore::defaultOrder());
}

TEST_F(ConfigurationStoreAdapters, AfterCaptureMatrix)
{
    ASSERT_FALSE(import(u"[capture.after.recording]\ncopy_file = true\nsave = false\n"_s).hasErrors());
    EXPECT_TRUE(preferences.isActionEnabled(AfterCaptureAction::copyFile, CaptureType::recording));
    EXPECT_FALSE(preferences.isActionEnabled(AfterCaptureAction::save, CaptureType::recording));
    EXPECT_TRUE(preferences.isActionEnabled(AfterCaptureAction::save, CaptureType::screenshot));
    EXPECT_EQ(exportedValue({u"capture"_s, u"after"_s, u"recording"_s, u"copy_file"_s}).boolValue(), true);
    EXPECT_EQ(exportedValue({u"capture"_s, u"after"_s, u"recording"_s, u"save"_s}).boolValue(), false);
}

TEST_F(ConfigurationStoreAdapters, QuickAccess)
{
    ASSERT_FALSE(import(uR"([quick_access]
enabled = true
position = "topLeft"
auto_dismiss_delay = 4
trackpad_swipe_mode = "natural"
swipe_left_action = "none"
swipe_right_action = "pinToScreen"
animation_style = "scale"
actions_order = ["edit", "copy", "zap", "edit"]
enabled_actions = []
[quick_access.slots]
center_top = "pinToScreen"
bottom_trailing = "pinToScreen"
)"_s).hasErrors());
    EXPECT_TRUE(manager.isEnabled());
    EXPECT_EQ(manager.position(), QuickAccessPosition::topLeft);
    EXPECT_DOUBLE_EQ(manager.autoDismissDelay(), 4.0);
    EXPECT_EQ(trackpad.mode(), QuickAccessTrackpadSwipeMode::natural);
    EXPECT_EQ(swipes.swipeLeftAction(), std::nullopt);
    EXPECT_EQ(swipes.swipeRightAction(), QuickAccessActionKind::pinToScreen);
    EXPECT_EQ(manager.animationStyle(), QuickAccessAnimationStyle::scale);
    EXPECT_TRUE(actions.enabledActions().empty());
    const QString text = exported();
    const auto at = [&](const QStringList& path) { return SimpleTOMLParser::parse(text).value().value(path).value_or(SimpleTOMLValue()); };
    EXPECT_EQ(at({u"quick_access"_s, u"actions_order"_s}).stringArrayValue(),
              (QStringList{u"edit"_s, u"copy"_s, u"saveOrOpen"_s, u"dismiss"_s, u"delete"_s, u"uploadToCloud"_s, u"pinToScreen"_s}));
    EXPECT_EQ(at({u"quick_access"_s, u"enabled_actions"_s}).stringArrayValue(), QStringList());
    EXPECT_EQ(at({u"quick_access"_s, u"swipe_left_action"_s}).stringValue(), u"none"_s);
    EXPECT_EQ(at({u"quick_access"_s, u"slots"_s, u"center_top"_s}).stringValue(), u"pinToScreen"_s);
    EXPECT_EQ(at({u"quick_access"_s, u"slots"_s, u"center_bottom"_s}).stringValue(), u""_s);
    EXPECT_EQ(at({u"quick_access"_s, u"slots"_s, u"bottom_trailing"_s}).stringValue(), u""_s);

    // What was exported imports back unchanged (the global shortcuts without a key switch off).
    ASSERT_FALSE(import(text).hasErrors());
    EXPECT_EQ(exported(), keylessGlobalsSwitchedOff(text));
}

TEST_F(ConfigurationStoreAdapters, DefaultDocumentRestoresTheQuickAccessStores)
{
    swipes.setAction(QuickAccessSwipeDirection::left, std::nullopt);
    trackpad.setMode(QuickAccessTrackpadSwipeMode::natural);
    ASSERT_FALSE(import(VuroConfigurationDefaultDocument::toml()).hasErrors());
    EXPECT_EQ(trackpad.mode(), QuickAccessTrackpadSwipeMode::inverted);
    EXPECT_EQ(swipes.swipeLeftAction(), QuickAccessActionKind::dismiss);
    EXPECT_EQ(swipes.swipeRightAction(), QuickAccessActionKind::dismiss);
    EXPECT_EQ(actions.slotAssignments(), QuickAccessActions::defaultAssignments());
}

QStringList tableHeaders(const QString& text)
{
    QStringList headers;
    for (const QString& line : text.split(u'\n'))
        if (line.startsWith(u'['))
            headers << line.mid(1, line.size() - 2);
    return headers;
}

// The document without one table ("[name]" up to the blank line before the next one).
QString without(const QString& text, const QString& table)
{
    QStringList kept;
    bool skipping = false;
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(u'['))
            skipping = line == u'[' + table + u']';
        if (!skipping)
            kept << line;
    }
    // Drop the blank line that led into the removed table.
    QString joined = kept.join(u'\n');
    joined.replace(u"\n\n\n"_s, u"\n\n"_s);
    return joined;
}

// An applied global shortcut table with an empty key switches its kind off; the open-editor table
// switched off has no key.
QString keylessGlobalsSwitchedOff(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i + 2 < lines.size(); ++i)
        if (lines[i].startsWith(u"[shortcuts.global."_s) && lines[i + 1] == u"enabled = true"_s && lines[i + 2] == u"key = \"\""_s)
            lines[i + 1] = u"enabled = false"_s;
    // The open-editor hot key switched off loses its key as well.
    for (qsizetype i = 0; i + 3 < lines.size(); ++i)
        if (lines[i] == u"[shortcuts.quick_access.edit_latest_capture]"_s && lines[i + 1] == u"enabled = false"_s
            && lines[i + 2].startsWith(u"key = "_s) && lines[i + 3].startsWith(u"modifiers = "_s)) {
            lines[i + 2] = u"key = \"\""_s;
            lines[i + 3] = u"modifiers = []"_s;
        }
    return lines.join(u'\n');
}

// What the export writes where the default document, by its own rules, differs: the update channel
// and the dimming switch are not in it, the empty microphone reads as the system's, three numbers are
// written as integers, and a global shortcut without a key is switched off once applied.
QString exportOfDefaults(QString text)
{
    text.replace(u"download_automatically = false\n"_s, u"download_automatically = false\nchannel = \"stable\"\n"_s);
    text.replace(u"microphone_device_id = \"\"\n"_s, u"microphone_device_id = \"system-default\"\n"_s);
    text.replace(u"show_cursor = true\nhighlight_clicks"_s, u"show_cursor = true\ndim_non_selected_area = true\nhighlight_clicks"_s);
    text.replace(u"\nsize = 50\n"_s, u"\nsize = 50.0\n"_s);
    text.replace(u"\nauto_dismiss_delay = 10\n"_s, u"\nauto_dismiss_delay = 10.0\n"_s);
    return keylessGlobalsSwitchedOff(text);
}

QStringList messages(const VuroConfigurationImportResult& result)
{
    QStringList out;
    for (const VuroConfigurationIssue& issue : result.issues)
        out << issue.message;
    return out;
}

TEST(ConfigurationDefaultDocument, FrameAndTableOrder)
{
    const QString text = VuroConfigurationDefaultDocument::toml();
    EXPECT_TRUE(text.startsWith(u"schema_version = 1\ndidorazozavoru_min_version = \"1.20.0\"\n\n[general]\n"_s)) << qPrintable(text.left(120));
    EXPECT_TRUE(text.endsWith(u"\"\n"_s) || text.endsWith(u"]\n"_s) || text.endsWith(u"e\n"_s));
    EXPECT_FALSE(text.endsWith(u"\n\n"_s));

    // The tables in the frame's order; every shortcut table after them; no [menu_bar].
    const QStringList expected{u"general"_s, u"updates"_s, u"diagnostics"_s, u"capture"_s, u"capture.naming"_s,
                               u"capture.dadevoviza"_s, u"capture.scrolling"_s, u"capture.ocr"_s, u"capture.object_cutout"_s,
                               u"capture.after.dadevoviza"_s, u"capture.after.recording"_s, u"recording"_s,
                               u"recording.mouse_highlight"_s, u"recording.keystrokes"_s, u"recording.annotation_shortcuts"_s,
                               u"quick_access"_s, u"quick_access.slots"_s, u"history"_s, u"history.floating"_s, u"cloud"_s,
                               u"annotate"_s};
    QStringList headers = tableHeaders(text);
    QStringList leading;
    while (!headers.isEmpty() && !headers.first().startsWith(u"shortcuts"_s))
        leading << headers.takeFirst();
    EXPECT_EQ(leading, expected);
    ASSERT_FALSE(headers.isEmpty());
    for (const QString& header : headers)
        EXPECT_TRUE(header == u"shortcuts"_s || header.startsWith(u"shortcuts."_s)) << qPrintable(header);
    for (const QString& table : {u"shortcuts.global.area"_s, u"shortcuts.overlay.area_application_capture"_s,
                                 u"shortcuts.overlay.recording_application_capture"_s, u"shortcuts.quick_access.card_actions"_s,
                                 u"shortcuts.annotate_tools"_s, u"shortcuts.annotate_actions"_s})
        EXPECT_TRUE(headers.contains(table)) << qPrintable(table);
    EXPECT_EQ(headers.removeDuplicates(), 0);

    // Every table header follows a blank line.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (lines[i].startsWith(u'['))
            EXPECT_TRUE(lines[i - 1].isEmpty()) << qPrintable(lines[i]);
}

// The default document applied over the program's stores exports as itself, plus the menu bar's
// table it leaves alone; what is exported then imports back unchanged.
TEST_F(ConfigurationStoreAdapters, DefaultsTravelThroughEveryTableUnchanged)
{
    const QString defaultsText = VuroConfigurationDefaultDocument::toml();
    const VuroConfigurationImportResult applied = import(defaultsText);
    EXPECT_EQ(messages(applied), QStringList());
    EXPECT_GT(applied.appliedChangeCount, 100);

    const QString first = exported();
    EXPECT_TRUE(tableHeaders(first).contains(u"menu_bar"_s));
    EXPECT_EQ(without(first, u"menu_bar"_s), exportOfDefaults(defaultsText));


    const VuroConfigurationImportResult again = import(first);
    EXPECT_EQ(messages(again), QStringList());
    EXPECT_EQ(exported(), first);
}

// A store that never saw the file exports what the default document holds.
TEST_F(ConfigurationStoreAdapters, AFreshStoreExportsTheDefaults)
{
    QString expected = exportOfDefaults(VuroConfigurationDefaultDocument::toml());
    // Nothing has cleared the global shortcuts without a key yet: they are still on. The card sound
    // reads as on while never stored, though the default document writes it off.
    expected.replace(u"[quick_access]\nenabled = false\nplay_sounds = false"_s, u"[quick_access]\nenabled = false\nplay_sounds = true"_s);
    expected.replace(u"enabled = false\nkey = \"\"\nmodifiers = []"_s, u"enabled = true\nkey = \"\"\nmodifiers = []"_s);
    // Nor has anything switched the open-editor hot key off: it keeps the key the document lists.
    const auto openEditorTable = [](const QString& text) {
        const qsizetype from = text.indexOf(u"[shortcuts.quick_access.edit_latest_capture]\n"_s);
        return from < 0 ? QString() : text.mid(from, text.indexOf(u"\n\n"_s, from) - from);
    };
    const QString listed = openEditorTable(VuroConfigurationDefaultDocument::toml());
    ASSERT_FALSE(listed.isEmpty());
    expected.replace(openEditorTable(expected), listed);
    EXPECT_EQ(without(exported(), u"menu_bar"_s), expected);

}

// One bad value anywhere keeps every valid key of the whole document from being applied.
TEST_F(ConfigurationStoreAdapters, OneErrorAppliesNothing)
{
    QString text = VuroConfigurationDefaultDocument::toml();
    text.replace(u"[quick_access]\nenabled = false"_s, u"[quick_access]\nenabled = true"_s);
    text.replace(u"[history]\nenabled = true\nretention_days = 30\n"_s, u"[history]\nenabled = true\nretention_days = \"soon\"\n"_s);
    const QString before = exported();
    const QByteArray storedBefore = [&] {
        QFile f(defaults.file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const VuroConfigurationImportResult result = import(text);
    EXPECT_EQ(result.appliedChangeCount, 0);
    EXPECT_TRUE(messages(result).contains(u"history.retention_days must be an integer"_s)) << qPrintable(messages(result).join(u'\n'));
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_EQ(exported(), before);
    QFile f(defaults.file());
    EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), storedBefore);
}

}  // namespace

namespace {

// Where in its range, or in what its kind can hold, a stored setting is tried.
enum class StoredLimit {
    lowestAllowed,   // the range's lower end, the first allowed text, false, empty
    highestAllowed,  // the range's upper end, the last allowed text, true, a text of every kind of character
    lowestOfKind,    // the smallest number the kind holds, a text outside the allowed ones
    highestOfKind,   // the largest number the kind holds
    notANumber,      // NaN and the infinities, where the kind is a floating-point number
    anotherKind,     // a value of another kind than the declaration's
};

// Every character class a text can carry into the file: quotes, escapes, controls, non-ASCII.
const QString kEveryCharacterText = u"a \"b\" c\\d\te\nf\rg\u0001h\u007f i\u00e9 \u65e5\U0001F600 #j = [k] "_s;

QVariant storedAt(const AnySetting& setting, StoredLimit limit)
{
    return std::visit(
        [limit](const auto* s) -> QVariant {
            using T = typename std::remove_cvref_t<decltype(*s)>::Value;
            if (limit == StoredLimit::anotherKind)
                return std::is_same_v<T, QString> ? QVariant(qint64(12)) : QVariant(u"12"_s);
            if constexpr (std::is_same_v<T, bool>) {
                return limit == StoredLimit::lowestAllowed || limit == StoredLimit::lowestOfKind ? false : true;
            } else if constexpr (std::is_same_v<T, qint64>) {
                const bool ranged = s->range.isSet();
                switch (limit) {
                case StoredLimit::lowestAllowed:
                    return ranged ? qint64(s->range.lower) : std::numeric_limits<qint64>::min();
                case StoredLimit::highestAllowed:
                    return ranged ? qint64(s->range.upper) : std::numeric_limits<qint64>::max();
                case StoredLimit::lowestOfKind: return std::numeric_limits<qint64>::min();
                default: return std::numeric_limits<qint64>::max();
                }
            } else if constexpr (std::is_same_v<T, double>) {
                const bool ranged = s->range.isSet();
                switch (limit) {
                case StoredLimit::lowestAllowed: return ranged ? s->range.lower : -std::numeric_limits<double>::max();
                case StoredLimit::highestAllowed: return ranged ? s->range.upper : std::numeric_limits<double>::max();
                case StoredLimit::lowestOfKind: return -std::numeric_limits<double>::max();
                case StoredLimit::highestOfKind: return std::numeric_limits<double>::max();
                default: return std::numeric_limits<double>::quiet_NaN();
                }
            } else if constexpr (std::is_same_v<T, QString>) {
                const bool closed = !s->allowed.empty();
                switch (limit) {
                case StoredLimit::lowestAllowed: return closed ? s->allowed.front().toString() : QString();
                case StoredLimit::highestAllowed: return closed ? s->allowed.back().toString() : kEveryCharacterText;
                case StoredLimit::lowestOfKind: return closed ? s->allowed.front().toString().toUpper() + u'!' : QString();
                default: return kEveryCharacterText;
                }
            } else if constexpr (std::is_same_v<T, QStringList>) {
                return limit == StoredLimit::lowestAllowed ? QStringList() : QStringList{kEveryCharacterText, QString()};
            } else if constexpr (std::is_same_v<T, QByteArray>) {
                return limit == StoredLimit::lowestAllowed ? QByteArray() : QByteArray("\xff\0{\"keyCode\":", 14);
            } else if constexpr (std::is_same_v<T, QVariantMap>) {
                return limit == StoredLimit::lowestAllowed ? QVariantMap() : QVariantMap{{kEveryCharacterText, QVariantList{}}};
            } else {
                return limit == StoredLimit::lowestAllowed ? QVariantList() : QVariantList{qint64(1), kEveryCharacterText, QVariantMap()};
            }
        },
        setting);
}

// Whether the declaration says what the file takes of it: a Boolean, a number with its range, a
// text with its allowed values. (Other numbers and texts are bounded by their tables' own rules.)
bool isBoundedByItsDeclaration(const AnySetting& setting)
{
    return std::visit(
        [](const auto* s) {
            using T = typename std::remove_cvref_t<decltype(*s)>::Value;
            if constexpr (std::is_same_v<T, bool>)
                return true;
            else if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, double>)
                return s->range.isSet();
            else if constexpr (std::is_same_v<T, QString>)
                return !s->allowed.empty();
            else
                return false;
        },
        setting);
}

// The lines of `actual` that `expected` does not hold at the same place, each beside the one expected.
QStringList differingLines(const QString& actual, const QString& expected)
{
    const QStringList a = actual.split(u'\n');
    const QStringList e = expected.split(u'\n');
    QStringList differing;
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QString got = a.value(i), wanted = e.value(i);
        if (got != wanted)
            differing << got + u"  (expected: "_s + wanted + u')';
    }
    return differing;
}

// The program's tables over a settings store of their own in a temporary home.
struct ProgramTablesAt {
    TempHome home;
    TestLogger log;
    UserDefaults defaults{home.path() + u"/.config/didorazozavoru/defaults.json"_s};
    MemoryKeychain keychainItems;
    OCRKeychainStore keychain{keychainItems, log};
    SoftwareUpdater updater{defaults};
    std::optional<ProgramTableStores> tables;

    // The stores read `stored` as they are made; the update switches and the language go through
    // the program's own readers too.
    explicit ProgramTablesAt(const QList<std::pair<QString, QVariant>>& stored = {})
    {
        defaults.setValues(stored);
        tables.emplace(defaults, log);
        tables->customIcon = true;  // the menu bar's own icon is on this machine
        VuroConfigurationGeneralStores& general = tables->stores.general;
        general.normalizedLanguageIdentifier = [](const QString& id) { return AppLanguageManager::normalizedLanguageIdentifier(id); };
        general.automaticallyChecksForUpdates = [this] { return updater.automaticallyChecksForUpdates(); };
        general.setAutomaticallyChecksForUpdates = [this](bool on) { updater.setAutomaticallyChecksForUpdates(on); };
        general.automaticallyDownloadsUpdates = [this] { return updater.automaticallyDownloadsUpdates(); };
        general.setAutomaticallyDownloadsUpdates = [this](bool on) { updater.setAutomaticallyDownloadsUpdates(on); };
    }
    VuroConfigurationEnvironment environment() { return {tables->stores, keychain, home.path()}; }
    QString exported() { return VuroConfigurationExporter::exportTOML(defaults, environment()); }
    VuroConfigurationImportResult import(const QString& text) { return VuroConfigurationImporter::importTOML(text, defaults, environment()); }
};

}  // namespace

// Every setting a table of the file reaches, stored at the ends of its range and of its kind: the
// file the program writes over them imports with no issue, imported into a fresh home it writes
// the same file again, and a value within the range arrives as it was stored.
TEST(ConfigurationRoundTrip, EveryMappedSettingAtItsLimitsComesBackFromTheFile)
{
    const std::vector<AnySetting> settings = VuroConfigurationSections::mappedSettings();
    ASSERT_GT(settings.size(), 100u);
    const struct {
        const char* name;
        StoredLimit limit;
        bool keepsValues;
    } cases[] = {
        {"lowest allowed", StoredLimit::lowestAllowed, true},   {"highest allowed", StoredLimit::highestAllowed, true},
        {"lowest of the kind", StoredLimit::lowestOfKind, false}, {"highest of the kind", StoredLimit::highestOfKind, false},
        {"not a number", StoredLimit::notANumber, false},        {"another kind", StoredLimit::anotherKind, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<std::pair<QString, QVariant>> stored;
        for (const AnySetting& setting : settings)
            stored.append({settingKey(setting).toString(), storedAt(setting, c.limit)});
        ProgramTablesAt source(stored);
        const QString text = source.exported();

        ProgramTablesAt target;
        const VuroConfigurationImportResult imported = target.import(text);
        EXPECT_EQ(messages(imported), QStringList());
        EXPECT_EQ(differingLines(target.exported(), keylessGlobalsSwitchedOff(text)), QStringList());
        if (!c.keepsValues)
            continue;
        for (size_t i = 0; i < settings.size(); ++i) {
            if (!isBoundedByItsDeclaration(settings[i]))
                continue;
            // A store that was handed its default again may leave it unstored.
            const auto& [key, value] = stored[qsizetype(i)];
            const QVariant arrived = target.defaults.hasStoredValue(key) ? target.defaults.value(key) : settingDefault(settings[i]);
            EXPECT_EQ(arrived.toString(), value.toString()) << qPrintable(key);
        }
    }
}
