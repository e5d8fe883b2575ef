#pragma once

// A settings file in a temporary home with the program's own stores over it, for the tables of
// [history], [cloud], [annotate] and [shortcuts]: what the file exports and what an import changes.

#include "App/ConfigurationStoreAdapters.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationExporter.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/FakeHotKeyRegistrar.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QDir>

#include <memory>

// The quick-access open-editor hot key as the quick-access manager keeps it in the settings; the
// manager itself needs a card panel, which these tests do not show.
class StoredOpenEditorShortcut final : public VuroConfigurationOpenEditorShortcut {
public:
    explicit StoredOpenEditorShortcut(UserDefaults& defaults) : m_defaults(defaults) {}
    bool isEnabled() const override { return m_defaults.boolValue(QStringLiteral("quickAccess.openEditorShortcutEnabled")).value_or(false); }
    void setEnabled(bool enabled) override { m_defaults.set(QStringLiteral("quickAccess.openEditorShortcutEnabled"), enabled); }
    std::optional<ShortcutConfig> shortcut() const override
    {
        const std::optional<QByteArray> data = m_defaults.data(QStringLiteral("quickAccess.openEditorShortcut"));
        if (!data)
            return ShortcutConfig{36, ShortcutConfig::commandMask};
        return ShortcutConfig::fromJson(*data);
    }
    void setShortcut(const std::optional<ShortcutConfig>& shortcut) override
    {
        m_defaults.set(QStringLiteral("quickAccess.openEditorShortcut"), shortcut ? shortcut->toJson() : QByteArray("null"));
    }

private:
    UserDefaults& m_defaults;
};

struct VuroConfigurationTableRig {
    TempHome home;
    TestLogger log;
    MemoryKeychain keychain;
    OCRKeychainStore ocrKeychain{keychain, log};
    FeatureAvailability availability{log, [](const QString&) {}};
    FakeHotKeyRegistrar registrar;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<KeyboardShortcutManager> keyboard;
    std::unique_ptr<QuickAccessActionShortcutStore> cardStore;
    std::unique_ptr<AnnotateShortcutManager> annotateManager;
    std::unique_ptr<HistoryFloatingManager> historyManager;
    std::unique_ptr<StoredOpenEditorShortcut> openEditor;
    std::unique_ptr<CardActionConfigurationShortcuts> cardActions;
    std::unique_ptr<AnnotateConfigurationShortcuts> annotate;
    std::unique_ptr<HistoryPanelConfigurationSettings> historyPanel;
    VuroConfigurationStores stores;

    VuroConfigurationTableRig() { start(); }

    QString settingsFile() const { return QDir(home.path()).filePath(QStringLiteral("defaults.json")); }

    // The stores read the settings file again, as at the next launch.
    void restart()
    {
        stores = {};
        historyPanel.reset();
        annotate.reset();
        cardActions.reset();
        openEditor.reset();
        historyManager.reset();
        annotateManager.reset();
        cardStore.reset();
        keyboard.reset();
        defaults.reset();
        start();
    }

    VuroConfigurationEnvironment environment() { return {stores, ocrKeychain, home.path()}; }
    QString exportTOML() { return VuroConfigurationExporter::exportTOML(*defaults, environment()); }
    VuroConfigurationImportResult importTOML(const QString& text)
    {
        return VuroConfigurationImporter::importTOML(text, *defaults, environment());
    }

private:
    void start()
    {
        defaults = std::make_unique<UserDefaults>(settingsFile());
        keyboard = std::make_unique<KeyboardShortcutManager>(*defaults, registrar, log.logger());
        cardStore = std::make_unique<QuickAccessActionShortcutStore>(*defaults);
        annotateManager = std::make_unique<AnnotateShortcutManager>(*defaults);
        historyManager = std::make_unique<HistoryFloatingManager>(*defaults, availability, log.logger());
        openEditor = std::make_unique<StoredOpenEditorShortcut>(*defaults);
        cardActions = std::make_unique<CardActionConfigurationShortcuts>(*cardStore);
        annotate = std::make_unique<AnnotateConfigurationShortcuts>(*annotateManager);
        historyPanel = std::make_unique<HistoryPanelConfigurationSettings>(*historyManager);
        stores.shortcuts = {keyboard.get(), openEditor.get(), cardActions.get(), annotate.get()};
        stores.historyCloudAnnotate.historyPanel = historyPanel.get();
        stores.refreshShortcutRegistration = [this] { keyboard->refreshShortcutRegistration(); };
    }
};

inline QStringList messagesOf(const QList<VuroConfigurationIssue>& issues, VuroConfigurationIssueSeverity severity)
{
    QStringList messages;
    for (const VuroConfigurationIssue& issue : issues)
        if (issue.severity == severity)
            messages << issue.message;
    return messages;
}
inline QStringList errorsOf(const VuroConfigurationImportResult& result)
{
    return messagesOf(result.issues, VuroConfigurationIssueSeverity::error);
}
inline QStringList warningsOf(const VuroConfigurationImportResult& result)
{
    return messagesOf(result.issues, VuroConfigurationIssueSeverity::warning);
}

// The lines of `text` from the line "[<first>]" up to the blank line before the next table whose
// name does not begin with `prefix`.
inline QString tablesOf(const QString& text, const QString& first, const QString& prefix)
{
    const QStringList lines = text.split(u'\n');
    QStringList out;
    bool inside = false;
    for (const QString& line : lines) {
        if (line == u'[' + first + u']')
            inside = true;
        else if (inside && line.startsWith(u'[') && !line.startsWith(u'[' + prefix))
            break;
        if (inside)
            out << line;
    }
    while (!out.isEmpty() && out.back().isEmpty())
        out.removeLast();
    return out.join(u'\n') + u'\n';
}
