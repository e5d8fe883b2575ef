#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Shortcuts/ShortcutOverlayManager.h"
#include "Features/Shortcuts/ShortcutOverlayModels.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kCmd = ShortcutConfig::commandMask, kShift = ShortcutConfig::shiftMask;

const ShortcutOverlayItem& row(const std::vector<ShortcutOverlaySection>& sections, const QString& id)
{
    for (const auto& section : sections)
        for (const auto& item : section.items)
            if (item.id == id)
                return item;
    static const ShortcutOverlayItem missing{u"missing"_s};
    ADD_FAILURE() << "no row " << id.toStdString();
    return missing;
}

ShortcutOverlaySettings defaults()
{
    ShortcutOverlaySettings s;
    for (const auto& info : kGlobalShortcutKinds)
        s.global(info.kind) = {info.factoryShortcut, true};
    for (const auto& info : kQuickAccessActionKinds)
        s.enabledCardActions.insert(info.kind);
    for (const auto& tool : kAnnotateToolKeys)
        s.annotateToolKeys[tool.raw.toString()] = tool.defaultKey;
    return s;
}

}  // namespace

TEST(ShortcutOverlayContent, SectionsAndRowsInOrder)
{
    const auto sections = ShortcutOverlayContentBuilder::buildSections(defaults());
    const std::vector<std::pair<QString, QStringList>> expected{
        {u"capture"_s,
         {u"global-fullscreen"_s, u"global-area"_s, u"global-repeatArea"_s, u"global-areaAnnotate"_s, u"global-activeWindow"_s,
          u"global-scrollingCapture"_s, u"global-objectCutout"_s, u"global-ocr"_s, u"global-smartElement"_s}},
        {u"recording"_s,
         {u"global-recording"_s, u"global-pauseResumeRecording"_s, u"global-togglePenRecording"_s, u"global-restartRecording"_s,
          u"global-deleteRecording"_s}},
        {u"tools"_s,
         {u"global-annotate"_s, u"global-videoEditor"_s, u"global-cloudUploads"_s, u"global-uploadClipboardToCloud"_s,
          u"global-shortcutList"_s}},
        {u"history"_s, {u"global-history"_s, u"history-toggle-mode"_s}},
        {u"quick-access"_s,
         {u"quick-access-edit-latest"_s, u"quick-access-card-copy"_s, u"quick-access-card-saveOrOpen"_s, u"quick-access-card-dismiss"_s,
          u"quick-access-card-delete"_s, u"quick-access-card-edit"_s, u"quick-access-card-uploadToCloud"_s,
          u"quick-access-card-pinToScreen"_s}},
        {u"annotate-actions"_s,
         {u"annotate-action-copyAndClose"_s, u"annotate-action-toggleSidebar"_s, u"annotate-action-togglePin"_s,
          u"annotate-action-cloudUpload"_s, u"annotate-action-autoRedactSensitiveData"_s}},
        {u"annotate-tools"_s,
         {u"annotate-tool-crop"_s, u"annotate-tool-selection"_s, u"annotate-tool-rectangle"_s, u"annotate-tool-filledRectangle"_s,
          u"annotate-tool-oval"_s, u"annotate-tool-arrow"_s, u"annotate-tool-line"_s, u"annotate-tool-text"_s,
          u"annotate-tool-highlighter"_s, u"annotate-tool-blur"_s, u"annotate-tool-spotlight"_s, u"annotate-tool-counter"_s,
          u"annotate-tool-watermark"_s, u"annotate-tool-pencil"_s}},
        {u"annotate-reference"_s,
         {u"annotate-ref-save"_s, u"annotate-ref-save-as"_s, u"annotate-ref-undo"_s, u"annotate-ref-redo"_s, u"annotate-ref-delete"_s,
          u"annotate-ref-cancel"_s, u"annotate-ref-confirm-crop"_s, u"annotate-ref-nudge"_s, u"annotate-ref-nudge-10"_s}},
    };
    ASSERT_EQ(sections.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sections[i].id, expected[i].first);
        QStringList ids;
        for (const auto& item : sections[i].items)
            ids << item.id;
        EXPECT_EQ(ids, expected[i].second) << expected[i].first.toStdString();
    }
    const QStringList titles{u"Capture"_s, u"Recording"_s, u"Tools"_s, u"History Shortcuts"_s, u"Quick Access"_s,
                             u"Annotate Actions"_s, u"Annotate Tool Keys"_s, u"Annotate Reference"_s};
    for (size_t i = 0; i < titles.size(); ++i)
        EXPECT_EQ(sections[i].title, titles[i]);
}

TEST(ShortcutOverlayContent, SubtitlesByRow)
{
    ShortcutOverlaySettings s = defaults();
    s.applicationCaptureKey = AreaSelectionOverlayShortcut{13, 0};  // W
    s.global(GlobalShortcutKind::area).shortcut = ShortcutConfig{0, kCmd | kShift};
    s.applicationRecordingKey = std::nullopt;
    const auto sections = ShortcutOverlayContentBuilder::buildSections(s);
    const std::vector<std::pair<QString, std::optional<QString>>> cases{
        {u"global-fullscreen"_s, std::nullopt},
        {u"global-area"_s, u"Application Capture: Ctrl+Shift+A W"_s},
        {u"global-recording"_s, u"Application Recording: None"_s},
        {u"history-toggle-mode"_s, std::nullopt},
        {u"quick-access-edit-latest"_s, std::nullopt},
        {u"quick-access-card-copy"_s, u"Active only while hovering a card"_s},
        {u"annotate-action-togglePin"_s, u"Inside annotate editor"_s},
        {u"annotate-tool-crop"_s, u"Dezavovuru only"_s},
        {u"annotate-tool-selection"_s, u"Dezavovuru + Recording"_s},
        {u"annotate-tool-pencil"_s, u"Dezavovuru + Recording"_s},
        {u"annotate-tool-text"_s, u"Dezavovuru only"_s},
        {u"annotate-ref-save"_s, std::nullopt},
    };
    for (const auto& [id, subtitle] : cases)
        EXPECT_EQ(row(sections, id).subtitle, subtitle) << id.toStdString();
}

TEST(ShortcutOverlayContent, ApplicationCaptureDisplay)
{
    const ShortcutConfig area{0, kCmd | kShift};
    const struct {
        std::optional<AreaSelectionOverlayShortcut> key;
        std::optional<ShortcutConfig> parent;
        QString expected;
    } cases[] = {
        {std::nullopt, area, u"None"_s},
        {AreaSelectionOverlayShortcut{13, 0}, area, u"Ctrl+Shift+A W"_s},
        {AreaSelectionOverlayShortcut{13, 0}, std::nullopt, u"W"_s},
        {AreaSelectionOverlayShortcut{13, kCmd}, area, u"Ctrl+W"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutOverlayContentBuilder::applicationCaptureDisplay(c.key, c.parent), c.expected) << c.expected.toStdString();
}

TEST(ShortcutOverlayContent, DisplaysAndSwitches)
{
    ShortcutOverlaySettings s = defaults();
    s.global(GlobalShortcutKind::ocr) = {std::nullopt, true};                                  // cleared
    s.global(GlobalShortcutKind::history) = {ShortcutConfig{4, kCmd | kShift}, false};          // switched off
    s.annotateToolKeys.erase(u"blur"_s);                                                       // no key
    s.annotateToolKeys[u"rectangle"_s] = u'r';
    s.disabledAnnotateTools = {u"oval"_s};
    s.annotateActionShortcuts[AnnotateActionShortcutKind::togglePin] = ShortcutConfig{35, kCmd};
    s.disabledAnnotateActions = {AnnotateActionShortcutKind::togglePin};
    s.historyPanelEnabled = true;
    s.historyToggleModeEnabled = false;
    s.historyToggleModeShortcut = ShortcutConfig{17, kCmd};
    s.openEditorShortcutEnabled = true;
    s.openEditorShortcut = ShortcutConfig{14, kCmd | kShift};
    const auto sections = ShortcutOverlayContentBuilder::buildSections(s);

    const auto caps = [](QStringList parts) { return ShortcutDisplay::caps(std::move(parts)); };
    const auto text = [](QString t) { return ShortcutDisplay::label(std::move(t)); };
    const std::vector<std::tuple<QString, bool, ShortcutDisplay>> cases{
        {u"global-ocr"_s, true, text(u"None"_s)},
        {u"global-history"_s, false, caps({u"Ctrl"_s, u"Shift"_s, u"H"_s})},
        {u"history-toggle-mode"_s, false, caps({u"Ctrl"_s, u"T"_s})},
        {u"quick-access-edit-latest"_s, true, caps({u"Ctrl"_s, u"Shift"_s, u"E"_s})},
        {u"annotate-tool-blur"_s, true, text(u"None"_s)},
        {u"annotate-tool-rectangle"_s, true, caps({u"R"_s})},
        {u"annotate-tool-oval"_s, false, caps({u"O"_s})},
        {u"annotate-action-togglePin"_s, false, caps({u"Ctrl"_s, u"P"_s})},
        {u"annotate-action-copyAndClose"_s, true, text(u"None"_s)},
        {u"annotate-ref-save-as"_s, true, caps({u"Ctrl"_s, u"Shift"_s, u"S"_s})},
        {u"annotate-ref-delete"_s, true, caps({u"Backspace"_s})},
        {u"annotate-ref-cancel"_s, true, caps({u"Esc"_s})},
        {u"annotate-ref-confirm-crop"_s, true, caps({u"Return"_s})},
        {u"annotate-ref-nudge"_s, true, text(u"← → ↑ ↓"_s)},
        {u"annotate-ref-nudge-10"_s, true, text(u"Shift ← → ↑ ↓"_s)},
    };
    for (const auto& [id, enabled, display] : cases) {
        const auto& item = row(sections, id);
        EXPECT_EQ(item.isEnabled, enabled) << id.toStdString();
        EXPECT_EQ(item.display, display) << id.toStdString();
    }
}

TEST(ShortcutOverlayContent, CardRowsFollowTheWholeSwitchTheirOwnAndTheEnabledActions)
{
    ShortcutOverlaySettings s = defaults();
    s.disabledCardShortcuts = {QuickAccessActionKind::copy};
    s.enabledCardActions.erase(QuickAccessActionKind::pinToScreen);
    auto enabledOf = [](const ShortcutOverlaySettings& settings) {
        QStringList on;
        const auto sections = ShortcutOverlayContentBuilder::buildSections(settings);
        for (const auto& item : sections[4].items)
            if (item.isEnabled && item.id.startsWith(u"quick-access-card-"))
                on << item.id.mid(18);
        return on;
    };
    EXPECT_EQ(enabledOf(s), (QStringList{u"saveOrOpen"_s, u"dismiss"_s, u"delete"_s, u"edit"_s, u"uploadToCloud"_s}));
    s.cardShortcutsEnabled = false;
    EXPECT_TRUE(enabledOf(s).isEmpty());
}

// The shared sheet shows the editor's stored keys: its action defaults, a changed or removed tool
// key and the keys switched off.
TEST(ShortcutOverlayContent, TheSharedSheetShowsTheEditorsStoredKeys)
{
    AnnotateShortcutManager& editor = AnnotateShortcutManager::shared();
    const auto keptRectangle = editor.shortcut(AnnotationToolType::rectangle);
    const auto keptBlur = editor.shortcut(AnnotationToolType::blur);
    editor.setShortcut(u"q"_s, AnnotationToolType::rectangle);
    editor.setShortcut(std::nullopt, AnnotationToolType::blur);
    editor.setShortcutEnabled(false, AnnotationToolType::arrow);
    editor.setActionShortcutEnabled(false, AnnotateActionShortcutKind::togglePin);

    const ShortcutOverlaySettings settings = ShortcutOverlayManager::liveSettings();
    const auto sections = ShortcutOverlayContentBuilder::buildSections(settings);

    editor.setShortcut(keptRectangle, AnnotationToolType::rectangle);
    editor.setShortcut(keptBlur, AnnotationToolType::blur);
    editor.setShortcutEnabled(true, AnnotationToolType::arrow);
    editor.setActionShortcutEnabled(true, AnnotateActionShortcutKind::togglePin);

    for (const AnnotateActionShortcutKindInfo& info : kAnnotateActionShortcutKinds) {
        SCOPED_TRACE(info.raw.toString().toStdString());
        const ShortcutOverlayItem& item = row(sections, u"annotate-action-"_s + info.raw.toString());
        EXPECT_EQ(item.display, ShortcutDisplay::of(info.defaultShortcut, settings.layout));
        EXPECT_EQ(item.isEnabled, info.value != AnnotateActionShortcutKind::togglePin);
    }
    EXPECT_EQ(row(sections, u"annotate-tool-rectangle"_s).display, ShortcutDisplay::caps({u"Q"_s}));
    EXPECT_EQ(row(sections, u"annotate-tool-blur"_s).display, ShortcutDisplay::label(u"None"_s));
    EXPECT_EQ(row(sections, u"annotate-tool-arrow"_s).display, ShortcutDisplay::caps({u"A"_s}));
    EXPECT_FALSE(row(sections, u"annotate-tool-arrow"_s).isEnabled);
    EXPECT_TRUE(row(sections, u"annotate-tool-pencil"_s).isEnabled);
}

// A tool row carries the editor tool's own icon and name.
TEST(ShortcutOverlayContent, ToolRowsShowTheToolsOwnIconAndName)
{
    const auto sections = ShortcutOverlayContentBuilder::buildSections(defaults());
    for (const AnnotationToolType tool : AnnotateShortcutManager::configurableTools) {
        const ShortcutOverlayItem& item = row(sections, u"annotate-tool-"_s + toRaw(tool).toString());
        EXPECT_EQ(item.icon, icon(tool).toString()) << item.id.toStdString();
        EXPECT_EQ(item.title, displayName(tool)) << item.id.toStdString();
    }
}
