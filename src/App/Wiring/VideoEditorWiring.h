#pragma once

#include "Features/VideoEditor/Components/VideoEditorBottomBar.h"
#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarView.h"
#include "Features/VideoEditor/Managers/VideoEditorSaveFlow.h"
#include "Features/VideoEditor/Managers/VideoEditorWindowController.h"
#include "Features/VideoEditor/Services/VideoEditorExporter.h"
#include "Features/VideoEditor/VideoEditorState.h"

#include <memory>
#include <optional>

struct PlatformServices;

// The process's video editor.
void installVideoEditorWiring();

// What an editor window's state works with: the process's logger, settings, media player, file
// manager, recording metadata store, capture history and quick-access cards, and the FFmpeg frame
// reader for the file's facts and frame strip.
VideoEditorState::Dependencies videoEditorStateDependencies(const PlatformServices& platform);
// A state for the file at `path` over those.
std::unique_ptr<VideoEditorState> makeVideoEditorState(const PlatformServices& platform, const QString& path,
                                                       const std::optional<QString>& originalPath = std::nullopt);
// What the editor's exports work with: the FFmpeg transcode pipeline and movie probe, the
// file-access service, the process's logger, the recording metadata store and the real file
// operations; all live as long as the process.
VideoEditorExporter::Dependencies videoEditorExporterDependencies();
// What the editor's background panel works with: the process's wallpaper library and custom
// colours (shared with the image editor) and its file dialogs.
VideoBackgroundSidebarView::Dependencies videoBackgroundSidebarDependencies();
// What an editor's save paths work with: the process's dialogs, export folder, exporter, history,
// after-capture copy, recording metadata, quick-access cards, cloud, clipboard and sounds.
VideoEditorSaveFlow::Dependencies videoEditorSaveFlowDependencies();
// What an editor's bottom bar works with: the process's cloud, notification centre, file access,
// logger, dialogs, card action settings, clipboard, sounds and cards. Its error alert is the
// window's (the controller sets it).
VideoEditorBottomBar::Dependencies videoEditorBottomBarDependencies();
// What each editor window's controller works with: the above, the state over `platform` (which must
// outlive the controllers), the temporary captures folder and the chosen appearance.
VideoEditorWindowController::Dependencies videoEditorWindowControllerDependencies(const PlatformServices& platform);
