#include "Services/Shortcuts/GlobalShortcutKind.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/Actions.h"

using namespace Qt::StringLiterals;

std::optional<GlobalShortcutKind> globalShortcutKindFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kGlobalShortcutKinds, &GlobalShortcutKindInfo::kind, raw);
}

QString displayName(GlobalShortcutKind kind)
{
    switch (kind) {
    case GlobalShortcutKind::fullscreen: return L10n::Actions::captureFullscreen();
    case GlobalShortcutKind::area: return L10n::Actions::captureArea();
    case GlobalShortcutKind::repeatArea: return L10n::Actions::captureRepeatArea();
    case GlobalShortcutKind::areaAnnotate: return L10n::Actions::captureAreaAnnotate();
    case GlobalShortcutKind::activeWindow: return L10n::Actions::captureActiveWindow();
    case GlobalShortcutKind::scrollingCapture: return L10n::Actions::scrollingCapture();
    case GlobalShortcutKind::recording: return L10n::Actions::recordVideo();
    case GlobalShortcutKind::pauseResumeRecording: return L10n::Actions::pauseResumeRecording();
    case GlobalShortcutKind::togglePenRecording: return L10n::Actions::togglePenRecording();
    case GlobalShortcutKind::restartRecording: return L10n::Actions::restartRecording();
    case GlobalShortcutKind::deleteRecording: return L10n::Actions::deleteRecording();
    case GlobalShortcutKind::annotate: return L10n::Actions::openAnnotate();
    case GlobalShortcutKind::videoEditor: return L10n::Actions::openVideoEditor();
    case GlobalShortcutKind::cloudUploads: return L10n::Actions::cloudUploads();
    case GlobalShortcutKind::uploadClipboardToCloud:
        // No catalogue entry of its own: looked up in the table its key selects.
        return L10n::string(u"preferences-shortcuts.upload-clipboard-to-cloud"_s, u"Upload Clipboard Image"_s,
                            u"Global manual cloud upload shortcut"_s);
    case GlobalShortcutKind::shortcutList: return L10n::Actions::showShortcutList();
    case GlobalShortcutKind::ocr: return L10n::Actions::captureTextOCR();
    case GlobalShortcutKind::smartElement: return L10n::Actions::captureSmartElement();
    case GlobalShortcutKind::objectCutout: return L10n::Actions::captureSubject();
    case GlobalShortcutKind::history: return L10n::Actions::openHistory();
    }
    return {};
}

bool isSystemConflictRelevant(GlobalShortcutKind kind)
{
    return kind == GlobalShortcutKind::fullscreen || kind == GlobalShortcutKind::area
        || kind == GlobalShortcutKind::repeatArea || kind == GlobalShortcutKind::recording;
}
