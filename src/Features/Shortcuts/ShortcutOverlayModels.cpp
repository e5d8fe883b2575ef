#include "Features/Shortcuts/ShortcutOverlayModels.h"

#include "Services/Capture/AreaSelection/AreaSelectionOverlayShortcut.h"
#include "Shared/Localization/Texts/Annotate.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Onboarding.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Localization/Texts/PreferencesShortcuts.h"
#include "Shared/Localization/Texts/ShortcutOverlay.h"

using namespace Qt::StringLiterals;

const std::array<AnnotateToolKeyInfo, 14> kAnnotateToolKeys{{
    {u"crop", u"crop", &L10n::Annotate::cropTool, u'c', false},
    {u"selection", u"cursorarrow", &L10n::Annotate::selectionTool, u'v', true},
    {u"rectangle", u"rectangle", &L10n::Annotate::rectangleTool, u'r', true},
    {u"filledRectangle", u"rectangle.fill", &L10n::Annotate::filledRectangleTool, u'f', false},
    {u"oval", u"oval", &L10n::Annotate::ovalTool, u'o', true},
    {u"arrow", u"arrow.up.right", &L10n::Annotate::arrowTool, u'a', true},
    {u"line", u"line.diagonal", &L10n::Annotate::lineTool, u'l', true},
    {u"text", u"textformat", &L10n::Annotate::textTool, u't', false},
    {u"highlighter", u"highlighter", &L10n::Annotate::highlighterTool, u'h', true},
    {u"blur", u"mosaic", &L10n::Annotate::blurTool, u'b', false},
    {u"spotlight", u"flashlight.on.fill", &L10n::Annotate::spotlightTool, u's', false},
    {u"counter", u"number.circle", &L10n::Annotate::counterTool, u'n', false},
    {u"watermark", u"seal", &L10n::Annotate::watermarkTool, u'w', false},
    {u"pencil", u"pencil", &L10n::Annotate::pencilTool, u'p', true},
}};

ShortcutDisplay ShortcutDisplay::of(const std::optional<ShortcutConfig>& shortcut, const KeyboardLayout* layout)
{
    if (!shortcut)
        return label(L10n::Common::none());
    return caps(shortcut->displayParts(layout));
}

namespace ShortcutOverlayContentBuilder {
namespace {

// Stored forms of the editor's fixed keys.
constexpr uint32_t kKeyS = 1, kKeyZ = 6, kKeyReturn = 36, kKeyBackspace = 51, kKeyEscape = 53;
constexpr uint32_t kCommand = ShortcutConfig::commandMask, kShift = ShortcutConfig::shiftMask;

ShortcutOverlayItem globalItem(const ShortcutOverlaySettings& s, GlobalShortcutKind kind, QStringView icon,
                               std::optional<QString> subtitle = std::nullopt)
{
    const auto& g = s.global(kind);
    return {u"global-"_s + toRaw(kind).toString(), icon.toString(), displayName(kind), std::move(subtitle), g.isEnabled,
            ShortcutDisplay::of(g.shortcut, s.layout)};
}

std::vector<ShortcutOverlayItem> captureItems(const ShortcutOverlaySettings& s)
{
    using K = GlobalShortcutKind;
    const QString application = L10n::ShortcutOverlay::applicationCapture(
        applicationCaptureDisplay(s.applicationCaptureKey, s.global(K::area).shortcut, s.layout));
    return {
        globalItem(s, K::fullscreen, u"rectangle.dashed.and.paperclip"),
        globalItem(s, K::area, u"rectangle.dashed", application),
        globalItem(s, K::repeatArea, u"arrow.clockwise"),
        globalItem(s, K::areaAnnotate, u"pencil.and.scribble"),
        globalItem(s, K::activeWindow, u"macwindow"),
        globalItem(s, K::scrollingCapture, u"arrow.up.and.down"),
        globalItem(s, K::objectCutout, u"person.crop.rectangle"),
        globalItem(s, K::ocr, u"text.viewfinder"),
        globalItem(s, K::smartElement, u"dot.viewfinder"),
    };
}

std::vector<ShortcutOverlayItem> recordingItems(const ShortcutOverlaySettings& s)
{
    using K = GlobalShortcutKind;
    const QString application = L10n::ShortcutOverlay::applicationRecording(
        applicationCaptureDisplay(s.applicationRecordingKey, s.global(K::recording).shortcut, s.layout));
    return {
        globalItem(s, K::recording, u"record.circle", application),
        globalItem(s, K::pauseResumeRecording, u"pause.circle"),
        globalItem(s, K::togglePenRecording, u"pencil.tip.crop.circle"),
        globalItem(s, K::restartRecording, u"arrow.counterclockwise.circle"),
        globalItem(s, K::deleteRecording, u"trash.circle"),
    };
}

std::vector<ShortcutOverlayItem> toolItems(const ShortcutOverlaySettings& s)
{
    using K = GlobalShortcutKind;
    return {
        globalItem(s, K::annotate, u"pencil.and.scribble"),
        globalItem(s, K::videoEditor, u"film"),
        globalItem(s, K::cloudUploads, u"icloud.and.arrow.up"),
        globalItem(s, K::uploadClipboardToCloud, u"arrow.up.doc.on.clipboard"),
        globalItem(s, K::shortcutList, u"list.bullet.rectangle"),
    };
}

std::vector<ShortcutOverlayItem> historyItems(const ShortcutOverlaySettings& s)
{
    return {
        globalItem(s, GlobalShortcutKind::history, u"clock.arrow.circlepath"),
        {u"history-toggle-mode"_s, u"arrow.left.and.right"_s, L10n::PreferencesHistory::toggleModeShortcutTitle(), std::nullopt,
         s.historyPanelEnabled && s.historyToggleModeEnabled, ShortcutDisplay::of(s.historyToggleModeShortcut, s.layout)},
    };
}

std::vector<ShortcutOverlayItem> quickAccessItems(const ShortcutOverlaySettings& s)
{
    std::vector<ShortcutOverlayItem> items{
        {u"quick-access-edit-latest"_s, u"pencil.tip.crop.circle"_s, L10n::PreferencesShortcuts::editLatestCapture(), std::nullopt,
         s.openEditorShortcutEnabled, ShortcutDisplay::of(s.openEditorShortcut, s.layout)},
    };
    for (const auto& info : kQuickAccessActionKinds) {
        const auto found = s.cardShortcuts.find(info.kind);
        const std::optional<ShortcutConfig> shortcut =
            found == s.cardShortcuts.end() ? std::nullopt : std::optional(found->second);
        const bool enabled = s.cardShortcutsEnabled && !s.disabledCardShortcuts.contains(info.kind)
                             && s.enabledCardActions.contains(info.kind);
        items.push_back({u"quick-access-card-"_s + info.raw.toString(), info.systemImage.toString(), info.settingsTitle(),
                         L10n::PreferencesShortcuts::cardActionsHoverFootnote(), enabled, ShortcutDisplay::of(shortcut, s.layout)});
    }
    return items;
}

std::vector<ShortcutOverlayItem> annotateActionItems(const ShortcutOverlaySettings& s)
{
    std::vector<ShortcutOverlayItem> items;
    for (const AnnotateActionShortcutKindInfo& row : kAnnotateActionShortcutKinds) {
        const AnnotateActionShortcutKind kind = row.value;
        const auto found = s.annotateActionShortcuts.find(kind);
        const std::optional<ShortcutConfig> shortcut =
            found == s.annotateActionShortcuts.end() ? std::nullopt : std::optional(found->second);
        items.push_back({u"annotate-action-"_s + row.raw.toString(), row.systemIconName.toString(), row.displayName(),
                         L10n::ShortcutOverlay::insideAnnotateEditor(), !s.disabledAnnotateActions.contains(kind),
                         ShortcutDisplay::of(shortcut, s.layout)});
    }
    return items;
}

std::vector<ShortcutOverlayItem> annotateToolItems(const ShortcutOverlaySettings& s)
{
    std::vector<ShortcutOverlayItem> items;
    for (const auto& tool : kAnnotateToolKeys) {
        const QString raw = tool.raw.toString();
        const auto found = s.annotateToolKeys.find(raw);
        const ShortcutDisplay display = found == s.annotateToolKeys.end() || found->second.isEmpty()
                                            ? ShortcutDisplay::label(L10n::Common::none())
                                            : ShortcutDisplay::caps({found->second.toUpper()});
        items.push_back({u"annotate-tool-"_s + raw, tool.icon.toString(), tool.displayName(),
                         tool.alsoDuringRecording ? L10n::ShortcutOverlay::dadevovizaAndRecording()
                                                  : L10n::ShortcutOverlay::dadevovizaOnly(),
                         !s.disabledAnnotateTools.contains(raw), display});
    }
    return items;
}

std::vector<ShortcutOverlayItem> annotateReferenceItems(const ShortcutOverlaySettings& s)
{
    const auto keys = [&](uint32_t keyCode, uint32_t modifiers) {
        return ShortcutDisplay::caps(ShortcutConfig{keyCode, modifiers}.displayParts(s.layout));
    };
    const auto row = [](QString id, QString icon, QString title, ShortcutDisplay display) {
        return ShortcutOverlayItem{std::move(id), std::move(icon), std::move(title), std::nullopt, true, std::move(display)};
    };
    const QString arrows = u"← → ↑ ↓"_s;
    return {
        row(u"annotate-ref-save"_s, u"square.and.arrow.down"_s, L10n::ShortcutOverlay::saveDone(), keys(kKeyS, kCommand)),
        row(u"annotate-ref-save-as"_s, u"square.and.arrow.down.on.square"_s, L10n::ShortcutOverlay::saveAs(),
            keys(kKeyS, kCommand | kShift)),
        row(u"annotate-ref-undo"_s, u"arrow.uturn.backward"_s, L10n::ShortcutOverlay::undo(), keys(kKeyZ, kCommand)),
        row(u"annotate-ref-redo"_s, u"arrow.uturn.forward"_s, L10n::ShortcutOverlay::redo(), keys(kKeyZ, kCommand | kShift)),
        row(u"annotate-ref-delete"_s, u"trash"_s, L10n::ShortcutOverlay::deleteAnnotation(), keys(kKeyBackspace, 0)),
        row(u"annotate-ref-cancel"_s, u"escape"_s, L10n::ShortcutOverlay::cancelDeselect(), keys(kKeyEscape, 0)),
        row(u"annotate-ref-confirm-crop"_s, u"return"_s, L10n::ShortcutOverlay::confirmCrop(), keys(kKeyReturn, 0)),
        row(u"annotate-ref-nudge"_s, u"arrow.up.arrow.down.arrow.left.arrow.right"_s, L10n::ShortcutOverlay::nudgeAnnotation(),
            ShortcutDisplay::label(arrows)),
        row(u"annotate-ref-nudge-10"_s, u"arrow.up.arrow.down.arrow.left.arrow.right"_s, L10n::ShortcutOverlay::nudgeTenPixels(),
            ShortcutDisplay::label(u"Shift "_s + arrows)),
    };
}

}  // namespace

QString applicationCaptureDisplay(const std::optional<AreaSelectionOverlayShortcut>& key, const std::optional<ShortcutConfig>& parent,
                                  const KeyboardLayout* layout)
{
    if (!key)
        return L10n::Common::none();
    const ShortcutConfig config{key->keyCode, key->modifiers};
    if (key->modifiers != 0)
        return config.displayString(layout);
    const QString name = ShortcutConfig::keyCodeToDisplayString(key->keyCode, layout);
    return parent ? parent->displayString(layout) + u' ' + name : name;
}

std::vector<ShortcutOverlaySection> buildSections(const ShortcutOverlaySettings& settings)
{
    return {
        {u"capture"_s, L10n::ShortcutOverlay::captureSection(), captureItems(settings)},
        {u"recording"_s, L10n::Onboarding::recordingSection(), recordingItems(settings)},
        {u"tools"_s, L10n::ShortcutOverlay::toolsSection(), toolItems(settings)},
        {u"history"_s, L10n::PreferencesShortcuts::historySection(), historyItems(settings)},
        {u"quick-access"_s, L10n::PreferencesShortcuts::quickAccessSection(), quickAccessItems(settings)},
        {u"annotate-actions"_s, L10n::ShortcutOverlay::annotateActions(), annotateActionItems(settings)},
        {u"annotate-tools"_s, L10n::ShortcutOverlay::annotateToolKeys(), annotateToolItems(settings)},
        {u"annotate-reference"_s, L10n::ShortcutOverlay::annotateReference(), annotateReferenceItems(settings)},
    };
}

}  // namespace ShortcutOverlayContentBuilder
