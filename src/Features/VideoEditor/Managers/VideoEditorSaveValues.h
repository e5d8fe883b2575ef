#pragma once

#include "Common/VideoEditor/ExportSettings.h"

#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QStringView>

class VideoEditorExportFailure;

// The file name proposed for an edited copy of the video at `path`: its name without the last
// extension, "_trimmed", then the extension exactly as the source has it ("Demo.MP4" gives
// "Demo_trimmed.MP4"; a name without an extension gets none). A name too long for the folder of
// `path` loses the end of its base, never the tag or the extension (so in videoEditorGIFCopyName).
QString videoEditorTrimmedCopyName(const QString& path);
// The name of a GIF copy of the file at `path`: its name without the last extension, `tag`
// ("_copy", "_resized") and ".gif" in lower case.
QString videoEditorGIFCopyName(const QString& path, QStringView tag);
// The extensions a video save panel offers: mov, mp4 and m4v, the source's own (any letter case)
// first when it is one of them.
QStringList videoEditorVideoSaveExtensions(QStringView sourceExtension);

// What resizing a GIF of `naturalSize` with `settings` would do. The resizer gets `target`
// unchanged; the sizes shown and compared are the sides with their fractions dropped.
struct VideoEditorGIFResize {
    QSizeF target;
    QSize shownSource;
    QSize shownTarget;
    bool changesSize() const { return shownSource != shownTarget; }
};
VideoEditorGIFResize videoEditorGIFResize(QSizeF naturalSize, const ExportSettings& settings);

// Whether an export failed because the destination's folder may not be written: a move of the
// replacement, an errno (EACCES, EPERM, EROFS) of a file operation, or the transcode's or the
// sound mix-down's output that could not be created for one of those reasons.
bool isPermissionDenied(const VideoEditorExportFailure& failure);
