#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Desktop/ShortcutConfig.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Configuration/VuroConfigurationShortcutCodec.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/QuickAccess/QuickAccessSettings.h"
#include "Services/Shortcuts/AnnotateActionShortcutKind.h"
#include "Services/Shortcuts/GlobalShortcutKind.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/ShortcutSettings.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;
namespace Codec = VuroConfigurationShortcutCodec;

namespace {

constexpr uint32_t kCommand = ShortcutConfig::commandMask;

struct GlobalTable {
    GlobalShortcutKind kind;
    QString configKey;
    std::optional<ShortcutConfig> defaultShortcut;
};

const GlobalTable kGlobalTables[] = {
    {GlobalShortcutKind::fullscreen, u"fullscreen"_s, std::nullopt},
    {GlobalShortcutKind::area, u"area"_s, ShortcutConfig::defaultArea},
    {GlobalShortcutKind::repeatArea, u"repeat_area"_s, std::nullopt},
    {GlobalShortcutKind::areaAnnotate, u"area_annotate"_s, std::nullopt},
    {GlobalShortcutKind::activeWindow, u"active_window"_s, std::nullopt},
    {GlobalShortcutKind::scrollingCapture, u"scrolling_capture"_s, std::nullopt},
    {GlobalShortcutKind::recording, u"recording"_s, ShortcutConfig::defaultRecording},
    {GlobalShortcutKind::pauseResumeRecording, u"pause_resume_recording"_s, std::nullopt},
    {GlobalShortcutKind::togglePenRecording, u"toggle_pen_recording"_s, std::nullopt},
    {GlobalShortcutKind::restartRecording, u"restart_recording"_s, std::nullopt},
    {GlobalShortcutKind::deleteRecording, u"delete_recording"_s, std::nullopt},
    {GlobalShortcutKind::annotate, u"annotate"_s, std::nullopt},
    {GlobalShortcutKind::videoEditor, u"video_editor"_s, std::nullopt},
    {GlobalShortcutKind::cloudUploads, u"cloud_uploads"_s, std::nullopt},
    {GlobalShortcutKind::uploadClipboardToCloud, u"upload_clipboard_to_cloud"_s, ShortcutConfig::defaultUploadClipboardToCloud},
    {GlobalShortcutKind::shortcutList, u"shortcut_list"_s, std::nullopt},
    {GlobalShortcutKind::ocr, u"ocr"_s, std::nullopt},
    {GlobalShortcutKind::smartElement, u"smart_element"_s, std::nullopt},
    {GlobalShortcutKind::objectCutout, u"object_cutout"_s, std::nullopt},
    {GlobalShortcutKind::history, u"history"_s, std::nullopt},
};

struct OverlayTable {
    SelectionMode mode;
    QString name;
};

const OverlayTable kOverlayTables[] = {
    {SelectionMode::dadevoviza, u"area_application_capture"_s},
    {SelectionMode::recording, u"recording_application_capture"_s},
};

// The card actions in their default order, by raw value.
struct CardActionTable {
    QString action;
    QString configKey;
    ShortcutConfig defaultShortcut;
};

const CardActionTable kCardActionTables[] = {
    {u"copy"_s, u"copy"_s, {8, kCommand}},
    {u"saveOrOpen"_s, u"save_or_open"_s, {1, kCommand}},
    {u"dismiss"_s, u"dismiss"_s, {13, kCommand}},
    {u"delete"_s, u"delete"_s, {51, kCommand}},
    {u"edit"_s, u"edit"_s, {14, kCommand}},
    {u"uploadToCloud"_s, u"upload_to_cloud"_s, {32, kCommand}},
    {u"pinToScreen"_s, u"pin_to_screen"_s, {35, kCommand}},
};

// The editor tools with a key, in the order of their keys, and their default characters.
struct ToolKey {
    QString tool;
    QString defaultCharacter;
};

const ToolKey kConfigurableTools[] = {
    {u"crop"_s, u"c"_s},      {u"selection"_s, u"v"_s}, {u"rectangle"_s, u"r"_s},   {u"filledRectangle"_s, u"f"_s},
    {u"oval"_s, u"o"_s},      {u"arrow"_s, u"a"_s},     {u"line"_s, u"l"_s},        {u"text"_s, u"t"_s},
    {u"highlighter"_s, u"h"_s}, {u"blur"_s, u"b"_s},    {u"spotlight"_s, u"s"_s},   {u"counter"_s, u"n"_s},
    {u"watermark"_s, u"w"_s}, {u"pencil"_s, u"p"_s},
};

// Every editor tool; the "disabled" list may name any of them.
const QStringList kAllTools{u"selection"_s, u"crop"_s, u"rectangle"_s, u"filledRectangle"_s, u"oval"_s, u"arrow"_s,
                            u"line"_s, u"text"_s, u"highlighter"_s, u"blur"_s, u"spotlight"_s, u"counter"_s,
                            u"watermark"_s, u"pencil"_s, u"mockup"_s, u"tag"_s};

struct AnnotateActionTable {
    AnnotateActionShortcutKind kind;
    QString configKey;
};

const AnnotateActionTable kAnnotateActionTables[] = {
    {AnnotateActionShortcutKind::copyAndClose, u"copy_and_close"_s},
    {AnnotateActionShortcutKind::toggleSidebar, u"toggle_sidebar"_s},
    {AnnotateActionShortcutKind::togglePin, u"toggle_pin"_s},
    {AnnotateActionShortcutKind::cloudUpload, u"cloud_upload"_s},
    {AnnotateActionShortcutKind::autoRedactSensitiveData, u"auto_redact_sensitive_data"_s},
};

const QString kEnabled = u"enabled"_s;
const QString kKey = u"key"_s;
const QString kModifiers = u"modifiers"_s;

void writeEntry(SimpleTOMLWriter& writer, const QString& section, bool enabled, const std::optional<ShortcutConfig>& shortcut)
{
    writer.section(section);
    writer.value(kEnabled, enabled);
    writer.value(kKey, shortcut ? Codec::exportKey(*shortcut) : QString());
    writer.stringArray(kModifiers, shortcut ? Codec::exportModifiers(*shortcut) : QStringList());
}

QString dottedPath(const QStringList& path)
{
    return path.join(u'.');
}

// What a non-empty "key" with its modifiers comes to.
struct EntryShortcut {
    std::optional<ShortcutConfig> shortcut;  // accepted
    bool keepStored = false;                 // the stored shortcut stays, with a warning
};

// A key the file cannot name ("?"), or exactly the text the export writes for a stored shortcut
// that the import's own rule refuses, keeps the stored shortcut: a file the program wrote is
// always read back. Anything else is accepted by `build` or refused.
EntryShortcut entryShortcut(VuroConfigurationReader& reader, const QString& prefix, const QString& key,
                            const QStringList& modifiers, const std::optional<ShortcutConfig>& stored,
                            const std::function<std::optional<ShortcutConfig>(const QString&, const QStringList&)>& build)
{
    if (Codec::isUnnamedKey(key)) {
        reader.warning(prefix + u" has a key without a name; the stored shortcut is kept"_s);
        return {std::nullopt, true};
    }
    if (std::optional<ShortcutConfig> shortcut = build(key, modifiers))
        return {shortcut, false};
    if (stored && key == Codec::exportKey(*stored) && modifiers == Codec::exportModifiers(*stored)) {
        reader.warning(prefix + u" has a shortcut the file cannot set; the stored shortcut is kept"_s);
        return {std::nullopt, true};
    }
    reader.error(prefix + u" has an invalid shortcut"_s);
    return {};
}

std::optional<ShortcutConfig> withModifier(const QString& key, const QStringList& modifiers)
{
    return Codec::shortcut(key, modifiers, true);
}

// --- [shortcuts], [shortcuts.global.*], [shortcuts.overlay.*]

void writeGlobal(SimpleTOMLWriter& writer, KeyboardShortcutManager& manager)
{
    writer.section(u"shortcuts"_s);
    writer.value(kEnabled, manager.isEnabled());
    for (const GlobalTable& table : kGlobalTables)
        writeEntry(writer, u"shortcuts.global."_s + table.configKey, manager.isShortcutEnabled(table.kind), manager.shortcut(table.kind));
}

void collectGlobal(VuroConfigurationReader& reader, KeyboardShortcutManager& manager, VuroConfigurationStagedChanges& mutations)
{
    if (const std::optional<bool> enabled = reader.boolean({u"shortcuts"_s, kEnabled}))
        mutations.push_back([&manager, on = *enabled] { on ? manager.enable() : manager.disable(); });
    for (const GlobalTable& table : kGlobalTables) {
        const QStringList path{u"shortcuts"_s, u"global"_s, table.configKey};
        const std::optional<QString> key = reader.string(path + QStringList{kKey});
        const std::optional<QStringList> modifiers = reader.stringArray(path + QStringList{kModifiers});
        const std::optional<bool> enabled = reader.boolean(path + QStringList{kEnabled});
        const GlobalShortcutKind kind = table.kind;
        const QString prefix = dottedPath(path);
        if (key && key->isEmpty()) {
            mutations.push_back([&manager, kind] {
                manager.setShortcut(kind, std::nullopt);
                manager.setShortcutEnabled(false, kind);
            });
            continue;
        }
        if (key) {
            const EntryShortcut entry =
                entryShortcut(reader, prefix, *key, modifiers.value_or(QStringList()), manager.shortcut(kind), withModifier);
            if (!entry.shortcut && !entry.keepStored)
                continue;
            if (entry.shortcut)
                mutations.push_back([&manager, kind, shortcut = *entry.shortcut] { manager.setShortcut(kind, shortcut); });
            if (enabled)
                mutations.push_back([&manager, kind, on = *enabled] { manager.setShortcutEnabled(on, kind); });
            continue;
        }
        if (modifiers) {
            reader.error(prefix + u".modifiers requires key"_s);
            continue;
        }
        if (enabled)
            mutations.push_back([&manager, kind, on = *enabled] { manager.setShortcutEnabled(on, kind); });
    }
}

std::optional<ShortcutConfig> asConfig(const std::optional<AreaSelectionOverlayShortcut>& shortcut)
{
    if (!shortcut)
        return std::nullopt;
    return ShortcutConfig{shortcut->keyCode, shortcut->modifiers};
}

void writeOverlay(SimpleTOMLWriter& writer, UserDefaults& defaults)
{
    for (const OverlayTable& table : kOverlayTables) {
        const std::optional<ShortcutConfig> shortcut = asConfig(AreaSelectionOverlayShortcut::stored(table.mode, defaults));
        writeEntry(writer, u"shortcuts.overlay."_s + table.name, shortcut.has_value(), shortcut);
    }
}

void collectOverlay(VuroConfigurationReader& reader, UserDefaults& defaults, VuroConfigurationStagedChanges& mutations)
{
    for (const OverlayTable& table : kOverlayTables) {
        const QStringList path{u"shortcuts"_s, u"overlay"_s, table.name};
        const std::optional<bool> enabled = reader.boolean(path + QStringList{kEnabled});
        const std::optional<QString> key = reader.string(path + QStringList{kKey});
        const std::optional<QStringList> modifiers = reader.stringArray(path + QStringList{kModifiers});
        const QString prefix = dottedPath(path);
        const SelectionMode mode = table.mode;
        const auto apply = [&defaults, mode](std::optional<AreaSelectionOverlayShortcut> shortcut) {
            AreaSelectionOverlayShortcut::store(mode, shortcut, defaults);
        };
        if (enabled == false || (key && key->isEmpty())) {
            mutations.push_back([apply] { apply(std::nullopt); });
            continue;
        }
        if (!key) {
            if (modifiers)
                reader.error(prefix + u".modifiers requires key"_s);
            else if (enabled == true)
                reader.error(prefix + u" has an invalid shortcut"_s);
            continue;
        }
        const EntryShortcut entry = entryShortcut(reader, prefix, *key, modifiers.value_or(QStringList()),
                                                  asConfig(AreaSelectionOverlayShortcut::stored(mode, defaults)),
                                                  Codec::overlayShortcut);
        if (entry.shortcut)
            mutations.push_back([apply, shortcut = *entry.shortcut] {
                apply(AreaSelectionOverlayShortcut{shortcut.keyCode, shortcut.modifiers});
            });
    }
}

// --- [shortcuts.quick_access.*]

void writeOpenEditor(SimpleTOMLWriter& writer, const VuroConfigurationOpenEditorShortcut& store)
{
    writeEntry(writer, u"shortcuts.quick_access.edit_latest_capture"_s, store.isEnabled(), store.shortcut());
}

void collectOpenEditor(VuroConfigurationReader& reader, VuroConfigurationOpenEditorShortcut& store,
                       VuroConfigurationStagedChanges& mutations)
{
    const QStringList path{u"shortcuts"_s, u"quick_access"_s, u"edit_latest_capture"_s};
    const std::optional<bool> enabled = reader.boolean(path + QStringList{kEnabled});
    const std::optional<QString> key = reader.string(path + QStringList{kKey});
    const std::optional<QStringList> modifiers = reader.stringArray(path + QStringList{kModifiers});
    if (!enabled && !key)
        return;
    // Switched off in the file, or an empty key: the hot key goes and so does its key.
    if (enabled == false || (key && key->isEmpty())) {
        mutations.push_back([&store] {
            store.setEnabled(false);
            store.setShortcut(std::nullopt);
        });
        return;
    }
    if (enabled)
        mutations.push_back([&store] { store.setEnabled(true); });
    if (!key)
        return;
    const EntryShortcut entry =
        entryShortcut(reader, dottedPath(path), *key, modifiers.value_or(QStringList()), store.shortcut(), withModifier);
    if (entry.shortcut)
        mutations.push_back([&store, shortcut = *entry.shortcut] { store.setShortcut(shortcut); });
}

void writeCardActions(SimpleTOMLWriter& writer, const VuroConfigurationCardActionShortcuts& store)
{
    writer.section(u"shortcuts.quick_access.card_actions"_s);
    writer.value(kEnabled, store.isEnabled());
    for (const CardActionTable& table : kCardActionTables)
        writeEntry(writer, u"shortcuts.quick_access.card_actions."_s + table.configKey, store.isEnabled(table.action),
                   store.shortcut(table.action));
}

// Command, Option or Control: Shift alone is not enough on a card.
std::optional<ShortcutConfig> cardShortcut(const QString& key, const QStringList& modifiers)
{
    const std::optional<ShortcutConfig> shortcut = Codec::shortcut(key, modifiers, true);
    constexpr uint32_t required = ShortcutConfig::commandMask | ShortcutConfig::optionMask | ShortcutConfig::controlMask;
    if (shortcut && (shortcut->modifiers & required) != 0)
        return shortcut;
    return std::nullopt;
}

void collectCardActions(VuroConfigurationReader& reader, VuroConfigurationCardActionShortcuts& store,
                        VuroConfigurationStagedChanges& mutations)
{
    const QStringList path{u"shortcuts"_s, u"quick_access"_s, u"card_actions"_s};
    if (const std::optional<bool> enabled = reader.boolean(path + QStringList{kEnabled}))
        mutations.push_back([&store, on = *enabled] { store.setEnabled(on); });
    for (const CardActionTable& table : kCardActionTables) {
        const QStringList actionPath = path + QStringList{table.configKey};
        const std::optional<bool> enabled = reader.boolean(actionPath + QStringList{kEnabled});
        const std::optional<QString> key = reader.string(actionPath + QStringList{kKey});
        const std::optional<QStringList> modifiers = reader.stringArray(actionPath + QStringList{kModifiers});
        const QString action = table.action;
        if (!enabled && !key)
            continue;
        if (enabled)
            mutations.push_back([&store, action, on = *enabled] { store.setEnabled(on, action); });
        if (!key)
            continue;
        if (key->isEmpty()) {
            mutations.push_back([&store, action] { store.setShortcut(std::nullopt, action); });
            continue;
        }
        const EntryShortcut entry = entryShortcut(reader, dottedPath(actionPath), *key, modifiers.value_or(QStringList()),
                                                  store.shortcut(action), cardShortcut);
        if (entry.shortcut)
            mutations.push_back([&store, action, shortcut = *entry.shortcut] { store.setShortcut(shortcut, action); });
    }
}

// --- [shortcuts.annotate_tools], [shortcuts.annotate_actions.*]

// One character (after canonical composition) that is a letter, a number, a punctuation mark or a
// symbol.
bool isToolCharacter(const QString& text)
{
    const QList<uint> codePoints = text.normalized(QString::NormalizationForm_C).toUcs4();
    if (codePoints.size() != 1)
        return false;
    switch (QChar::category(codePoints.front())) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    default:
        return false;
    }
}

void writeAnnotateTools(SimpleTOMLWriter& writer, const VuroConfigurationAnnotateShortcuts& store)
{
    writer.section(u"shortcuts.annotate_tools"_s);
    QStringList disabled;
    for (const ToolKey& tool : kConfigurableTools)
        if (!store.isToolShortcutEnabled(tool.tool))
            disabled << tool.tool;
    disabled.sort();
    writer.stringArray(u"disabled"_s, disabled);
    for (const ToolKey& tool : kConfigurableTools)
        writer.value(tool.tool, store.toolShortcut(tool.tool).value_or(QString()));
}

void collectAnnotateTools(VuroConfigurationReader& reader, VuroConfigurationAnnotateShortcuts& store,
                          VuroConfigurationStagedChanges& mutations)
{
    const QStringList path{u"shortcuts"_s, u"annotate_tools"_s};
    std::optional<std::set<QString>> disabled;
    if (const std::optional<QStringList> items = reader.stringArray(path + QStringList{u"disabled"_s})) {
        disabled.emplace();
        for (const QString& item : *items) {
            if (kAllTools.contains(item))
                disabled->insert(item);
            else
                reader.error(u"shortcuts.annotate_tools.disabled contains unknown tool "_s + item);
        }
    }
    for (const ToolKey& entry : kConfigurableTools) {
        const QString tool = entry.tool;
        const std::optional<QString> value = reader.string(path + QStringList{tool});
        if (value && value->isEmpty()) {
            mutations.push_back([&store, tool] { store.setToolShortcut(std::nullopt, tool); });
            continue;
        }
        if (value) {
            const QString character = value->trimmed().toLower();
            if (isToolCharacter(character)) {
                mutations.push_back([&store, tool, character] { store.setToolShortcut(character, tool); });
            } else if (*value == store.toolShortcut(tool)) {
                reader.warning(u"shortcuts.annotate_tools."_s + tool + u" has a key the file cannot set; the stored key is kept"_s);
            } else {
                reader.error(u"shortcuts.annotate_tools."_s + tool + u" must be a single letter, number, or special character"_s);
                continue;
            }
        }
        if (disabled)
            mutations.push_back([&store, tool, on = !disabled->contains(tool)] { store.setToolShortcutEnabled(on, tool); });
    }
}

void writeAnnotateActions(SimpleTOMLWriter& writer, const VuroConfigurationAnnotateShortcuts& store)
{
    writer.section(u"shortcuts.annotate_actions"_s);
    QStringList disabled;
    for (const AnnotateActionTable& table : kAnnotateActionTables)
        if (!store.isActionShortcutEnabled(table.kind))
            disabled << toRaw(table.kind).toString();
    disabled.sort();
    writer.stringArray(u"disabled"_s, disabled);
    for (const AnnotateActionTable& table : kAnnotateActionTables)
        writeEntry(writer, u"shortcuts.annotate_actions."_s + table.configKey, store.isActionShortcutEnabled(table.kind),
                   store.actionShortcut(table.kind));
}

void collectAnnotateActions(VuroConfigurationReader& reader, VuroConfigurationAnnotateShortcuts& store,
                            VuroConfigurationStagedChanges& mutations)
{
    const QStringList path{u"shortcuts"_s, u"annotate_actions"_s};
    std::optional<std::set<AnnotateActionShortcutKind>> disabled;
    if (const std::optional<QStringList> items = reader.stringArray(path + QStringList{u"disabled"_s})) {
        disabled.emplace();
        for (const QString& item : *items) {
            if (const std::optional<AnnotateActionShortcutKind> kind = annotateActionShortcutKindFromRaw(item))
                disabled->insert(*kind);
            else
                reader.error(u"shortcuts.annotate_actions.disabled contains unknown action "_s + item);
        }
    }
    for (const AnnotateActionTable& table : kAnnotateActionTables) {
        const QStringList actionPath = path + QStringList{table.configKey};
        const std::optional<QString> key = reader.string(actionPath + QStringList{kKey});
        const std::optional<QStringList> modifiers = reader.stringArray(actionPath + QStringList{kModifiers});
        const std::optional<bool> enabled = reader.boolean(actionPath + QStringList{kEnabled});
        const AnnotateActionShortcutKind kind = table.kind;
        std::optional<bool> wanted = enabled;
        if (!wanted && disabled)
            wanted = !disabled->contains(kind);
        const auto stageWanted = [&](std::optional<bool> state) {
            if (state)
                mutations.push_back([&store, kind, on = *state] { store.setActionShortcutEnabled(on, kind); });
        };
        if (!key) {
            if (modifiers)
                reader.error(dottedPath(actionPath) + u".modifiers requires key"_s);
            else
                stageWanted(wanted);
            continue;
        }
        if (key->isEmpty()) {
            mutations.push_back([&store, kind] { store.setActionShortcut(std::nullopt, kind); });
            stageWanted(wanted.value_or(false));
            continue;
        }
        const EntryShortcut entry = entryShortcut(reader, dottedPath(actionPath), *key, modifiers.value_or(QStringList()),
                                                  store.actionShortcut(kind), withModifier);
        if (!entry.shortcut && !entry.keepStored)
            continue;
        if (entry.shortcut)
            mutations.push_back([&store, kind, shortcut = *entry.shortcut] { store.setActionShortcut(shortcut, kind); });
        stageWanted(wanted);
    }
}

}  // namespace

void VuroConfigurationSections::writeShortcuts(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const VuroConfigurationShortcutStores& stores = context.stores().shortcuts;
    if (stores.keyboard)
        writeGlobal(writer, *stores.keyboard);
    writeOverlay(writer, context.defaults);
    if (stores.openEditor)
        writeOpenEditor(writer, *stores.openEditor);
    if (stores.cardActions)
        writeCardActions(writer, *stores.cardActions);
    if (stores.annotate) {
        writeAnnotateTools(writer, *stores.annotate);
        writeAnnotateActions(writer, *stores.annotate);
    }
}

void VuroConfigurationSections::writeShortcutsDefaults(SimpleTOMLWriter& writer)
{
    writer.section(u"shortcuts"_s);
    writer.value(kEnabled, ShortcutSettingKeys::shortcutsEnabled.defaultValue);
    for (const GlobalTable& table : kGlobalTables)
        writeEntry(writer, u"shortcuts.global."_s + table.configKey, true, table.defaultShortcut);
    for (const OverlayTable& table : kOverlayTables)
        writeEntry(writer, u"shortcuts.overlay."_s + table.name, true, asConfig(AreaSelectionOverlayShortcut::defaultShortcut(table.mode)));
    writeEntry(writer, u"shortcuts.quick_access.edit_latest_capture"_s, false, ShortcutConfig{36, kCommand});
    writer.section(u"shortcuts.quick_access.card_actions"_s);
    writer.value(kEnabled, true);
    for (const CardActionTable& table : kCardActionTables)
        writeEntry(writer, u"shortcuts.quick_access.card_actions."_s + table.configKey, true, table.defaultShortcut);
    writer.section(u"shortcuts.annotate_tools"_s);
    writer.stringArray(u"disabled"_s, {});
    for (const ToolKey& tool : kConfigurableTools)
        writer.value(tool.tool, tool.defaultCharacter);
    writer.section(u"shortcuts.annotate_actions"_s);
    writer.stringArray(u"disabled"_s, {});
    for (const AnnotateActionTable& table : kAnnotateActionTables)
        writeEntry(writer, u"shortcuts.annotate_actions."_s + table.configKey, true, info(table.kind).defaultShortcut);
}

void VuroConfigurationSections::collectShortcuts(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                                 VuroConfigurationStagedChanges& mutations)
{
    const VuroConfigurationShortcutStores& stores = context.stores().shortcuts;
    if (stores.keyboard)
        collectGlobal(reader, *stores.keyboard, mutations);
    collectOverlay(reader, context.defaults, mutations);
    if (stores.openEditor)
        collectOpenEditor(reader, *stores.openEditor, mutations);
    if (stores.cardActions)
        collectCardActions(reader, *stores.cardActions, mutations);
    if (stores.annotate) {
        collectAnnotateTools(reader, *stores.annotate, mutations);
        collectAnnotateActions(reader, *stores.annotate, mutations);
    }
}

std::vector<AnySetting> VuroConfigurationSections::shortcutsSettings()
{
    // [shortcuts] and [shortcuts.global.*] through the keyboard shortcut manager.
    std::vector<AnySetting> settings{&ShortcutSettingKeys::shortcutsEnabled, &ShortcutSettingKeys::disabledGlobalActions,
                                     &ShortcutSettingKeys::clearedGlobalActions};
    for (const GlobalTable& table : kGlobalTables)
        settings.push_back(&shortcutSetting(table.kind));
    // [shortcuts.overlay.*]
    for (const OverlayTable& table : kOverlayTables)
        settings.push_back(&AreaSelectionOverlayShortcut::setting(table.mode));
    // The "disabled" lists of [shortcuts.annotate_tools] and [shortcuts.annotate_actions].
    settings.push_back(&ShortcutSettingKeys::disabledAnnotateToolShortcuts);
    settings.push_back(&ShortcutSettingKeys::disabledAnnotateActionShortcuts);
    // [shortcuts.quick_access.*] through the card stores.
    settings.insert(settings.end(), {&QuickAccessSettingKeys::openEditorShortcutEnabled, &QuickAccessSettingKeys::openEditorShortcut,
                                     &QuickAccessSettingKeys::actionShortcutsEnabled, &QuickAccessSettingKeys::actionShortcutsDisabled});
    // The editor's action shortcuts of [shortcuts.annotate_actions].
    settings.insert(settings.end(), std::begin(AnnotateSettingKeys::actionShortcuts), std::end(AnnotateSettingKeys::actionShortcuts));
    return settings;
}
