#include "Shared/Localization/L10nVideoEditor.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "VideoEditor" strings table.

namespace L10n {
namespace {

constexpr Entry kVideoEditorTimeline[] = {
    {"extractingFrames", QT_TRANSLATE_NOOP3("VideoEditor", "video-editor-timeline.extracting-frames",
         "Loading label shown while the video timeline frame strip is extracting thumbnails"),
        u"Extracting frames..."},
};

constexpr Entry kVideoExport[] = {
    {"sessionCreationFailed", QT_TRANSLATE_NOOP3("VideoEditor", "video-export.session-creation-failed",
         "Video export error: the export cannot be set up"),
        u"Failed to create export session"},
    {"exportFailed", QT_TRANSLATE_NOOP3("VideoEditor", "video-export.export-failed",
         "Video export error: the export fails"),
        u"Video export failed"},
};

constexpr Entry kZoomCompositor[] = {
    {"noVideoTrack", QT_TRANSLATE_NOOP3("VideoEditor", "zoom-compositor.no-video-track",
         "Video export zoom effects error: the export finds no usable video track"),
        u"Video file format is incompatible or corrupted. Please try re-recording."},
    {"compositionFailed", QT_TRANSLATE_NOOP3("VideoEditor", "zoom-compositor.composition-failed",
         "Video export zoom effects error: applying the zoom effects fails"),
        u"Failed to apply zoom effects. The video may be corrupted or in an unsupported format."},
};

constexpr Area kAreas[] = {
    {"VideoEditorTimeline", "video-editor-timeline.", "VideoEditor", kVideoEditorTimeline},
    {"VideoExport", "video-export.", "VideoEditor", kVideoExport},
    {"ZoomCompositor", "zoom-compositor.", "VideoEditor", kZoomCompositor},
};

} // namespace

std::span<const Area> tables::videoEditor()
{
    return kAreas;
}

DZ_L10N_TEXT(VideoEditorTimeline, kVideoEditorTimeline, extractingFrames)

DZ_L10N_TEXT(VideoExport, kVideoExport, sessionCreationFailed)
DZ_L10N_TEXT(VideoExport, kVideoExport, exportFailed)

DZ_L10N_TEXT(ZoomCompositor, kZoomCompositor, noVideoTrack)
DZ_L10N_TEXT(ZoomCompositor, kZoomCompositor, compositionFailed)

} // namespace L10n
