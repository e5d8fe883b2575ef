#include "Services/Recording/RecordingMetadata.h"

#include <QCborValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

QString RecordingMetadataCodingError::description() const
{
    return u"The recording metadata could not be read or written: %1"_s.arg(detail);
}

RecordingMetadata RecordingMetadata::canonicalizedForCurrentVersion() const
{
    RecordingMetadata result = *this;
    if (coordinateSpace == RecordingCoordinateSpace::bottomLeftNormalized) {
        for (RecordedMouseSample& sample : result.mouseSamples)
            sample.normalizedY = std::clamp(1.0 - sample.normalizedY, 0.0, 1.0);
    }
    result.version = currentVersion;
    result.coordinateSpace = RecordingCoordinateSpace::topLeftNormalized;
    return result;
}

namespace {

using Coding = std::expected<void, RecordingMetadataCodingError>;

RecordingMetadataCodingError failure(const QString& detail)
{
    return RecordingMetadataCodingError{detail};
}

bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

// A JSON integer, or a number with an integral value, that fits an int.
std::expected<int, RecordingMetadataCodingError> intValue(const QJsonValue& value, const QString& key)
{
    if (!value.isDouble())
        return std::unexpected(failure(u"\"%1\" is not a number"_s.arg(key)));
    const QCborValue cbor = QCborValue::fromJsonValue(value);
    if (cbor.isInteger()) {
        const qint64 whole = cbor.toInteger();
        if (whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())
            return int(whole);
    } else {
        const double number = value.toDouble();
        if (std::isfinite(number) && std::trunc(number) == number && number >= std::numeric_limits<int>::min()
            && number <= std::numeric_limits<int>::max())
            return int(number);
    }
    return std::unexpected(failure(u"\"%1\" is not a whole number of the allowed range"_s.arg(key)));
}

std::expected<double, RecordingMetadataCodingError> doubleValue(const QJsonValue& value, const QString& key)
{
    if (!value.isDouble())
        return std::unexpected(failure(u"\"%1\" is not a number"_s.arg(key)));
    return value.toDouble();
}

std::expected<RecordedMouseSample, RecordingMetadataCodingError> sampleFromJson(const QJsonValue& value, qsizetype index)
{
    const QString at = u"mouseSamples[%1]"_s.arg(index);
    if (!value.isObject())
        return std::unexpected(failure(u"\"%1\" is not an object"_s.arg(at)));
    const QJsonObject object = value.toObject();
    RecordedMouseSample sample;
    const struct {
        const char16_t* key;
        double* target;
    } numbers[] = {{u"time", &sample.time}, {u"normalizedX", &sample.normalizedX}, {u"normalizedY", &sample.normalizedY}};
    for (const auto& number : numbers) {
        const QString key = QString::fromUtf16(number.key);
        const auto read = doubleValue(object.value(key), at + u'.' + key);
        if (!read)
            return std::unexpected(read.error());
        *number.target = *read;
    }
    const QJsonValue inside = object.value(u"isInsideCapture"_s);
    if (!inside.isBool())
        return std::unexpected(failure(u"\"%1.isInsideCapture\" is not true or false"_s.arg(at)));
    sample.isInsideCapture = inside.toBool();
    return sample;
}

std::expected<RecordingAudioSourceTrackRole, RecordingMetadataCodingError> roleFromJson(const QJsonValue& value,
                                                                                      const QString& key)
{
    if (!value.isString())
        return std::unexpected(failure(u"\"%1\" is not a text"_s.arg(key)));
    const auto role = recordingAudioSourceTrackRoleFromRaw(value.toString());
    if (!role)
        return std::unexpected(failure(u"\"%1\" is not a known audio track role"_s.arg(key)));
    return *role;
}

// A file URL ("file:///…") or an absolute path; the path it names.
std::expected<QString, RecordingMetadataCodingError> audioSourcePath(const QJsonValue& value)
{
    if (!value.isString())
        return std::unexpected(failure(u"\"audioSourceURL\" is not a text"_s));
    const QString text = value.toString();
    const QUrl url(text, QUrl::StrictMode);
    if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty())
        return url.toLocalFile();
    if (url.isValid() && url.scheme().isEmpty() && text.startsWith(u'/'))
        return text;
    return std::unexpected(failure(u"\"audioSourceURL\" is not a file URL"_s));
}

bool isFinite(double value)
{
    return std::isfinite(value);
}

void appendEscaped(QByteArray& out, const QString& text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '/': out += "\\/"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

Coding appendValue(QByteArray& out, const QJsonValue& value, int depth)
{
    const QByteArray indent(2 * (depth + 1), ' ');
    const QByteArray closing(2 * depth, ' ');
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: out += "null"; return {};
    case QJsonValue::Bool: out += value.toBool() ? "true" : "false"; return {};
    case QJsonValue::String: appendEscaped(out, value.toString()); return {};
    case QJsonValue::Double: {
        const QCborValue cbor = QCborValue::fromJsonValue(value);
        if (cbor.isInteger()) {
            out += QByteArray::number(cbor.toInteger());
            return {};
        }
        const double number = value.toDouble();
        if (!isFinite(number))
            return std::unexpected(failure(u"a number is not finite"_s));
        out += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
        return {};
    }
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out += "[]";
            return {};
        }
        out += "[\n";
        for (qsizetype i = 0; i < array.size(); ++i) {
            out += indent;
            if (auto written = appendValue(out, array.at(i), depth + 1); !written)
                return written;
            out += i + 1 < array.size() ? ",\n" : "\n";
        }
        out += closing + "]";
        return {};
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QStringList keys = object.keys();
        std::ranges::sort(keys, [](const QString& a, const QString& b) { return QStringView(a).compare(b) < 0; });
        if (keys.isEmpty()) {
            out += "{}";
            return {};
        }
        out += "{\n";
        for (qsizetype i = 0; i < keys.size(); ++i) {
            out += indent;
            appendEscaped(out, keys.at(i));
            out += " : ";
            if (auto written = appendValue(out, object.value(keys.at(i)), depth + 1); !written)
                return written;
            out += i + 1 < keys.size() ? ",\n" : "\n";
        }
        out += closing + "}";
        return {};
    }
    }
    return {};
}

}  // namespace

std::expected<QByteArray, RecordingMetadataCodingError> recordingMetadataJsonText(const QJsonValue& value)
{
    QByteArray out;
    if (auto written = appendValue(out, value, 0); !written)
        return std::unexpected(written.error());
    return out;
}

std::expected<RecordingMetadata, RecordingMetadataCodingError> RecordingMetadata::fromJsonObject(const QJsonObject& object)
{
    RecordingMetadata metadata;

    const QJsonValue version = object.value(u"version"_s);
    metadata.version = 1;
    if (!isAbsent(version)) {
        const auto read = intValue(version, u"version"_s);
        if (!read)
            return std::unexpected(read.error());
        metadata.version = *read;
    }

    const QJsonValue space = object.value(u"coordinateSpace"_s);
    if (isAbsent(space)) {
        metadata.coordinateSpace = metadata.version >= 2 ? RecordingCoordinateSpace::topLeftNormalized
                                                         : RecordingCoordinateSpace::bottomLeftNormalized;
    } else {
        if (!space.isString())
            return std::unexpected(failure(u"\"coordinateSpace\" is not a text"_s));
        const auto read = recordingCoordinateSpaceFromRaw(space.toString());
        if (!read)
            return std::unexpected(failure(u"\"coordinateSpace\" is not a known coordinate space"_s));
        metadata.coordinateSpace = *read;
    }

    const QJsonValue size = object.value(u"captureSize"_s);
    if (!size.isArray())
        return std::unexpected(failure(u"\"captureSize\" is missing or not an array"_s));
    const QJsonArray sizeArray = size.toArray();
    if (sizeArray.size() < 2 || !sizeArray.at(0).isDouble() || !sizeArray.at(1).isDouble())
        return std::unexpected(failure(u"\"captureSize\" does not begin with two numbers"_s));
    metadata.captureSize = QSizeF(sizeArray.at(0).toDouble(), sizeArray.at(1).toDouble());

    const auto rate = intValue(object.value(u"samplesPerSecond"_s), u"samplesPerSecond"_s);
    if (!rate)
        return std::unexpected(rate.error());
    metadata.samplesPerSecond = *rate;

    const QJsonValue samples = object.value(u"mouseSamples"_s);
    if (!samples.isArray())
        return std::unexpected(failure(u"\"mouseSamples\" is missing or not an array"_s));
    const QJsonArray sampleArray = samples.toArray();
    metadata.mouseSamples.reserve(size_t(sampleArray.size()));
    for (qsizetype i = 0; i < sampleArray.size(); ++i) {
        auto sample = sampleFromJson(sampleArray.at(i), i);
        if (!sample)
            return std::unexpected(sample.error());
        metadata.mouseSamples.push_back(*sample);
    }

    const QJsonValue source = object.value(u"audioSourceURL"_s);
    if (!isAbsent(source)) {
        auto path = audioSourcePath(source);
        if (!path)
            return std::unexpected(path.error());
        metadata.audioSourceURL = *path;
    }

    const QJsonValue roles = object.value(u"audioSourceTrackRoles"_s);
    if (!isAbsent(roles)) {
        if (!roles.isArray())
            return std::unexpected(failure(u"\"audioSourceTrackRoles\" is not an array"_s));
        const QJsonArray array = roles.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const auto role = roleFromJson(array.at(i), u"audioSourceTrackRoles[%1]"_s.arg(i));
            if (!role)
                return std::unexpected(role.error());
            metadata.audioSourceTrackRoles.push_back(*role);
        }
    }

    const QJsonValue tracks = object.value(u"audioSourceTracks"_s);
    if (!isAbsent(tracks)) {
        if (!tracks.isArray())
            return std::unexpected(failure(u"\"audioSourceTracks\" is not an array"_s));
        const QJsonArray array = tracks.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            const QString at = u"audioSourceTracks[%1]"_s.arg(i);
            if (!array.at(i).isObject())
                return std::unexpected(failure(u"\"%1\" is not an object"_s.arg(at)));
            const QJsonObject track = array.at(i).toObject();
            const auto id = intValue(track.value(u"trackID"_s), at + u".trackID"_s);
            if (!id)
                return std::unexpected(id.error());
            const auto role = roleFromJson(track.value(u"role"_s), at + u".role"_s);
            if (!role)
                return std::unexpected(role.error());
            metadata.audioSourceTracks.push_back({*id, *role});
        }
    }
    return metadata;
}

std::expected<RecordingMetadata, RecordingMetadataCodingError> RecordingMetadata::fromJson(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        return std::unexpected(failure(u"not valid JSON (%1 at offset %2)"_s.arg(error.errorString()).arg(error.offset)));
    if (!document.isObject())
        return std::unexpected(failure(u"not a JSON object"_s));
    return fromJsonObject(document.object());
}

std::expected<QJsonObject, RecordingMetadataCodingError> RecordingMetadata::toJsonObject() const
{
    if (!isFinite(captureSize.width()) || !isFinite(captureSize.height()))
        return std::unexpected(failure(u"\"captureSize\" is not finite"_s));
    QJsonArray samples;
    for (size_t i = 0; i < mouseSamples.size(); ++i) {
        const RecordedMouseSample& sample = mouseSamples[i];
        if (!isFinite(sample.time) || !isFinite(sample.normalizedX) || !isFinite(sample.normalizedY))
            return std::unexpected(failure(u"\"mouseSamples[%1]\" holds a number that is not finite"_s.arg(i)));
        samples.append(QJsonObject{
            {u"time"_s, sample.time},
            {u"normalizedX"_s, sample.normalizedX},
            {u"normalizedY"_s, sample.normalizedY},
            {u"isInsideCapture"_s, sample.isInsideCapture},
        });
    }
    QJsonObject object{
        {u"version"_s, qint64(version)},
        {u"coordinateSpace"_s, toRaw(coordinateSpace).toString()},
        {u"captureSize"_s, QJsonArray{captureSize.width(), captureSize.height()}},
        {u"samplesPerSecond"_s, qint64(samplesPerSecond)},
        {u"mouseSamples"_s, samples},
    };
    if (audioSourceURL)
        object.insert(u"audioSourceURL"_s, QUrl::fromLocalFile(*audioSourceURL).toString(QUrl::FullyEncoded));
    if (!audioSourceTrackRoles.empty()) {
        QJsonArray roles;
        for (const RecordingAudioSourceTrackRole role : audioSourceTrackRoles)
            roles.append(toRaw(role).toString());
        object.insert(u"audioSourceTrackRoles"_s, roles);
    }
    if (!audioSourceTracks.empty()) {
        QJsonArray tracks;
        for (const RecordingAudioSourceTrack& track : audioSourceTracks)
            tracks.append(QJsonObject{{u"trackID"_s, qint64(track.trackID)}, {u"role"_s, toRaw(track.role).toString()}});
        object.insert(u"audioSourceTracks"_s, tracks);
    }
    return object;
}

std::expected<QByteArray, RecordingMetadataCodingError> RecordingMetadata::toJson() const
{
    const auto object = toJsonObject();
    if (!object)
        return std::unexpected(object.error());
    return recordingMetadataJsonText(*object);
}
