#include "Features/Preferences/Models/CloudPasswordGateModel.h"

#include "Services/Cloud/CloudPasswordService.h"
#include "Shared/Localization/Texts/CloudSettings.h"

#include <QPointer>

CloudPasswordGateModel::CloudPasswordGateModel(CloudPasswordService& passwords, QString purposeDescription,
                                               Callbacks callbacks, QObject* parent)
    : QObject(parent)
    , m_passwords(passwords)
    , m_purposeDescription(std::move(purposeDescription))
    , m_callbacks(std::move(callbacks))
{
}

void CloudPasswordGateModel::setPassword(const QString& password)
{
    if (password == m_password || m_isVerifying)
        return;
    m_password = password;
    emit changed();
}

void CloudPasswordGateModel::verify()
{
    if (!canVerify())
        return;
    m_isVerifying = true;
    emit changed();
    QPointer<CloudPasswordGateModel> self(this);
    m_passwords.verifyPassword(m_password, [self](CloudPasswordVerificationResult result) {
        if (!self || self->m_outcome.isReported())
            return;
        self->m_isVerifying = false;
        switch (result.kind) {
        case CloudPasswordVerificationResult::Kind::verified:
            self->finish(self->m_callbacks.onVerified);
            return;
        case CloudPasswordVerificationResult::Kind::mismatch:
            ++self->m_attempts;
            self->m_errorMessage = L10n::CloudSettings::incorrectPasswordAttempts(self->m_attempts);
            break;
        case CloudPasswordVerificationResult::Kind::failed:
            self->m_errorMessage = result.message;
            break;
        }
        self->m_password.clear();
        emit self->changed();
    });
}

void CloudPasswordGateModel::reset()
{
    finish(m_callbacks.onReset);
}

void CloudPasswordGateModel::cancel()
{
    finish(m_callbacks.onCancel);
}

void CloudPasswordGateModel::finish(const std::function<void()>& callback)
{
    if (m_outcome.isReported())
        return;
    m_isVerifying = false;
    m_outcome.report(callback);
}
