#include "Services/TextRecognition/CustomOCRModelStore.h"

#include "Platform/Desktop/Keychain.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QPointer>

using namespace Qt::StringLiterals;

CustomOCRModelStore::CustomOCRModelStore(UserDefaults& defaults, OCRKeychainStoring& keychain, DiagnosticLogger& logger,
                                         QObject* parent)
    : QObject(parent), m_defaults(defaults), m_keychain(keychain), m_logger(logger), m_models(loadModels())
{
}

CustomOCRModelStore& CustomOCRModelStore::shared()
{
    return ProcessWiring<&CustomOCRModelStore::shared>::make();
}

OCRKeychainStoring& CustomOCRModelStore::sharedKeychainStore()
{
    static OCRKeychainStore keychain(Keychain::shared(), DiagnosticLogger::shared());
    return keychain;
}

QList<CustomOCRModel> CustomOCRModelStore::storedModels(const UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.data(CaptureSettingKeys::ocrCustomModels.name());
    if (!data)
        return {};
    return CustomOCRModel::decodeList(*data, QDateTime::currentDateTimeUtc()).value_or(QList<CustomOCRModel>());
}

QList<CustomOCRModel> CustomOCRModelStore::loadModels()
{
    const std::optional<QByteArray> data = m_defaults.data(CaptureSettingKeys::ocrCustomModels.name());
    if (!data)
        return {};
    if (std::optional<QList<CustomOCRModel>> models = CustomOCRModel::decodeList(*data, QDateTime::currentDateTimeUtc()))
        return *std::move(models);
    // The models and their keychain items stay recoverable: the bytes are kept aside.
    m_defaults.set(CaptureSettingKeys::ocrUnreadableCustomModels.name(), *data);
    m_defaults.set(CaptureSettingKeys::ocrCustomModels.name(), QVariant());
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::ocr,
                 u"Stored custom OCR models are unreadable; kept aside and starting empty"_s,
                 {{u"bytes"_s, QString::number(data->size())}, {u"keptUnder"_s, CaptureSettingKeys::ocrUnreadableCustomModels.name()}});
    return {};
}

void CustomOCRModelStore::persist()
{
    m_defaults.set(CaptureSettingKeys::ocrCustomModels.name(), CustomOCRModel::encodeList(m_models));
}

std::optional<CustomOCRModel> CustomOCRModelStore::model(const QUuid& id) const
{
    for (const CustomOCRModel& model : m_models)
        if (model.id == id)
            return model;
    return std::nullopt;
}

void CustomOCRModelStore::reloadFromDefaults()
{
    m_models = loadModels();
    emit modelsChanged();
}

void CustomOCRModelStore::add(const CustomOCRModel& model)
{
    m_models.append(model);
    persist();
    emit modelsChanged();
}

void CustomOCRModelStore::update(CustomOCRModel model)
{
    const auto found = std::find_if(m_models.begin(), m_models.end(), [&](const CustomOCRModel& m) { return m.id == model.id; });
    if (found == m_models.end())
        return;
    model.updatedAt = QDateTime::currentDateTimeUtc();
    *found = std::move(model);
    persist();
    emit modelsChanged();
}

void CustomOCRModelStore::remove(const QUuid& id)
{
    if (!model(id))
        return;
    m_keychain.deleteKey(id);
    m_models.removeIf([&](const CustomOCRModel& m) { return m.id == id; });
    persist();
    const QString removedSelection = OCRModelSelection::custom(id).persistedValue();
    if (m_defaults.string(CaptureSettingKeys::ocrSelectedModel.name()) == removedSelection) {
        m_defaults.set(CaptureSettingKeys::ocrSelectedModel.name(), OCRModelSelection::builtIn().persistedValue());
        m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::ocr,
                     u"Active custom OCR model removed; selection reset to built-in"_s,
                     {{u"removedModelID"_s, id.toString(QUuid::WithoutBraces).toUpper()}});
    }
    emit modelsChanged();
}

void CustomOCRModelStore::setAPIKey(const std::optional<QString>& key, const QUuid& id,
                                    std::function<void(std::expected<void, OCRKeychainError>)> done)
{
    const auto answer = [done = std::move(done)](std::expected<void, OCRKeychainError> result) {
        if (done)
            done(std::move(result));
    };
    if (!model(id))
        return answer({});
    // The keychain answers later; the store may be gone by then.
    const auto apply = [self = QPointer(this), id](bool hasKey) {
        if (!self)
            return;
        if (std::optional<CustomOCRModel> changed = self->model(id)) {
            changed->hasAPIKey = hasKey;
            self->update(*std::move(changed));
        }
    };
    if (key && !key->isEmpty()) {
        m_keychain.saveKey(*key, id, [apply, answer](OCRKeychainStoring::SaveResult saved) {
            if (saved)
                apply(true);
            answer(std::move(saved));
        });
        return;
    }
    m_keychain.deleteKey(id, [apply, answer] {
        apply(false);
        answer({});
    });
}
