#include "Features/Preferences/Models/CloudTransferPayloadLoader.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QTimer>

namespace {

// What has been read, handed to the payload's builder.
struct ReadSource final : CloudTransferPayloadSource {
    std::optional<CloudConfiguration> config;
    CloudCredentialFormServices::StoredCredentials stored;

    std::optional<CloudConfiguration> loadConfiguration() override { return config; }
    std::optional<CloudCredentialPair> loadCredentialPair(const QString&) override
    {
        if (stored.accessKey.isEmpty() || stored.secretKey.isEmpty())
            return std::nullopt;
        return CloudCredentialPair {stored.accessKey, stored.secretKey};
    }
    std::optional<QString> loadGoogleRefreshToken() override { return stored.googleRefreshToken; }
};

} // namespace

void loadCloudTransferPayload(std::shared_ptr<CloudCredentialFormServices> services, DiagnosticLogger& log,
                              std::function<void(std::expected<CloudCredentialTransferPayload, CloudError>)> done)
{
    auto source = std::make_shared<ReadSource>();
    source->config = services->loadConfiguration();
    if (!source->config) {
        QTimer::singleShot(0, [source, &log, done = std::move(done)] { done(exportTransferPayload(*source, log)); });
        return;
    }
    services->loadCredentials(source->config->providerType,
                              [services, source, &log, done = std::move(done)](CloudCredentialFormServices::StoredCredentials stored) {
        source->stored = std::move(stored);
        done(exportTransferPayload(*source, log));
    });
}
