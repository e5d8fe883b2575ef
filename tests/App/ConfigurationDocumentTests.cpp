#include "App/ConfigurationStoreAdapters.h"
#include "App/MenuBar/MenuBarCustomizationStore.h"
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
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList tableHeaders(const QString& text);
QString without(const QString& text, const QString& table);

// Every table over the program's own stores, all on one settings file in a temporary home.
class ConfigurationDocument : public testing::Test {
protected:
    TempHome home;
    TestLogger log;
    UserDefaults defaults{home.path() + u"/.config/didorazozavoru/defaults.json"_s};
    MemoryKeychain keychainItems;
    OCRKeychainStore keychain{keychainItems, log};
    FeatureAvailability availability{log, [](const QString&) {}};
    FakeHotKeyRegistrar registrar;
    MenuBarCustomizationStore menuBar{defaults};
    PreferencesManager preferences{defaults, log};
    QuickAccessCardParts parts{log, defaults};
    QuickAccessManager manager{QuickAccessManagerDependencies{.defaults = &defaults, .logger = &log.logger()}, parts.dependencies(log)};
    QuickAccessActionConfigurationStore actions{defaults};
    QuickAccessSwipeActionStore swipes{defaults};
    QuickAccessTrackpadSwipeModeStore trackpad{defaults};
    KeyboardShortcutManager keyboard{defaults, registrar, log.logger()};
    QuickAccessActionShortcutStore cardShortcuts{defaults};
    AnnotateShortcutManager annotateShortcuts{defaults};
    HistoryFloatingManager history{defaults, availability};
    OpenEditorConfigurationShortcut openEditor{manager};
    CardActionConfigurationShortcuts cardActions{cardShortcuts};
    AnnotateConfigurationShortcuts annotate{annotateShortcuts};
    HistoryPanelConfigurationSettings historyPanel{history};
    VuroConfigurationStores stores;

    void SetUp() override
    {
        fillMenuBarConfigurationStores(stores.general, menuBar, [] { return false; });
        stores.capture = captureConfigurationStores(preferences);
        stores.quickAccess = quickAccessConfigurationStores(manager, actions, swipes, trackpad);
        stores.shortcuts = {&keyboard, &openEditor, &cardActions, &annotate};
        stores.historyCloudAnnotate.historyPanel = &historyPanel;
        stores.refreshShortcutRegistration = [this] { keyboard.refreshShortcutRegistration(); };
    }

    VuroConfigurationImportResult import(const QString& text)
    {
        return VuroConfigurationImporter::importTOML(text, defaults, {stores, keychain, home.path()});
    }
    QString exported() { return VuroConfigurationExporter::exportTOML(defaults, {stores, keychain, home.path()}); }
};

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
    QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i + 2 < lines.size(); ++i)
        if (lines[i].startsWith(u"[shortcuts.global."_s) && lines[i + 1] == u"enabled = true"_s && lines[i + 2] == u"key = \"\""_s)
            lines[i + 1] = u"enabled = false"_s;
    return lines.join(u'\n');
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
TEST_F(ConfigurationDocument, DefaultsTravelThroughEveryTableUnchanged)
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
TEST_F(ConfigurationDocument, AFreshStoreExportsTheDefaults)
{
    QString expected = exportOfDefaults(VuroConfigurationDefaultDocument::toml());
    // Nothing has cleared the global shortcuts without a key yet: they are still on. The card sound
    // reads as on while never stored, though the default document writes it off.
    expected.replace(u"[quick_access]\nenabled = false\nplay_sounds = false"_s, u"[quick_access]\nenabled = false\nplay_sounds = true"_s);
    expected.replace(u"enabled = false\nkey = \"\"\nmodifiers = []"_s, u"enabled = true\nkey = \"\"\nmodifiers = []"_s);
    EXPECT_EQ(without(exported(), u"menu_bar"_s), expected);

}

// One bad value anywhere keeps every valid key of the whole document from being applied.
TEST_F(ConfigurationDocument, OneErrorAppliesNothing)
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
