// The rig's stores, named here so that the test program links their modules.
#include "App/ConfigurationStoreAdapters.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/QuickAccess/QuickAccessActionShortcutStore.h"
#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Services/Configuration/VuroConfigurationSection.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "VuroConfigurationTableRig.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;
using Kind = GlobalShortcutKind;
using Action = AnnotateActionShortcutKind;
using Tool = AnnotationToolType;

namespace {

constexpr uint32_t cmd = ShortcutConfig::commandMask, shift = ShortcutConfig::shiftMask, option = ShortcutConfig::optionMask,
                   control = ShortcutConfig::controlMask, fn = ShortcutConfig::fnMask;

const QString kShortcutDefaults = uR"golden(
[shortcuts]
enabled = true

[shortcuts.global.fullscreen]
enabled = true
key = ""
modifiers = []

[shortcuts.global.area]
enabled = true
key = "A"
modifiers = ["command", "shift"]

[shortcuts.global.repeat_area]
enabled = true
key = ""
modifiers = []

[shortcuts.global.area_annotate]
enabled = true
key = ""
modifiers = []

[shortcuts.global.active_window]
enabled = true
key = ""
modifiers = []

[shortcuts.global.scrolling_capture]
enabled = true
key = ""
modifiers = []

[shortcuts.global.recording]
enabled = true
key = "R"
modifiers = ["shift", "option"]

[shortcuts.global.pause_resume_recording]
enabled = true
key = ""
modifiers = []

[shortcuts.global.toggle_pen_recording]
enabled = true
key = ""
modifiers = []

[shortcuts.global.restart_recording]
enabled = true
key = ""
modifiers = []

[shortcuts.global.delete_recording]
enabled = true
key = ""
modifiers = []

[shortcuts.global.annotate]
enabled = true
key = ""
modifiers = []

[shortcuts.global.video_editor]
enabled = true
key = ""
modifiers = []

[shortcuts.global.cloud_uploads]
enabled = true
key = ""
modifiers = []

[shortcuts.global.upload_clipboard_to_cloud]
enabled = true
key = "U"
modifiers = ["command", "shift"]

[shortcuts.global.shortcut_list]
enabled = true
key = ""
modifiers = []

[shortcuts.global.ocr]
enabled = true
key = ""
modifiers = []

[shortcuts.global.smart_element]
enabled = true
key = ""
modifiers = []

[shortcuts.global.object_cutout]
enabled = true
key = ""
modifiers = []

[shortcuts.global.history]
enabled = true
key = ""
modifiers = []

[shortcuts.overlay.area_application_capture]
enabled = true
key = "A"
modifiers = []

[shortcuts.overlay.recording_application_capture]
enabled = true
key = "A"
modifiers = []

[shortcuts.quick_access.edit_latest_capture]
enabled = false
key = "↩"
modifiers = ["command"]

[shortcuts.quick_access.card_actions]
enabled = true

[shortcuts.quick_access.card_actions.copy]
enabled = true
key = "C"
modifiers = ["command"]

[shortcuts.quick_access.card_actions.save_or_open]
enabled = true
key = "S"
modifiers = ["command"]

[shortcuts.quick_access.card_actions.dismiss]
enabled = true
key = "W"
modifiers = ["command"]

[shortcuts.quick_access.card_actions.delete]
enabled = true
key = "⌫"
modifiers = ["command"]

[shortcuts.quick_access.card_actions.edit]
enabled = true
key = "E"
modifiers = ["command"]

[shortcuts.quick_access.card_actions.upload_to_cloud]
enabled = true
key = "U"
modifiers = ["command"]

[shortcuts.quick_access.card_actions.pin_to_screen]
enabled = true
key = "P"
modifiers = ["command"]

[shortcuts.annotate_tools]
disabled = []
crop = "c"
selection = "v"
rectangle = "r"
filledRectangle = "f"
oval = "o"
arrow = "a"
line = "l"
text = "t"
highlighter = "h"
blur = "b"
spotlight = "s"
counter = "n"
watermark = "w"
pencil = "p"

[shortcuts.annotate_actions]
disabled = []

[shortcuts.annotate_actions.copy_and_close]
enabled = true
key = "C"
modifiers = ["command", "shift"]

[shortcuts.annotate_actions.toggle_sidebar]
enabled = true
key = "B"
modifiers = ["command"]

[shortcuts.annotate_actions.toggle_pin]
enabled = true
key = "P"
modifiers = ["command", "control"]

[shortcuts.annotate_actions.cloud_upload]
enabled = true
key = "U"
modifiers = ["command"]

[shortcuts.annotate_actions.auto_redact_sensitive_data]
enabled = true
key = ""
modifiers = []
)golden"_s.mid(1);

QString shortcutTables(const QString& text)
{
    return tablesOf(text, u"shortcuts"_s, u"shortcuts"_s);
}

// The text after an import of `text`: every global kind whose key was empty is switched off, and
// the open-editor hot key, switched off, has lost its key.
QString withClearedKindsSwitchedOff(QString text)
{
    static const QRegularExpression openEditorOff(
        uR"(\[shortcuts\.quick_access\.edit_latest_capture\]\nenabled = false\nkey = "[^"\n]*"\nmodifiers = \[[^\n]*\]\n)"_s);
    text.replace(openEditorOff, u"[shortcuts.quick_access.edit_latest_capture]\nenabled = false\nkey = \"\"\nmodifiers = []\n"_s);
    for (const QString& name : text.split(u'\n')) {
        if (!name.startsWith(u"[shortcuts.global."_s))
            continue;
        const QString on = name + u"\nenabled = true\nkey = \"\"\n"_s;
        text.replace(on, name + u"\nenabled = false\nkey = \"\"\n"_s);
    }
    return text;
}

std::optional<AreaSelectionOverlayShortcut> overlay(VuroConfigurationTableRig& rig, SelectionMode mode)
{
    return AreaSelectionOverlayShortcut::stored(mode, *rig.defaults);
}

struct ImportCase {
    QString toml;
    QStringList errors;
    std::function<void(VuroConfigurationTableRig&)> check;
    QStringList warnings = {};
};

void runCases(const std::vector<ImportCase>& cases, const std::function<void(VuroConfigurationTableRig&)>& prepare = {})
{
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.toml.toStdString());
        VuroConfigurationTableRig rig;
        if (prepare)
            prepare(rig);
        const VuroConfigurationImportResult result = rig.importTOML(c.toml);
        EXPECT_EQ(errorsOf(result), c.errors);
        EXPECT_EQ(warningsOf(result), c.warnings);
        if (c.check)
            c.check(rig);
    }
}

}  // namespace

TEST(VuroConfigurationShortcutsSection, DefaultDocumentWritesTheBuiltInShortcuts)
{
    SimpleTOMLWriter writer;
    VuroConfigurationSections::writeShortcutsDefaults(writer);
    EXPECT_EQ(writer.output(), kShortcutDefaults);

    // A first launch has exactly the built-in shortcuts.
    VuroConfigurationTableRig rig;
    EXPECT_EQ(shortcutTables(rig.exportTOML()), kShortcutDefaults);
}

TEST(VuroConfigurationShortcutsSection, ApplyingTheDefaultDocumentKeepsOnlyTheThreeDefaultGlobalShortcuts)
{
    VuroConfigurationTableRig rig;
    rig.keyboard->setShortcut(Kind::ocr, ShortcutConfig{31, cmd | shift});
    rig.keyboard->setShortcut(Kind::area, ShortcutConfig{2, cmd});
    rig.openEditor->setEnabled(true);
    rig.openEditor->setShortcut(ShortcutConfig{14, cmd});
    const VuroConfigurationImportResult result = rig.importTOML(VuroConfigurationDefaultDocument::toml());
    ASSERT_TRUE(result.issues.isEmpty()) << errorsOf(result).join(u'\n');
    // The document lists Return with Command, switched off: the open-editor hot key goes with its key.
    EXPECT_FALSE(rig.openEditor->isEnabled());
    EXPECT_EQ(rig.openEditor->shortcut(), std::nullopt);
    for (const GlobalShortcutKindInfo& info : kGlobalShortcutKinds) {
        const bool kept = info.kind == Kind::area || info.kind == Kind::recording || info.kind == Kind::uploadClipboardToCloud;
        EXPECT_EQ(rig.keyboard->isShortcutEnabled(info.kind), kept) << info.raw.toString();
        EXPECT_EQ(rig.keyboard->shortcut(info.kind).has_value(), kept) << info.raw.toString();
    }
    EXPECT_EQ(rig.keyboard->shortcut(Kind::area), ShortcutConfig::defaultArea);
    EXPECT_EQ(rig.keyboard->shortcut(Kind::recording), ShortcutConfig::defaultRecording);
    EXPECT_EQ(rig.keyboard->shortcut(Kind::uploadClipboardToCloud), ShortcutConfig::defaultUploadClipboardToCloud);
    // The hot keys follow the file at once.
    EXPECT_EQ(rig.registrar.registration(KeyboardShortcutManager::areaHotkeyID),
              (FakeHotKeyRegistrar::Combination{0, cmd | shift}));
    EXPECT_FALSE(rig.registrar.registration(KeyboardShortcutManager::ocrHotkeyID));
}

// Every shortcut an import changes would register the hot keys again: the import does it once.
TEST(VuroConfigurationShortcutsSection, AnImportRegistersTheHotKeysOnce)
{
    VuroConfigurationTableRig rig;
    for (const Kind kind : {Kind::ocr, Kind::history, Kind::fullscreen, Kind::activeWindow})
        rig.keyboard->setShortcut(kind, ShortcutConfig{static_cast<uint32_t>(kind) + 1, cmd | option});
    int passes = 0;
    QObject::connect(rig.keyboard.get(), &KeyboardShortcutManager::registrationChanged, [&] { ++passes; });
    const VuroConfigurationImportResult result = rig.importTOML(VuroConfigurationDefaultDocument::toml());
    ASSERT_TRUE(errorsOf(result).isEmpty()) << errorsOf(result).join(u'\n').toStdString();
    EXPECT_GT(result.appliedChangeCount, 4);
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(rig.registrar.registration(KeyboardShortcutManager::areaHotkeyID));
    EXPECT_FALSE(rig.registrar.registration(KeyboardShortcutManager::ocrHotkeyID));
}

TEST(VuroConfigurationShortcutsSection, ExportImportExportOfTheDefaultsOnlySwitchesOffClearedKinds)
{
    VuroConfigurationTableRig rig;
    const QString first = rig.exportTOML();
    const VuroConfigurationImportResult result = rig.importTOML(first);
    ASSERT_TRUE(result.issues.isEmpty()) << errorsOf(result).join(u'\n');
    rig.restart();
    EXPECT_EQ(rig.exportTOML(), withClearedKindsSwitchedOff(first));
}

// Stored shortcuts the file cannot set (a key without a name, no modifier where one is needed,
// Shift alone on a card) are written as they are and read back as "keep the stored one", with a
// warning that does not block the rest of the file.
TEST(VuroConfigurationShortcutsSection, OddStoredShortcutsSurviveExportAndImport)
{
    VuroConfigurationTableRig rig;
    rig.keyboard->setShortcut(Kind::area, ShortcutConfig{10, cmd | shift});         // ISO section key: "?"
    rig.keyboard->setShortcut(Kind::history, ShortcutConfig{4, cmd | fn});          // Fn has no name
    rig.keyboard->setShortcut(Kind::annotate, ShortcutConfig{0, 0});                // no modifier
    rig.keyboard->setShortcut(Kind::ocr, ShortcutConfig{116, cmd | option});        // Page Up
    rig.cardStore->setShortcut(ShortcutConfig{8, shift}, QuickAccessActionKind::copy);
    rig.annotateManager->setActionShortcut(Action::toggleSidebar, ShortcutConfig{114, cmd});
    rig.annotateManager->saveActionShortcut(ShortcutConfig{114, cmd}, AnnotateShortcutManager::defaultsKey(Action::toggleSidebar));
    AreaSelectionOverlayShortcut::store(SelectionMode::recording, AreaSelectionOverlayShortcut{52, 0}, *rig.defaults);
    rig.openEditor->setEnabled(true);
    rig.openEditor->setShortcut(ShortcutConfig{36, 0});
    rig.restart();

    const QString first = rig.exportTOML();
    EXPECT_TRUE(first.contains(u"[shortcuts.global.area]\nenabled = true\nkey = \"?\"\nmodifiers = [\"command\", \"shift\"]\n"_s));
    EXPECT_TRUE(first.contains(u"[shortcuts.global.ocr]\nenabled = true\nkey = \"⇞\"\n"_s));

    // Another change in the same file is applied.
    const QString cleared = u"[shortcuts.global.video_editor]\nenabled = true\nkey = \"\"\nmodifiers = []\n"_s;
    const QString edited = u"[shortcuts.global.video_editor]\nenabled = true\nkey = \"E\"\nmodifiers = [\"control\"]\n"_s;
    ASSERT_TRUE(first.contains(cleared));
    const VuroConfigurationImportResult result = rig.importTOML(QString(first).replace(cleared, edited));
    EXPECT_EQ(errorsOf(result), QStringList());
    EXPECT_EQ(warningsOf(result),
              (QStringList{u"shortcuts.global.area has a key without a name; the stored shortcut is kept"_s,
                           u"shortcuts.global.annotate has a shortcut the file cannot set; the stored shortcut is kept"_s,
                           u"shortcuts.overlay.recording_application_capture has a key without a name; the stored shortcut is kept"_s,
                           u"shortcuts.quick_access.edit_latest_capture has a shortcut the file cannot set; the stored shortcut is kept"_s,
                           u"shortcuts.quick_access.card_actions.copy has a shortcut the file cannot set; the stored shortcut is kept"_s,
                           u"shortcuts.annotate_actions.toggle_sidebar has a key without a name; the stored shortcut is kept"_s}));
    rig.restart();
    EXPECT_EQ(rig.keyboard->shortcut(Kind::area), (ShortcutConfig{10, cmd | shift}));
    EXPECT_EQ(rig.keyboard->shortcut(Kind::annotate), (ShortcutConfig{0, 0}));
    EXPECT_EQ(rig.keyboard->shortcut(Kind::ocr), (ShortcutConfig{116, cmd | option}));
    EXPECT_EQ(rig.keyboard->shortcut(Kind::history), (ShortcutConfig{4, cmd}));
    EXPECT_EQ(rig.keyboard->shortcut(Kind::videoEditor), (ShortcutConfig{14, control}));
    EXPECT_EQ(rig.cardStore->shortcut(QuickAccessActionKind::copy), (ShortcutConfig{8, shift}));
    EXPECT_EQ(rig.annotateManager->shortcut(Action::toggleSidebar), (ShortcutConfig{114, cmd}));
    EXPECT_EQ(overlay(rig, SelectionMode::recording), (AreaSelectionOverlayShortcut{52, 0}));
    EXPECT_EQ(rig.openEditor->shortcut(), (ShortcutConfig{36, 0}));

    EXPECT_EQ(rig.exportTOML(), withClearedKindsSwitchedOff(QString(first).replace(cleared, edited)));
}

// Print sits in F13's place: the file names it "F13" with each modifier form, and another
// installation reads the file back to the same stored shortcuts.
TEST(VuroConfigurationShortcutsSection, PrintShortcutsTravelAsF13InEveryModifierForm)
{
    constexpr uint32_t print = 105;
    const struct {
        Kind kind;
        uint32_t modifiers;
        const char16_t* table;
    } cases[] = {
        {Kind::area, cmd, u"[shortcuts.global.area]\nenabled = true\nkey = \"F13\"\nmodifiers = [\"command\"]\n"},
        {Kind::ocr, shift | option, u"[shortcuts.global.ocr]\nenabled = true\nkey = \"F13\"\nmodifiers = [\"shift\", \"option\"]\n"},
        {Kind::history, control, u"[shortcuts.global.history]\nenabled = true\nkey = \"F13\"\nmodifiers = [\"control\"]\n"},
        {Kind::videoEditor, cmd | shift | option | control,
         u"[shortcuts.global.video_editor]\nenabled = true\nkey = \"F13\"\nmodifiers = [\"command\", \"shift\", \"option\", \"control\"]\n"},
    };
    VuroConfigurationTableRig from;
    for (const auto& c : cases)
        from.keyboard->setShortcut(c.kind, ShortcutConfig{print, c.modifiers});
    from.cardStore->setShortcut(ShortcutConfig{print, cmd}, QuickAccessActionKind::copy);
    AreaSelectionOverlayShortcut::store(SelectionMode::dadevoviza, AreaSelectionOverlayShortcut{print, option}, *from.defaults);
    from.restart();
    const QString text = from.exportTOML();
    for (const auto& c : cases)
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.table))) << QString::fromUtf16(c.table).toStdString();

    VuroConfigurationTableRig to;
    const VuroConfigurationImportResult result = to.importTOML(text);
    EXPECT_EQ(errorsOf(result), QStringList());
    EXPECT_EQ(warningsOf(result), QStringList());
    to.restart();
    for (const auto& c : cases)
        EXPECT_EQ(to.keyboard->shortcut(c.kind), (ShortcutConfig{print, c.modifiers}));
    EXPECT_EQ(to.cardStore->shortcut(QuickAccessActionKind::copy), (ShortcutConfig{print, cmd}));
    EXPECT_EQ(overlay(to, SelectionMode::dadevoviza), (AreaSelectionOverlayShortcut{print, option}));
    EXPECT_EQ(to.exportTOML(), withClearedKindsSwitchedOff(text));
}

TEST(VuroConfigurationShortcutsSection, GlobalTables)
{
    const auto area = [](VuroConfigurationTableRig& rig) { return rig.keyboard->shortcut(Kind::area); };
    runCases({
        {u"[shortcuts.global.area]\nkey = \"a\"\nmodifiers = [\"CMD\", \"Shift\"]\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(area(rig), (ShortcutConfig{0, cmd | shift})); }},
        {u"[shortcuts.global.area]\nkey = \"S\"\nmodifiers = [\"cmd\", \"command\"]\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(area(rig), (ShortcutConfig{1, cmd})); }},
        {u"[shortcuts.global.area]\nkey = \"space\"\nmodifiers = [\"alt\"]\nenabled = false\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(area(rig), (ShortcutConfig{49, option}));
             EXPECT_FALSE(rig.keyboard->isShortcutEnabled(Kind::area));
         }},
        {u"[shortcuts.global.area]\nkey = \"enter\"\nmodifiers = [\"ctrl\"]\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(area(rig), (ShortcutConfig{36, control})); }},
        // Every name the export writes is read: punctuation, Page Up, the backslash.
        {u"[shortcuts.global.area]\nkey = \"=\"\nmodifiers = [\"command\"]\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(area(rig), (ShortcutConfig{24, cmd})); }},
        {u"[shortcuts.global.area]\nkey = \"⇞\"\nmodifiers = [\"command\"]\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(area(rig), (ShortcutConfig{116, cmd})); }},
        {u"[shortcuts.global.area]\nkey = \"\\\\\"\nmodifiers = [\"command\"]\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(area(rig), (ShortcutConfig{42, cmd})); }},
        {u"[shortcuts.global.area]\nkey = \"A\"\nmodifiers = [\" cmd\"]\n"_s, {u"shortcuts.global.area has an invalid shortcut"_s},
         [&](auto& rig) { EXPECT_EQ(area(rig), ShortcutConfig::defaultArea); }},
        {u"[shortcuts.global.area]\nkey = \"A\"\nmodifiers = []\n"_s, {u"shortcuts.global.area has an invalid shortcut"_s}, {}},
        {u"[shortcuts.global.area]\nkey = \"A\"\n"_s, {u"shortcuts.global.area has an invalid shortcut"_s}, {}},
        {u"[shortcuts.global.area]\nkey = \"Hyper\"\nmodifiers = [\"cmd\"]\n"_s, {u"shortcuts.global.area has an invalid shortcut"_s}, {}},
        {u"[shortcuts.global.area]\nkey = \"\"\nenabled = true\nmodifiers = [\"cmd\"]\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(area(rig), std::nullopt);
             EXPECT_FALSE(rig.keyboard->isShortcutEnabled(Kind::area));
             EXPECT_TRUE(shortcutTables(rig.exportTOML())
                             .contains(u"[shortcuts.global.area]\nenabled = false\nkey = \"\"\nmodifiers = []\n"_s));
         }},
        {u"[shortcuts.global.area]\nenabled = false\n"_s, {},
         [&](auto& rig) {
             EXPECT_FALSE(rig.keyboard->isShortcutEnabled(Kind::area));
             EXPECT_EQ(area(rig), ShortcutConfig::defaultArea);
         }},
        {u"[shortcuts.global.area]\nmodifiers = [\"cmd\"]\n"_s, {u"shortcuts.global.area.modifiers requires key"_s}, {}},
        {u"[shortcuts.global.ocr]\nkey = 5\nmodifiers = [\"cmd\"]\n"_s,
         {u"shortcuts.global.ocr.key must be a string"_s, u"shortcuts.global.ocr.modifiers requires key"_s}, {}},
        {u"[shortcuts.global.ocr]\nkey = \"O\"\nmodifiers = \"cmd\"\n"_s,
         {u"shortcuts.global.ocr.modifiers must be an array of strings"_s, u"shortcuts.global.ocr has an invalid shortcut"_s}, {}},
        // No check against other shortcuts: both are applied.
        {u"[shortcuts.global.ocr]\nkey = \"Q\"\nmodifiers = [\"cmd\"]\n\n[shortcuts.global.history]\nkey = \"Q\"\nmodifiers = [\"cmd\"]\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(rig.keyboard->shortcut(Kind::ocr), (ShortcutConfig{12, cmd}));
             EXPECT_EQ(rig.keyboard->shortcut(Kind::history), (ShortcutConfig{12, cmd}));
         }},
        {u"[shortcuts]\nenabled = false\n"_s, {}, [&](auto& rig) { EXPECT_FALSE(rig.keyboard->isEnabled()); }},
        {u"[other]\nx = 1\n"_s, {}, [&](auto& rig) { EXPECT_EQ(shortcutTables(rig.exportTOML()), kShortcutDefaults); }},
    });
}

TEST(VuroConfigurationShortcutsSection, OverlayTables)
{
    const auto area = [](VuroConfigurationTableRig& rig) { return overlay(rig, SelectionMode::dadevoviza); };
    runCases({
        {u"[shortcuts.overlay.area_application_capture]\nkey = \"W\"\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(area(rig), (AreaSelectionOverlayShortcut{13, 0})); }},
        {u"[shortcuts.overlay.recording_application_capture]\nkey = \"W\"\nmodifiers = [\"shift\"]\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(overlay(rig, SelectionMode::recording), (AreaSelectionOverlayShortcut{13, shift}));
             EXPECT_EQ(area(rig), (AreaSelectionOverlayShortcut{0, 0}));
         }},
        {u"[shortcuts.overlay.area_application_capture]\nenabled = false\nkey = \"W\"\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(area(rig), std::nullopt);
             EXPECT_TRUE(shortcutTables(rig.exportTOML())
                             .contains(u"[shortcuts.overlay.area_application_capture]\nenabled = false\nkey = \"\"\nmodifiers = []\n"_s));
         }},
        {u"[shortcuts.overlay.area_application_capture]\nkey = \"\"\n"_s, {}, [&](auto& rig) { EXPECT_EQ(area(rig), std::nullopt); }},
        {u"[shortcuts.overlay.area_application_capture]\nenabled = true\n"_s,
         {u"shortcuts.overlay.area_application_capture has an invalid shortcut"_s}, {}},
        {u"[shortcuts.overlay.area_application_capture]\nmodifiers = []\n"_s,
         {u"shortcuts.overlay.area_application_capture.modifiers requires key"_s}, {}},
        {u"[shortcuts.overlay.area_application_capture]\nkey = \"W\"\nmodifiers = [\"hyper\"]\n"_s,
         {u"shortcuts.overlay.area_application_capture has an invalid shortcut"_s}, {}},
    });
}

TEST(VuroConfigurationShortcutsSection, OpenEditorShortcut)
{
    runCases({
        {u"[shortcuts.quick_access.edit_latest_capture]\nenabled = true\nkey = \"\"\n"_s, {},
         [](auto& rig) {
             EXPECT_FALSE(rig.openEditor->isEnabled());
             EXPECT_EQ(rig.openEditor->shortcut(), std::nullopt);
         }},
        {u"[shortcuts.quick_access.edit_latest_capture]\nenabled = true\nkey = \"E\"\nmodifiers = [\"cmd\", \"shift\"]\n"_s, {},
         [](auto& rig) {
             EXPECT_TRUE(rig.openEditor->isEnabled());
             EXPECT_EQ(rig.openEditor->shortcut(), (ShortcutConfig{14, cmd | shift}));
         }},
        // Switched off in the file, the key goes too, even a key the file cannot set.
        {u"[shortcuts.quick_access.edit_latest_capture]\nenabled = false\nkey = \"E\"\nmodifiers = [\"cmd\"]\n"_s, {},
         [](auto& rig) {
             EXPECT_FALSE(rig.openEditor->isEnabled());
             EXPECT_EQ(rig.openEditor->shortcut(), std::nullopt);
         }},
        {u"[shortcuts.quick_access.edit_latest_capture]\nenabled = false\nkey = \"E\"\nmodifiers = [\"hyper\"]\n"_s, {},
         [](auto& rig) { EXPECT_EQ(rig.openEditor->shortcut(), std::nullopt); }},
        {u"[shortcuts.quick_access.edit_latest_capture]\nenabled = true\n"_s, {},
         [](auto& rig) {
             EXPECT_TRUE(rig.openEditor->isEnabled());
             EXPECT_EQ(rig.openEditor->shortcut(), (ShortcutConfig{36, cmd}));
         }},
        {u"[shortcuts.quick_access.edit_latest_capture]\nmodifiers = [\"cmd\"]\n"_s, {},
         [](auto& rig) { EXPECT_FALSE(rig.defaults->hasStoredValue(u"quickAccess.openEditorShortcut"_s)); }},
        {u"[shortcuts.quick_access.edit_latest_capture]\nkey = \"E\"\n"_s,
         {u"shortcuts.quick_access.edit_latest_capture has an invalid shortcut"_s}, {}},
    });
}

TEST(VuroConfigurationShortcutsSection, CardActionTables)
{
    const auto save = [](VuroConfigurationTableRig& rig) { return rig.cardStore->shortcut(QuickAccessActionKind::saveOrOpen); };
    runCases({
        {u"[shortcuts.quick_access.card_actions.save_or_open]\nkey = \"S\"\nmodifiers = [\"shift\"]\n"_s,
         {u"shortcuts.quick_access.card_actions.save_or_open has an invalid shortcut"_s}, {}},
        {u"[shortcuts.quick_access.card_actions.save_or_open]\nkey = \"S\"\nmodifiers = [\"option\"]\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(save(rig), (ShortcutConfig{1, option})); }},
        {u"[shortcuts.quick_access.card_actions.save_or_open]\nenabled = false\n"_s, {},
         [&](auto& rig) {
             EXPECT_FALSE(rig.cardStore->isEnabled(QuickAccessActionKind::saveOrOpen));
             EXPECT_EQ(save(rig), (ShortcutConfig{1, cmd}));
         }},
        {u"[shortcuts.quick_access.card_actions.save_or_open]\nmodifiers = [\"option\"]\n"_s, {},
         [&](auto& rig) { EXPECT_EQ(save(rig), (ShortcutConfig{1, cmd})); }},
        {u"[shortcuts.quick_access.card_actions.save_or_open]\nkey = \"\"\n"_s, {}, [&](auto& rig) { EXPECT_EQ(save(rig), std::nullopt); }},
        {u"[shortcuts.quick_access.card_actions]\nenabled = false\n"_s, {}, [](auto& rig) { EXPECT_FALSE(rig.cardStore->isEnabled()); }},
    });
}

TEST(VuroConfigurationShortcutsSection, AnnotateToolKeys)
{
    const auto key = [](VuroConfigurationTableRig& rig, Tool tool) { return rig.annotateManager->shortcut(tool); };
    const auto on = [](VuroConfigurationTableRig& rig, Tool tool) { return !rig.annotateManager->disabledToolShortcuts().contains(tool); };
    const QString table = u"[shortcuts.annotate_tools]\n"_s;
    runCases({
        {table + u"crop = \"C\"\n"_s, {}, [&](auto& rig) { EXPECT_EQ(key(rig, Tool::crop), u"c"_s); }},
        {table + u"crop = \" x \"\n"_s, {}, [&](auto& rig) { EXPECT_EQ(key(rig, Tool::crop), u"x"_s); }},
        {table + u"crop = \"⌘\"\n"_s, {}, [&](auto& rig) { EXPECT_EQ(key(rig, Tool::crop), u"⌘"_s); }},
        {table + u"crop = \"xy\"\n"_s, {u"shortcuts.annotate_tools.crop must be a single letter, number, or special character"_s}, {}},
        {table + u"crop = \"  \"\n"_s, {u"shortcuts.annotate_tools.crop must be a single letter, number, or special character"_s}, {}},
        {table + u"disabled = [\"crop\"]\ncrop = \"\"\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(key(rig, Tool::crop), std::nullopt);
             EXPECT_TRUE(on(rig, Tool::crop));
         }},
        {table + u"disabled = [\"mockup\"]\n"_s, {}, [&](auto& rig) { EXPECT_TRUE(on(rig, Tool::crop)); }},
        {table + u"disabled = [\"Crop\"]\n"_s, {u"shortcuts.annotate_tools.disabled contains unknown tool Crop"_s}, {}},
        {table + u"disabled = [\"blur\", \"arrow\"]\n"_s, {},
         [&](auto& rig) {
             EXPECT_FALSE(on(rig, Tool::blur));
             EXPECT_FALSE(on(rig, Tool::arrow));
             EXPECT_TRUE(shortcutTables(rig.exportTOML()).contains(table + u"disabled = [\"arrow\", \"blur\"]\n"_s));
         }},
    });
    // An empty list switches on every tool whose value is absent or valid.
    runCases({{table + u"disabled = []\ntext = \"q\"\n"_s, {},
               [&](auto& rig) {
                   EXPECT_TRUE(on(rig, Tool::text));
                   EXPECT_TRUE(on(rig, Tool::blur));
                   EXPECT_EQ(key(rig, Tool::text), u"q"_s);
               }}},
             [](VuroConfigurationTableRig& rig) {
                 rig.annotateManager->setShortcutEnabled(false, Tool::text);
                 rig.annotateManager->setShortcutEnabled(false, Tool::blur);
             });
}

TEST(VuroConfigurationShortcutsSection, AnnotateActionTables)
{
    const auto shortcut = [](VuroConfigurationTableRig& rig) { return rig.annotateManager->shortcut(Action::togglePin); };
    const auto on = [](VuroConfigurationTableRig& rig) { return !rig.annotateManager->disabledActionShortcuts().contains(Action::togglePin); };
    const QString table = u"[shortcuts.annotate_actions.toggle_pin]\n"_s;
    runCases({
        {table + u"key = \"\"\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(shortcut(rig), std::nullopt);
             EXPECT_FALSE(on(rig));
         }},
        {table + u"key = \"\"\nenabled = true\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(shortcut(rig), std::nullopt);
             EXPECT_TRUE(on(rig));
         }},
        {u"[shortcuts.annotate_actions]\ndisabled = [\"togglePin\"]\n\n"_s + table + u"enabled = true\n"_s, {},
         [&](auto& rig) { EXPECT_TRUE(on(rig)); }},
        {u"[shortcuts.annotate_actions]\ndisabled = [\"togglePin\"]\n"_s, {}, [&](auto& rig) { EXPECT_FALSE(on(rig)); }},
        {u"[shortcuts.annotate_actions]\ndisabled = [\"toggle_pin\"]\n"_s,
         {u"shortcuts.annotate_actions.disabled contains unknown action toggle_pin"_s}, {}},
        {table + u"modifiers = [\"cmd\"]\n"_s, {u"shortcuts.annotate_actions.toggle_pin.modifiers requires key"_s}, {}},
        {table + u"key = \"P\"\nmodifiers = []\n"_s, {u"shortcuts.annotate_actions.toggle_pin has an invalid shortcut"_s}, {}},
        {table + u"key = \"K\"\nmodifiers = [\"option\"]\n"_s, {},
         [&](auto& rig) {
             EXPECT_EQ(shortcut(rig), (ShortcutConfig{40, option}));
             rig.restart();
             EXPECT_EQ(shortcut(rig), (ShortcutConfig{40, option}));
         }},
    });
}

TEST(VuroConfigurationShortcutsSection, AStoredToolKeyTheFileCannotSetIsKept)
{
    VuroConfigurationTableRig rig;
    rig.defaults->set(AnnotateShortcutManager::keyPrefix + u"crop"_s, u" "_s);
    rig.restart();
    const QString exported = rig.exportTOML();
    ASSERT_TRUE(exported.contains(u"\ncrop = \" \"\n"_s));
    const VuroConfigurationImportResult result = rig.importTOML(exported);
    EXPECT_EQ(errorsOf(result), QStringList());
    EXPECT_EQ(warningsOf(result), QStringList{u"shortcuts.annotate_tools.crop has a key the file cannot set; the stored key is kept"_s});
    EXPECT_EQ(rig.annotateManager->shortcut(Tool::crop), u" "_s);
    // Typed by the user, the same text is refused.
    EXPECT_EQ(errorsOf(rig.importTOML(u"[shortcuts.annotate_tools]\nselection = \" \"\n"_s)),
              QStringList{u"shortcuts.annotate_tools.selection must be a single letter, number, or special character"_s});
}
