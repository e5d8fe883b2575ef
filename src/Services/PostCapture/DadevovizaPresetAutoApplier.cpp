#include "Services/PostCapture/DadevovizaPresetAutoApplier.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"

#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/FeatureAvailability.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kTolerance = 0.0001;

struct FileReadError {
    QString text;
    QString description() const { return text; }
};

bool near(const QJsonValue& value, double expected)
{
    return value.isDouble() && std::abs(value.toDouble() - expected) <= kTolerance;
}

// The stored background "none": the plain case name, or an enumeration case without payload.
bool isNoBackground(const QJsonValue& value)
{
    if (value.isString())
        return value.toString() == u"none"_s;
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return object.size() == 1 && object.contains(u"none"_s);
    }
    return false;
}

} // namespace

DadevovizaPresetAutoApplier::DadevovizaPresetAutoApplier(UserDefaults& defaults, SandboxFileAccessing& fileAccess,
                                                         const FeatureAvailability& availability,
                                                         DiagnosticLogger& logger)
    : m_defaults(defaults), m_fileAccess(fileAccess), m_availability(availability), m_logger(logger)
{
}

DadevovizaPresetAutoApplier& DadevovizaPresetAutoApplier::shared()
{
    static DadevovizaPresetAutoApplier instance(UserDefaults::shared(), SandboxFileAccessManager::shared(),
                                                FeatureAvailability::shared(), DiagnosticLogger::shared());
    return instance;
}

QList<DadevovizaPresetAutoApplier::Preset> DadevovizaPresetAutoApplier::loadPresets() const
{
    QJsonArray list;
    if (const auto data = m_defaults.data(u"annotate.canvasPresets.v1"_s)) {
        list = QJsonDocument::fromJson(*data).array();
    } else if (const auto array = m_defaults.array(u"annotate.canvasPresets.v1"_s)) {
        list = QJsonArray::fromVariantList(*array);
    }
    QList<Preset> presets;
    for (const QJsonValue& value : list) {
        const QJsonObject object = value.toObject();
        const QUuid id(object.value(u"id"_s).toString());
        if (id.isNull())
            return {};
        presets.append({id, object.value(u"name"_s).toString(), object.value(u"payload"_s).toObject()});
    }
    return presets;
}

std::optional<QUuid> DadevovizaPresetAutoApplier::loadDefaultPresetId(const QList<Preset>& presets) const
{
    const QUuid id(m_defaults.string(u"annotate.defaultCanvasPresetId.v1"_s).value_or(QString()));
    if (id.isNull())
        return std::nullopt;
    for (const Preset& preset : presets)
        if (preset.id == id)
            return id;
    return std::nullopt;
}

bool DadevovizaPresetAutoApplier::defaultPresetChangesCanvas(const QJsonObject& p)
{
    const bool empty = isNoBackground(p.value(u"backgroundStyle"_s))
                       && p.value(u"isBlurredBackgroundEnabled"_s) == QJsonValue(false) && near(p.value(u"padding"_s), 0)
                       && near(p.value(u"shadowIntensity"_s), 0.3) && near(p.value(u"cornerRadius"_s), 0)
                       && p.value(u"aspectRatio"_s) == QJsonValue(u"auto"_s)
                       && p.value(u"aspectRatioOrientation"_s) == QJsonValue(u"horizontal"_s);
    return !empty;
}

std::shared_ptr<const AnnotationSessionData> DadevovizaPresetAutoApplier::applyDefaultPresetIfNeeded(const QUrl& url)
{
    const QList<Preset> presets = loadPresets();
    const auto defaultId = loadDefaultPresetId(presets);
    if (!defaultId)
        return nullptr;
    const auto preset = std::find_if(presets.begin(), presets.end(), [&](const Preset& p) { return p.id == *defaultId; });
    if (preset == presets.end())
        return nullptr;

    DiagnosticLogger& logger = m_logger;
    const QString path = url.toLocalFile();
    const QString fileName = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path)) {
        logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate,
                   u"Dezavovuru preset auto-apply skipped; file missing"_s, {{u"fileName"_s, fileName}});
        return nullptr;
    }
    const QString readError = [&] {
        ScopedAccess access = m_fileAccess.beginAccessingURL(path);
        QFile file(path);
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            error = file.errorString();
        access.stop();
        return error;
    }();
    if (!readError.isEmpty()) {
        logger.logError(DiagnosticLogCategory::annotate, FileReadError{readError},
                        u"Dezavovuru preset auto-apply skipped; original read failed"_s, {{u"fileName"_s, fileName}});
        return nullptr;
    }
    QImageReader reader(path);
    if (!reader.canRead()) {
        logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate,
                   u"Dezavovuru preset auto-apply skipped; image load failed"_s, {{u"fileName"_s, fileName}});
        return nullptr;
    }
    if (!defaultPresetChangesCanvas(preset->payload)) {
        logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate,
                   u"Dezavovuru preset auto-apply skipped; preset leaves image unchanged"_s,
                   {{u"fileName"_s, fileName}, {u"preset"_s, preset->name}});
        return nullptr;
    }
    // Composing the canvas needs the annotation renderer; until it exists the capture stays as
    // it was written.
    m_availability.reportUnavailable(u"Default canvas presets"_s, DiagnosticLogCategory::annotate);
    return nullptr;
}
