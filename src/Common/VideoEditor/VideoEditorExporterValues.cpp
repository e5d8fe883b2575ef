#include "Common/VideoEditor/VideoEditorExporterValues.h"

#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/VideoExport.h"

namespace VideoEditorExporter {

QString description(ExportError error)
{
    switch (error) {
    case ExportError::sessionCreationFailed: return L10n::VideoExport::sessionCreationFailed();
    case ExportError::exportFailed: return L10n::VideoExport::exportFailed();
    case ExportError::sourceChanged: return L10n::VideoExport::sourceChanged();
    case ExportError::rangePastEnd: return L10n::VideoExport::rangePastEnd();
    }
    return L10n::VideoExport::exportFailed();
}

MovieContainer outputFileType(QStringView extension)
{
    return extension.compare(u"mov", Qt::CaseInsensitive) == 0 ? MovieContainer::quickTimeMovie : MovieContainer::mpeg4;
}

int constantRateFactor(ExportPreset preset)
{
    return RawValueTable::row(kExportPresets, preset).constantRateFactor;
}

MediaTime sourceFrameDuration(const SourceTrackTiming& track)
{
    if (track.nominalFrameRate > 0)
        return MediaTime::fromSeconds(1.0 / double(track.nominalFrameRate), 60000);
    if (track.minFrameDuration && track.minFrameDuration->timescale > 0 && track.minFrameDuration->seconds() > 0)
        return *track.minFrameDuration;
    return {1, 30};
}

} // namespace VideoEditorExporter
