#include "Services/Cloud/CloudUsageKeyringSource.h"

#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudManagerState.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QPointer>

CloudUsageKeyringSource::CloudUsageKeyringSource(CloudManagerState& state, CloudManagerKeychain& keychain, QObject* parent)
    : QObject(parent), m_state(state), m_keychain(keychain)
{
    connect(&m_state, &CloudManagerState::cachedConfigurationChanged, this, [this] { reload(); });
    connect(&m_state, &CloudManagerState::isCustomStorageConfiguredChanged, this, [this] { reload(); });
    reload();
}

CloudUsageKeyringSource& CloudUsageKeyringSource::shared()
{
    return ProcessWiring<&CloudUsageKeyringSource::shared>::make();
}

std::optional<CloudConfiguration> CloudUsageKeyringSource::loadConfiguration()
{
    return m_state.loadConfiguration();
}

void CloudUsageKeyringSource::reload(std::function<void()> done)
{
    const quint64 generation = ++m_generation;
    QPointer self(this);
    m_keychain.loadAccessKey([self, generation, done = std::move(done)](QString access) mutable {
        if (!self)
            return;
        self->m_keychain.loadSecretKey([self, generation, access = std::move(access), done = std::move(done)](QString secret) {
            if (!self)
                return;
            if (generation == self->m_generation) {
                self->m_accessKey = access;
                self->m_secretKey = secret;
            }
            if (done)
                done();
        });
    });
}
