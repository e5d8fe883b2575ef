#include "Services/TextRecognition/CustomOCRModelSaveFlow.h"

#include "Services/TextRecognition/CustomOCRModelStore.h"

#include <QPointer>
#include <QTimer>

CustomOCRModelSaveFlow::CustomOCRModelSaveFlow(CustomOCRModelStore& store, Draft draft)
    : QObject(&store), m_store(store), m_draft(std::move(draft))
{
}

CustomOCRModelSaveFlow* CustomOCRModelSaveFlow::start(CustomOCRModelStore& store, Draft draft)
{
    auto* flow = new CustomOCRModelSaveFlow(store, std::move(draft));
    flow->run();
    return flow;
}

bool CustomOCRModelSaveFlow::dropsStoredKey(const CustomOCRModel& stored, const CustomOCRModel& draft)
{
    return CustomOCRModel::originOf(stored.baseURL) != CustomOCRModel::originOf(draft.baseURL);
}

void CustomOCRModelSaveFlow::run()
{
    CustomOCRModel& model = m_draft.model;
    if (!m_draft.editing) {
        model.hasAPIKey = false;
        m_store.add(model);
        return writeKey();
    }
    const std::optional<CustomOCRModel> stored = m_store.model(model.id);
    if (!stored)
        return finish(std::nullopt);
    if (!dropsStoredKey(*stored, model)) {
        model.hasAPIKey = stored->hasAPIKey;
        m_store.update(model);
        return writeKey();
    }
    // The old key must not reach the new origin: it goes before the model points there.
    m_store.setAPIKey(std::nullopt, model.id, [self = QPointer(this)](auto) {
        if (!self)
            return;
        self->m_draft.model.hasAPIKey = false;
        if (!self->m_store.model(self->m_draft.model.id))
            return self->finish(std::nullopt);
        self->m_store.update(self->m_draft.model);
        self->writeKey();
    });
}

void CustomOCRModelSaveFlow::writeKey()
{
    if (m_draft.apiKey.isEmpty())
        return finish(std::nullopt);
    m_store.setAPIKey(m_draft.apiKey, m_draft.model.id, [self = QPointer(this)](std::expected<void, OCRKeychainError> saved) {
        if (!self)
            return;
        if (saved)
            return self->finish(std::nullopt);
        if (!self->m_draft.editing)
            self->m_store.remove(self->m_draft.model.id);
        self->finish(saved.error().description());
    });
}

void CustomOCRModelSaveFlow::finish(std::optional<QString> error)
{
    // Answers on a later turn even when the keychain answered at once.
    QTimer::singleShot(0, this, [this, error = std::move(error)] {
        emit finished(error);
        deleteLater();
    });
}
