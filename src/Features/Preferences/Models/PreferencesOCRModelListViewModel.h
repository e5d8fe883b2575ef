#pragma once

#include "Services/TextRecognition/CustomOCRModel.h"

#include <QObject>
#include <QString>
#include <QUuid>

#include <expected>
#include <functional>
#include <optional>

class CustomOCRModelStore;
class OCRKeychainStoring;
class URLSessionProtocol;
class UserDefaults;

// Tests a custom model's endpoint.
class OCRConnectionTesting {
public:
    // The elapsed seconds, or the failure's user-facing description.
    using Outcome = std::expected<double, QString>;

    virtual ~OCRConnectionTesting() = default;
    // Answers once, on the GUI thread; none when no test could be run (the tester has told the
    // user why).
    virtual void testConnection(const CustomOCRModel& model, std::function<void(std::optional<Outcome>)> done) = 0;
};

// The program's tester: the remote provider's probe, with the key stored for the model.
class RemoteOCRConnectionTester final : public OCRConnectionTesting {
public:
    RemoteOCRConnectionTester(OCRKeychainStoring& keychain, URLSessionProtocol& session)
        : m_keychain(keychain), m_session(session)
    {
    }

    // Over the custom models' keychain store and the program's network session (App's wiring
    // builds it).
    static RemoteOCRConnectionTester& shared();

    // Always answers an outcome: the latency, or the error's description.
    void testConnection(const CustomOCRModel& model, std::function<void(std::optional<Outcome>)> done) override;

private:
    OCRKeychainStoring& m_keychain;
    URLSessionProtocol& m_session;
};

// The state of the preferences list of recognition models: the selection in use (persisted as
// CaptureSettingKeys::ocrSelectedModel), the sheet to show, the model awaiting confirmation of its removal, and the
// last connection test. The list itself belongs to the custom model store; this model forwards its
// changes and keeps the selection consistent with it. GUI thread.
class PreferencesOCRModelListViewModel : public QObject {
    Q_OBJECT
public:
    struct SheetRequest {
        QUuid id;
        std::optional<CustomOCRModel> editing;  // none: the sheet adds a new model
        bool operator==(const SheetRequest&) const = default;
    };
    struct ConnectionTestResult {
        QUuid id;  // new for every result
        QString title;
        QString message;
        bool operator==(const ConnectionTestResult&) const = default;
    };

    PreferencesOCRModelListViewModel(UserDefaults& defaults, CustomOCRModelStore& store, OCRConnectionTesting& tester,
                                     QObject* parent = nullptr);

    // The stored selection; an unreadable stored text is rewritten as "builtin". A custom model is
    // answered whether or not the store still holds it.
    static OCRModelSelection storedSelection(UserDefaults& defaults);

    const OCRModelSelection& selection() const { return m_selection; }
    // Changes only the shown value; select() validates and persists.
    void setSelection(const OCRModelSelection& selection);
    const std::optional<SheetRequest>& sheetRequest() const { return m_sheetRequest; }
    void setSheetRequest(std::optional<SheetRequest> request);
    const std::optional<CustomOCRModel>& removeCustomCandidate() const { return m_removeCustomCandidate; }
    void setRemoveCustomCandidate(std::optional<CustomOCRModel> model);
    const std::optional<ConnectionTestResult>& connectionTestResult() const { return m_connectionTestResult; }
    void setConnectionTestResult(std::optional<ConnectionTestResult> result);
    const std::optional<QUuid>& testingConnectionModelID() const { return m_testingConnectionModelID; }

    // The custom rows, in the store's order.
    const QList<CustomOCRModel>& models() const;
    CustomOCRModelStore& customModelStore() const { return m_store; }
    // A fresh sheet request: to add a model, or to edit `model`.
    void requestAdd();
    void requestEdit(const CustomOCRModel& model);
    // Asks to confirm the removal of `model`.
    void requestRemove(const CustomOCRModel& model);
    // Removes the model awaiting confirmation, if any, and clears the request.
    void confirmRemove();

    void refreshSelection();
    // The built-in engine always; a custom model while the store holds it.
    bool isSelectable(const OCRModelSelection& selection) const;
    bool isSelected(const OCRModelSelection& selection) const { return selection == m_selection; }
    // Shows and stores a selectable choice; nothing otherwise.
    void select(const OCRModelSelection& selection);
    void removeCustom(const CustomOCRModel& model);
    // Starts a test unless one is running (for any model); its outcome becomes the result.
    void testConnection(const CustomOCRModel& model);

signals:
    // The store's list changed.
    void modelsChanged();
    void selectionChanged();
    void sheetRequestChanged();
    void removeCustomCandidateChanged();
    void connectionTestResultChanged();
    void testingConnectionModelIDChanged();

private:
    UserDefaults& m_defaults;
    CustomOCRModelStore& m_store;
    OCRConnectionTesting& m_tester;
    OCRModelSelection m_selection;
    std::optional<SheetRequest> m_sheetRequest;
    std::optional<CustomOCRModel> m_removeCustomCandidate;
    std::optional<ConnectionTestResult> m_connectionTestResult;
    std::optional<QUuid> m_testingConnectionModelID;
};
