#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRModelResolver.h"
#include "Services/TextRecognition/OCRService.h"
#include "Services/TextRecognition/RemoteOCRProvider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

QFuture<OCRService::Outcome> OCRService::recognize(const OCRRequest& request)
{
    const OCRModelResolver resolver(m_deps.defaults, m_deps.logger, {
        .onDevice = [this] { return std::make_shared<VisionOCRProvider>(*this); },
        .remote = [this](const CustomOCRModel& model) {
            return std::make_shared<RemoteOCRProvider>(model, m_deps.keychain, m_deps.urlSession, RemoteOCRProvider::defaultTimeout);
        },
    });
    std::shared_ptr<OCRProvider> provider = resolver.resolveStoredSelection().provider;
    // The provider lives until its answer is handed on.
    return provider->recognize(request).then([provider](Outcome outcome) { return outcome; });
}

QFuture<OCRService::TextOutcome> OCRService::recognizeText(const QImage& image,
                                                           const std::optional<QString>& preferredLanguageIdentifier,
                                                           OCRContentType contentType)
{
    if (image.isNull()) {
        m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::ocr, u"NSImage to CGImage conversion failed"_s);
        return QtFuture::makeReadyFuture(TextOutcome(std::unexpected(OCRProviderError{OCRError::imageConversionFailed()})));
    }
    return recognize(OCRRequest{image, preferredLanguageIdentifier, contentType}).then([](Outcome outcome) -> TextOutcome {
        if (!outcome)
            return std::unexpected(outcome.error());
        return outcome->text;
    });
}

QFuture<OCRProvider::Outcome> VisionOCRProvider::recognize(const OCRRequest& request)
{
    return m_service.recognizeWithVision(request);
}

bool UserDefaultsOCRModelAvailability::customModelExists(const QUuid& id) const
{
    const std::optional<QByteArray> data = m_defaults.data(CaptureSettingKeys::ocrCustomModels.name());
    if (!data)
        return false;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return false;
    bool found = false;
    for (const QJsonValue& entry : document.array()) {
        const QJsonValue text = entry.toObject().value(u"id"_s);
        const QUuid entryID = QUuid::fromString(text.toString());
        // Every entry must carry a readable id, as when the whole list is read.
        if (!entry.isObject() || !text.isString() || entryID.isNull())
            return false;
        found = found || entryID == id;
    }
    return found;
}

OCRModelResolver::OCRModelResolver(UserDefaults& defaults, DiagnosticLogger& logger, Providers providers,
                                   const OCRModelAvailabilityChecking* availability)
    : m_defaults(defaults), m_logger(logger), m_providers(std::move(providers)), m_ownAvailability(defaults),
      m_availability(availability ? *availability : m_ownAvailability)
{
}

OCRModelSelection OCRModelResolver::storedSelection() const
{
    const std::optional<QString> stored = m_defaults.string(CaptureSettingKeys::ocrSelectedModel.name());
    if (!stored)
        return OCRModelSelection::builtIn();
    const OCRModelSelection selection = OCRModelSelection::fromPersistedValue(*stored);
    const QString builtIn = OCRModelSelection::builtIn().persistedValue();
    if (!selection.customModel && *stored != builtIn)
        m_defaults.set(CaptureSettingKeys::ocrSelectedModel.name(), builtIn);
    return selection;
}

OCRModelResolution OCRModelResolver::resolve(const OCRModelSelection& selection) const
{
    OCRModelSelection effective = selection;
    if (selection.customModel && !m_availability.customModelExists(*selection.customModel))
        effective = fallBackToBuiltIn(selection, u"custom model missing"_s);
    if (effective.customModel) {
        if (const std::optional<CustomOCRModel> model = loadCustomModel(*effective.customModel))
            return {effective, m_providers.remote(*model)};
    }
    return {effective, m_providers.onDevice()};
}

OCRModelSelection OCRModelResolver::fallBackToBuiltIn(const OCRModelSelection& from, const QString& reason) const
{
    const OCRModelSelection builtIn = OCRModelSelection::builtIn();
    m_defaults.set(CaptureSettingKeys::ocrSelectedModel.name(), builtIn.persistedValue());
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr,
                 u"OCR model selection unavailable; falling back to built-in"_s,
                 {{u"selection"_s, from.persistedValue()}, {u"reason"_s, reason}});
    return builtIn;
}

std::optional<CustomOCRModel> OCRModelResolver::loadCustomModel(const QUuid& id) const
{
    for (const CustomOCRModel& model : CustomOCRModelStore::storedModels(m_defaults))
        if (model.id == id)
            return model;
    return std::nullopt;
}
