#include "Features/VideoEditor/Managers/VideoEditorSaveValues.h"

#include "Features/VideoEditor/Services/VideoEditorExporter.h"
#include "Platform/Core/FileNameLimit.h"
#include "Shared/Extensions/PermissionError.h"

#include <QFileInfo>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// The name of `path` split before its last extension; a leading dot starts no extension.
struct SaveValuesNameParts {
    QString base;
    QString extension;  // without the dot; empty when there is none
};

SaveValuesNameParts saveValuesSplitName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot <= 0)
        return {name, {}};
    return {name.left(dot), name.mid(dot + 1)};
}

// An errno an output file could not be created with, as FFmpeg passes it on (negated).
bool saveValuesIsDeniedAVError(int code)
{
    return code == -EACCES || code == -EPERM || code == -EROFS;
}

} // namespace

QString videoEditorTrimmedCopyName(const QString& path)
{
    const SaveValuesNameParts parts = saveValuesSplitName(path);
    const QString tail = parts.extension.isEmpty() ? u"_trimmed"_s : u"_trimmed."_s + parts.extension;
    return FileNameLimit::fitted({}, parts.base, tail, FileNameLimit::bytesIn(QFileInfo(path).absolutePath()));
}

QString videoEditorGIFCopyName(const QString& path, QStringView tag)
{
    return FileNameLimit::fitted({}, saveValuesSplitName(path).base, tag.toString() + u".gif"_s,
                                 FileNameLimit::bytesIn(QFileInfo(path).absolutePath()));
}

QStringList videoEditorVideoSaveExtensions(QStringView sourceExtension)
{
    QStringList extensions {u"mov"_s, u"mp4"_s, u"m4v"_s};
    const qsizetype own = extensions.indexOf(sourceExtension.toString().toLower());
    if (own > 0)
        extensions.move(own, 0);
    return extensions;
}

VideoEditorGIFResize videoEditorGIFResize(QSizeF naturalSize, const ExportSettings& settings)
{
    VideoEditorGIFResize resize;
    resize.target = settings.exportSize(naturalSize);
    resize.shownSource = QSize(int(naturalSize.width()), int(naturalSize.height()));
    resize.shownTarget = QSize(int(resize.target.width()), int(resize.target.height()));
    return resize;
}

bool isPermissionDenied(const VideoEditorExportFailure& failure)
{
    if (const auto* replacement = failure.as<OriginalReplacementError>())
        return replacement->isPermissionDenied();
    if (const auto* error = failure.as<std::error_code>())
        return isPermissionDenied(*error);
    if (const auto* transcode = failure.as<TranscodeError>())
        return transcode->kind == TranscodeError::Kind::writeFailed && saveValuesIsDeniedAVError(transcode->code);
    if (const auto* mixDown = failure.as<RecordingAudioCompatibilityExporter::Failure>()) {
        const RecordingSystemError* system = mixDown->systemError();
        if (!system)
            return false;
        if (system->domainKind() == RecordingSystemError::Domain::posix)
            return isPermissionDenied(std::error_code(system->code(), std::generic_category()));
        if (system->domainKind() == RecordingSystemError::Domain::ffmpeg)
            return saveValuesIsDeniedAVError(system->code());
    }
    return false;
}
