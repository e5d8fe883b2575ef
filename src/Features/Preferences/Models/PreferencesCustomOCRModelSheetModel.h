#pragma once

#include "Services/TextRecognition/CustomOCRModel.h"

#include <QObject>
#include <QString>

#include <optional>

class CustomOCRModelStore;
class OCRKeychainStoring;
class URLSessionProtocol;

// The state of the sheet that adds or edits a custom recognition model: the typed fields, the
// connection test of the values as typed, and the save. A test writes nothing; Save goes through a
// CustomOCRModelSaveFlow, which finishes even when the sheet is gone.
//
// An API key goes only over https or to this computer: while a key is typed, or a stored one would
// be kept, for plain http elsewhere, Save and Test refuse with the provider's line. After the base
// URL's origin changes the stored key is neither tested nor kept. GUI thread.
class PreferencesCustomOCRModelSheetModel : public QObject {
    Q_OBJECT
public:
    static constexpr double testTimeout = 60.0;

    PreferencesCustomOCRModelSheetModel(CustomOCRModelStore& store, OCRKeychainStoring& keychain, URLSessionProtocol& session,
                                        std::optional<CustomOCRModel> editing, QObject* parent = nullptr);

    // Over the program's custom model store, its keychain store and its network session.
    static PreferencesCustomOCRModelSheetModel* overProgramServices(std::optional<CustomOCRModel> editing);

    static bool isValidBaseURL(const QString& text);

    const std::optional<CustomOCRModel>& editing() const { return m_editing; }
    const QString& name() const { return m_name; }
    const QString& baseURL() const { return m_baseURL; }
    const QString& modelIdentifier() const { return m_modelIdentifier; }
    const QString& apiKey() const { return m_apiKey; }
    const QString& prompt() const { return m_prompt; }
    void setName(const QString& text);
    void setBaseURL(const QString& text);
    void setModelIdentifier(const QString& text);
    void setAPIKey(const QString& text);
    void setPrompt(const QString& text);

    bool isTesting() const { return m_isTesting; }
    std::optional<bool> testSucceeded() const { return m_testSucceeded; }
    const std::optional<QString>& testMessage() const { return m_testMessage; }
    const std::optional<QString>& saveError() const { return m_saveError; }
    bool isSaving() const { return m_isSaving; }

    // Name and model identifier not blank, and a valid base URL.
    bool isInputValid() const;
    bool canTest() const { return isInputValid() && !m_isTesting; }
    bool canSave() const { return isInputValid() && !m_isSaving; }
    // "Leave blank to keep the existing key." applies: the edited model has a key that would stay.
    bool showsKeepHint() const;
    // The model the fields describe (id and creation date of the edited model, else new ones).
    CustomOCRModel draftModel() const;

    void save();
    void testConnection();

signals:
    void changed();
    // Saved, or nothing was left to save: the presenter closes the sheet.
    void dismissRequested();

private:
    bool originChanged() const;
    // The refusal line when a key would go over plain http to another computer.
    std::optional<QString> keyRefusal() const;
    void finishTest(bool succeeded, QString message);

    CustomOCRModelStore& m_store;
    OCRKeychainStoring& m_keychain;
    URLSessionProtocol& m_session;
    std::optional<CustomOCRModel> m_editing;
    QUuid m_newID = QUuid::createUuid();
    QString m_name;
    QString m_baseURL;
    QString m_modelIdentifier;
    QString m_apiKey;
    QString m_prompt;
    bool m_isTesting = false;
    std::optional<bool> m_testSucceeded;
    std::optional<QString> m_testMessage;
    std::optional<QString> m_saveError;
    bool m_isSaving = false;
};
