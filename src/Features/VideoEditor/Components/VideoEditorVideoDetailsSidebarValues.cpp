#include "Features/VideoEditor/Components/VideoEditorVideoDetailsSidebarValues.h"

#include "Features/VideoEditor/VideoEditorFile.h"
#include "Features/VideoEditor/VideoEditorPlaybackState.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString videoDetailsCount(qint64 count, const QLocale& locale)
{
    QLocale digits = locale;
    digits.setNumberOptions(QLocale::OmitGroupSeparator);
    return digits.toString(count);
}

} // namespace

VideoDetailsFacts videoDetailsFacts(const VideoEditorState& state)
{
    VideoDetailsFacts facts;
    const VideoEditorFile& file = state.file();
    facts.sourcePath = state.sourceURL();
    facts.fileExtension = file.fileExtension();
    facts.fileSizeText = file.fileSizeString();
    facts.naturalSize = state.naturalSize();
    // A GIF has no timeline: its length is the sum of its frames' delays.
    facts.duration = state.isGIF() ? MediaTime::fromSeconds(state.gifDuration(), MediaTime::editorTimescale) : state.duration();
    facts.created = file.fileCreationDate();
    facts.modified = file.fileModificationDate();
    const QList<ZoomSegment>& zooms = state.timeline().zoomSegments();
    facts.zoomSegmentCount = int(zooms.size());
    facts.enabledZoomSegmentCount = int(std::ranges::count_if(zooms, &ZoomSegment::isEnabled));
    facts.hasMouseTrackingData = state.hasMouseTrackingData();
    if (const std::optional<RecordingMetadata>& metadata = state.recordingInfo().recordingMetadata()) {
        facts.mouseSampleCount = int(metadata->mouseSamples.size());
        facts.samplesPerSecond = metadata->samplesPerSecond;
        facts.coordinateSpace = metadata->coordinateSpace;
    }
    facts.autoZoomSegmentCount = state.autoZoomSegmentCount();
    facts.isAutoZoomActiveAtCurrentTime = state.isAutoZoomActiveAtCurrentTime();
    return facts;
}

QList<VideoDetailsSection> videoDetailsSections(const VideoDetailsFacts& facts, const QLocale& locale)
{
    const QFileInfo info(facts.sourcePath);
    QList<VideoDetailsSection> sections;
    sections.append({L10n::Common::file(),
                     {
                         {L10n::Common::name(), info.fileName()},
                         {L10n::Common::path(), info.path()},
                         {L10n::Common::size(), facts.fileSizeText},
                         {L10n::Common::format(), facts.fileExtension.toUpper()},
                     }});
    sections.append({L10n::Common::video(),
                     {
                         {L10n::Common::resolution(), VideoEditorFile::resolutionString(facts.naturalSize)},
                         {L10n::VideoEditor::aspectRatio(), VideoEditorFile::aspectRatioString(facts.naturalSize)},
                         {L10n::Common::duration(), VideoEditorPlaybackState::formatTime(facts.duration)},
                     }});
    VideoDetailsSection dates{L10n::Common::dates(), {}};
    if (facts.created)
        dates.rows.append({L10n::Common::created(), formattedVideoDetailsDate(*facts.created, locale)});
    if (facts.modified)
        dates.rows.append({L10n::Common::modified(), formattedVideoDetailsDate(*facts.modified, locale)});
    sections.append(dates);
    if (facts.zoomSegmentCount > 0)
        sections.append({L10n::VideoEditor::zoomEffects(),
                         {
                             {L10n::VideoEditor::segments(), videoDetailsCount(facts.zoomSegmentCount, locale)},
                             {L10n::Common::enabled(), videoDetailsCount(facts.enabledZoomSegmentCount, locale)},
                         }});
    if (facts.hasMouseTrackingData)
        sections.append({L10n::VideoEditor::smartCamera(),
                         {
                             {L10n::VideoEditor::mouseSamples(), videoDetailsCount(facts.mouseSampleCount, locale)},
                             {L10n::VideoEditor::sampleRate(), videoDetailsCount(facts.samplesPerSecond, locale) + u" Hz"_s},
                             {L10n::VideoEditor::coordSpace(),
                              facts.coordinateSpace ? toRaw(*facts.coordinateSpace).toString() : u"—"_s},
                             {L10n::VideoEditor::autoSegments(), videoDetailsCount(facts.autoZoomSegmentCount, locale)},
                             {L10n::Common::status(),
                              facts.isAutoZoomActiveAtCurrentTime ? L10n::Common::active() : L10n::Common::ready()},
                         }});
    return sections;
}

QString formattedVideoDetailsDate(const QDateTime& date, const QLocale& locale)
{
    // The long form less its weekday ("dddd, MMMM d, yyyy" gives "MMMM d, yyyy"), months shortened.
    QString format = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(u"^[^dMy]*d{4}[^dMy]*|[^dMy]*d{4}[^dMy]*$|d{4}"_s);
    format.remove(weekday);
    format.replace(u"MMMM"_s, u"MMM"_s);
    format = format.trimmed();
    return locale.toString(date.date(), format) + u", "_s + locale.toString(date.time(), QLocale::ShortFormat);
}
