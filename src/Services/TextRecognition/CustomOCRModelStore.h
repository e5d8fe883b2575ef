#pragma once

#include "Services/TextRecognition/CustomOCRModel.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <QLatin1StringView>
#include <QObject>

#include <expected>
#include <functional>

class DiagnosticLogger;
class UserDefaults;

// The user's custom recognition models, kept as JSON under CaptureSettingKeys::ocrCustomModels in its settings
// store; their API keys live in the keychain store. GUI thread.
class CustomOCRModelStore : public QObject {
    Q_OBJECT
public:
    // Reads the stored list (see loadModels()).
    CustomOCRModelStore(UserDefaults& defaults, OCRKeychainStoring& keychain, DiagnosticLogger& logger,
                        QObject* parent = nullptr);

    // Over the program's settings and its recognition keychain (App's wiring builds it).
    static CustomOCRModelStore& shared();
    // The keychain store of the custom models' API keys, shared by everything that reads them.
    static OCRKeychainStoring& sharedKeychainStore();

    const QList<CustomOCRModel>& models() const { return m_models; }
    std::optional<CustomOCRModel> model(const QUuid& id) const;

    // Reads the list again (see loadModels()) and announces it.
    void reloadFromDefaults();
    // Appends the model as it is (no check of its id, its dates unchanged) and saves the list.
    void add(const CustomOCRModel& model);
    // Replaces the stored model of the same id, with `updatedAt` now, and saves the list. Nothing
    // for an unknown id.
    void update(CustomOCRModel model);
    // Deletes the model's API key, drops every model of that id, saves the list and, when the
    // stored selection is exactly "custom:" and the id in upper case, selects the built-in engine.
    // Nothing for an unknown id.
    void remove(const QUuid& id);
    // A key that is not empty is saved to the keychain (a failure is answered and changes nothing);
    // an absent or empty one is deleted. Then `hasAPIKey` follows and the model is updated. Answers
    // once, also for an unknown id (which changes nothing).
    void setAPIKey(const std::optional<QString>& key, const QUuid& id,
                   std::function<void(std::expected<void, OCRKeychainError>)> done = {});

    // The list stored in `defaults`; absent or unreadable gives an empty list.
    static QList<CustomOCRModel> storedModels(const UserDefaults& defaults);

signals:
    void modelsChanged();

private:
    // The stored list. An unreadable one is moved to CaptureSettingKeys::ocrUnreadableCustomModels, so that its models can still be recovered by hand, (logged) and the list
    // starts empty.
    QList<CustomOCRModel> loadModels();
    void persist();

    UserDefaults& m_defaults;
    OCRKeychainStoring& m_keychain;
    DiagnosticLogger& m_logger;
    QList<CustomOCRModel> m_models;
};
