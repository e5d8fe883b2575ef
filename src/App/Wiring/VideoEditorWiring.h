#pragma once

#include "Features/VideoEditor/Components/VideoEditorVideoBackgroundSidebarView.h"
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
