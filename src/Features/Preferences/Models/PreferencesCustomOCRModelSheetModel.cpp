#include "Features/Preferences/Models/PreferencesCustomOCRModelSheetModel.h"

#include "Services/Network/NetworkURLSession.h"
#include "Services/TextRecognition/CustomOCRModelSaveFlow.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Services/TextRecognition/RemoteOCRProvider.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"

#include <QPointer>

#include <cmath>

namespace {

// Answers the key the sheet chose for every model; stores nothing.
class EphemeralOCRKeychainStore final : public OCRKeychainStoring {
public:
    explicit EphemeralOCRKeychainStore(std::optional<QString> key) : m_key(std::move(key)) {}
    void readKey(const QUuid&, std::function<void(std::optional<QString>)> done) override { done(m_key); }
    void saveKey(const QString&, const QUuid&, std::function<void(SaveResult)> done) override { done({}); }
    void deleteKey(const QUuid&, std::function<void()> done) override
    {
        if (done)
            done();
    }

private:
    std::optional<QString> m_key;
};

} // namespace

PreferencesCustomOCRModelSheetModel::PreferencesCustomOCRModelSheetModel(CustomOCRModelStore& store, OCRKeychainStoring& keychain,
                                                                         URLSessionProtocol& session,
                                                                         std::optional<CustomOCRModel> editing, QObject* parent)
    : QObject(parent), m_store(store), m_keychain(keychain), m_session(session), m_editing(std::move(editing))
{
    if (m_editing) {
        m_name = m_editing->name;
        m_baseURL = m_editing->baseURL;
        m_modelIdentifier = m_editing->modelIdentifier;
        m_prompt = m_editing->prompt.value_or(QString());
    }
}

PreferencesCustomOCRModelSheetModel* PreferencesCustomOCRModelSheetModel::overProgramServices(std::optional<CustomOCRModel> editing)
{
    return new PreferencesCustomOCRModelSheetModel(CustomOCRModelStore::shared(), CustomOCRModelStore::sharedKeychainStore(),
                                                   NetworkURLSession::shared(), std::move(editing));
}

bool PreferencesCustomOCRModelSheetModel::isValidBaseURL(const QString& text)
{
    return CustomOCRModel::isValidBaseURL(text);
}

#define DZ_SHEET_SETTER(setter, member) \
    void PreferencesCustomOCRModelSheetModel::setter(const QString& text) \
    {                                                                     \
        if (member == text)                                               \
            return;                                                       \
        member = text;                                                    \
        emit changed();                                                   \
    }
DZ_SHEET_SETTER(setName, m_name)
DZ_SHEET_SETTER(setBaseURL, m_baseURL)
DZ_SHEET_SETTER(setModelIdentifier, m_modelIdentifier)
DZ_SHEET_SETTER(setAPIKey, m_apiKey)
DZ_SHEET_SETTER(setPrompt, m_prompt)
#undef DZ_SHEET_SETTER

bool PreferencesCustomOCRModelSheetModel::isInputValid() const
{
    return !m_name.trimmed().isEmpty() && !m_modelIdentifier.trimmed().isEmpty() && isValidBaseURL(m_baseURL);
}

bool PreferencesCustomOCRModelSheetModel::originChanged() const
{
    if (!m_editing)
        return false;
    // The stored key belongs with the stored model's origin (an import may have moved it since).
    const CustomOCRModel stored = m_store.model(m_editing->id).value_or(*m_editing);
    return CustomOCRModel::originOf(stored.baseURL) != CustomOCRModel::originOf(m_baseURL);
}

bool PreferencesCustomOCRModelSheetModel::showsKeepHint() const
{
    return m_editing && m_editing->hasAPIKey && !originChanged();
}

CustomOCRModel PreferencesCustomOCRModelSheetModel::draftModel() const
{
    const QString prompt = m_prompt.trimmed();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return CustomOCRModel{
        .id = m_editing ? m_editing->id : m_newID,
        .name = m_name.trimmed(),
        .baseURL = m_baseURL.trimmed(),
        .modelIdentifier = m_modelIdentifier.trimmed(),
        .prompt = prompt.isEmpty() ? std::nullopt : std::optional(prompt),
        .hasAPIKey = m_editing && m_editing->hasAPIKey && !originChanged(),
        .createdAt = m_editing ? m_editing->createdAt : now,
        .updatedAt = now,
    };
}

std::optional<QString> PreferencesCustomOCRModelSheetModel::keyRefusal() const
{
    bool keyed = !m_apiKey.trimmed().isEmpty();
    if (!keyed && m_editing && !originChanged()) {
        const std::optional<CustomOCRModel> stored = m_store.model(m_editing->id);
        keyed = stored ? stored->hasAPIKey : m_editing->hasAPIKey;
    }
    const std::optional<QUrl> endpoint = RemoteOCRProvider::endpointURL(m_baseURL);
    if (!keyed || (endpoint && RemoteOCRProvider::mayCarryKey(*endpoint)))
        return std::nullopt;
    return RemoteOCRError::of(RemoteOCRError::Kind::insecureEndpoint).description();
}

void PreferencesCustomOCRModelSheetModel::save()
{
    if (!canSave())
        return;
    m_saveError.reset();
    if (std::optional<QString> refusal = keyRefusal()) {
        m_saveError = std::move(refusal);
        return emit changed();
    }
    m_isSaving = true;
    emit changed();
    CustomOCRModelSaveFlow* flow =
        CustomOCRModelSaveFlow::start(m_store, {.model = draftModel(), .apiKey = m_apiKey.trimmed(), .editing = m_editing});
    connect(flow, &CustomOCRModelSaveFlow::finished, this, [this](const std::optional<QString>& error) {
        m_isSaving = false;
        m_saveError = error;
        emit changed();
        if (!error)
            emit dismissRequested();
    });
}

void PreferencesCustomOCRModelSheetModel::testConnection()
{
    if (!canTest())
        return;
    m_isTesting = true;
    m_testSucceeded.reset();
    m_testMessage.reset();
    emit changed();
    if (std::optional<QString> refusal = keyRefusal())
        return finishTest(false, *refusal);

    const auto run = [self = QPointer(this), draft = draftModel()](std::optional<QString> key) {
        if (!self)
            return;
        EphemeralOCRKeychainStore keys(std::move(key));
        RemoteOCRProvider(draft, keys, self->m_session, testTimeout).testConnection([self](RemoteOCRProvider::ConnectionOutcome outcome) {
            if (!self)
                return;
            if (!outcome)
                return self->finishTest(false, outcome.error().description());
            const auto milliseconds = static_cast<qint64>(std::trunc(*outcome * 1000.0));
            self->finishTest(true, L10n::PreferencesCapture::ocrModelTestSuccessLatency(milliseconds));
        });
    };
    const QString typed = m_apiKey.trimmed();
    if (!typed.isEmpty())
        return run(typed);
    if (m_editing && !originChanged())
        return m_keychain.readKey(m_editing->id, run);
    run(std::nullopt);
}

void PreferencesCustomOCRModelSheetModel::finishTest(bool succeeded, QString message)
{
    m_isTesting = false;
    m_testSucceeded = succeeded;
    m_testMessage = std::move(message);
    emit changed();
}
