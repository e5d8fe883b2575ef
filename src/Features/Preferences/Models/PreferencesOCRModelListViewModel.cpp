#include "Features/Preferences/Models/PreferencesOCRModelListViewModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/RemoteOCRProvider.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

RemoteOCRConnectionTester& RemoteOCRConnectionTester::shared()
{
    return ProcessWiring<&RemoteOCRConnectionTester::shared>::make();
}

void RemoteOCRConnectionTester::testConnection(const CustomOCRModel& model, std::function<void(std::optional<Outcome>)> done)
{
    RemoteOCRProvider(model, m_keychain, m_session).testConnection([done = std::move(done)](RemoteOCRProvider::ConnectionOutcome outcome) {
        if (!outcome)
            return done(Outcome(std::unexpected(outcome.error().description())));
        done(Outcome(*outcome));
    });
}

PreferencesOCRModelListViewModel::PreferencesOCRModelListViewModel(UserDefaults& defaults, CustomOCRModelStore& store,
                                                                   OCRConnectionTesting& tester, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_store(store), m_tester(tester), m_selection(storedSelection(defaults))
{
    // Ends with this model: the connection goes with it.
    connect(&m_store, &CustomOCRModelStore::modelsChanged, this, [this] {
        emit modelsChanged();
        refreshSelection();
    });
}

OCRModelSelection PreferencesOCRModelListViewModel::storedSelection(UserDefaults& defaults)
{
    const QString key = CaptureSettingKeys::ocrSelectedModel.name();
    const std::optional<QString> stored = defaults.string(key);
    if (!stored)
        return OCRModelSelection::builtIn();
    const OCRModelSelection selection = OCRModelSelection::fromPersistedValue(*stored);
    const QString builtIn = OCRModelSelection::builtIn().persistedValue();
    if (!selection.customModel && *stored != builtIn)
        defaults.set(key, builtIn);
    return selection;
}

void PreferencesOCRModelListViewModel::setSelection(const OCRModelSelection& selection)
{
    if (selection == m_selection)
        return;
    m_selection = selection;
    emit selectionChanged();
}

void PreferencesOCRModelListViewModel::setSheetRequest(std::optional<SheetRequest> request)
{
    m_sheetRequest = std::move(request);
    emit sheetRequestChanged();
}

void PreferencesOCRModelListViewModel::setRemoveCustomCandidate(std::optional<CustomOCRModel> model)
{
    m_removeCustomCandidate = std::move(model);
    emit removeCustomCandidateChanged();
}

void PreferencesOCRModelListViewModel::setConnectionTestResult(std::optional<ConnectionTestResult> result)
{
    m_connectionTestResult = std::move(result);
    emit connectionTestResultChanged();
}

const QList<CustomOCRModel>& PreferencesOCRModelListViewModel::models() const
{
    return m_store.models();
}

void PreferencesOCRModelListViewModel::requestAdd()
{
    setSheetRequest(SheetRequest{QUuid::createUuid(), std::nullopt});
}

void PreferencesOCRModelListViewModel::requestEdit(const CustomOCRModel& model)
{
    setSheetRequest(SheetRequest{QUuid::createUuid(), model});
}

void PreferencesOCRModelListViewModel::requestRemove(const CustomOCRModel& model)
{
    setRemoveCustomCandidate(model);
}

void PreferencesOCRModelListViewModel::confirmRemove()
{
    if (const std::optional<CustomOCRModel> candidate = m_removeCustomCandidate)
        removeCustom(*candidate);
    setRemoveCustomCandidate(std::nullopt);
}

void PreferencesOCRModelListViewModel::refreshSelection()
{
    setSelection(storedSelection(m_defaults));
}

bool PreferencesOCRModelListViewModel::isSelectable(const OCRModelSelection& selection) const
{
    return !selection.customModel || m_store.model(*selection.customModel).has_value();
}

void PreferencesOCRModelListViewModel::select(const OCRModelSelection& selection)
{
    if (!isSelectable(selection))
        return;
    setSelection(selection);
    m_defaults.set(CaptureSettingKeys::ocrSelectedModel.name(), selection.persistedValue());
}

void PreferencesOCRModelListViewModel::removeCustom(const CustomOCRModel& model)
{
    m_store.remove(model.id);
    refreshSelection();
}

void PreferencesOCRModelListViewModel::testConnection(const CustomOCRModel& model)
{
    if (m_testingConnectionModelID)
        return;
    m_testingConnectionModelID = model.id;
    emit testingConnectionModelIDChanged();
    m_tester.testConnection(model, [self = QPointer(this)](std::optional<OCRConnectionTesting::Outcome> outcome) {
        if (!self)
            return;
        self->m_testingConnectionModelID.reset();
        emit self->testingConnectionModelIDChanged();
        if (!outcome)
            return;
        if (*outcome) {
            const auto milliseconds = static_cast<qint64>(std::trunc(**outcome * 1000.0));
            self->setConnectionTestResult(ConnectionTestResult{QUuid::createUuid(),
                                                               L10n::PreferencesCapture::ocrModelTestSuccessTitle(),
                                                               L10n::PreferencesCapture::ocrModelTestSuccessLatency(milliseconds)});
        } else {
            self->setConnectionTestResult(ConnectionTestResult{
                QUuid::createUuid(), L10n::PreferencesCapture::ocrModelTestFailedTitle(), outcome->error()});
        }
    });
}
