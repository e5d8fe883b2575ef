#include "Services/TextRecognition/CustomOCRModelStore.h"

#include "Platform/Keychain.h"
#include "Platform/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

CustomOCRModelStore::CustomOCRModelStore(UserDefaults& defaults, OCRKeychainStoring& keychain, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_keychain(keychain), m_models(storedModels(defaults))
{
}

CustomOCRModelStore& CustomOCRModelStore::shared()
{
    static OCRKeychainStore keychain(Keychain::shared(), DiagnosticLogger::shared());
    static auto* instance = new CustomOCRModelStore(UserDefaults::shared(), keychain);
    return *instance;
}

QList<CustomOCRModel> CustomOCRModelStore::storedModels(const UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.data(modelsKey);
    if (!data)
        return {};
    return CustomOCRModel::decodeList(*data, QDateTime::currentDateTimeUtc()).value_or(QList<CustomOCRModel>());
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
    m_models = storedModels(m_defaults);
    emit modelsChanged();
}

void CustomOCRModelStore::remove(const QUuid& id)
{
    const auto found = std::find_if(m_models.begin(), m_models.end(), [&](const CustomOCRModel& m) { return m.id == id; });
    if (found == m_models.end())
        return;
    m_keychain.deleteKey(id);
    m_models.erase(found);
    m_defaults.set(modelsKey, CustomOCRModel::encodeList(m_models));
    if (OCRModelSelection::fromPersistedValue(m_defaults.string(selectedModelKey).value_or(QString())) == OCRModelSelection::custom(id))
        m_defaults.set(selectedModelKey, OCRModelSelection::builtIn().persistedValue());
    emit modelsChanged();
}
