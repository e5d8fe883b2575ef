#pragma once

#include "Services/TextRecognition/CustomOCRModel.h"

#include <QLatin1StringView>
#include <QObject>

class OCRKeychainStoring;
class UserDefaults;

// The user's custom recognition models, kept as JSON under "ocr.customModels" in its settings
// store; their API keys live in the keychain store. GUI thread.
class CustomOCRModelStore : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView modelsKey{"ocr.customModels"};
    static constexpr QLatin1StringView selectedModelKey{"ocr.selectedModel"};

    // Reads the stored list.
    CustomOCRModelStore(UserDefaults& defaults, OCRKeychainStoring& keychain, QObject* parent = nullptr);

    // Over the program's settings and its recognition keychain.
    static CustomOCRModelStore& shared();

    const QList<CustomOCRModel>& models() const { return m_models; }
    std::optional<CustomOCRModel> model(const QUuid& id) const;

    // Reads the list again (absent or unreadable: empty) and announces it.
    void reloadFromDefaults();
    // Deletes the model's API key, drops it, saves the list and, when it was selected, selects
    // the built-in engine. Nothing for an unknown id.
    void remove(const QUuid& id);

    // The list stored in `defaults`; absent or unreadable gives an empty list.
    static QList<CustomOCRModel> storedModels(const UserDefaults& defaults);

signals:
    void modelsChanged();

private:
    UserDefaults& m_defaults;
    OCRKeychainStoring& m_keychain;
    QList<CustomOCRModel> m_models;
};
