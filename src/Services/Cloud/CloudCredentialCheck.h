#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudProviderFactory.h"

#include <QString>

#include <optional>

class DiagnosticLogger;

// Works on settings typed but not yet saved: proves that a provider built from them accepts the
// credentials, and gives the storage its auto-expire rule. Neither reads or changes the saved
// configuration. A provider failure is logged once and passed on unchanged.
//
// GUI thread. Each completion runs once, on the GUI thread, on a later turn than the call.
class CloudCredentialCheck {
public:
    using Completion = CloudProvider::Completion;

    CloudCredentialCheck(CloudProviderFactory::ProviderBuilder build, DiagnosticLogger& logger);

    // For Google Drive the key pair carries the OAuth client id and secret and `googleRefreshToken`
    // the token of the authorisation.
    void validateCredentials(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
                             const std::optional<QString>& googleRefreshToken, Completion done);
    // An expiry of days sets the rule to that many days; a permanent one removes the rule, so that
    // an earlier shorter expiry stops deleting uploads. A storage that refuses the change (HTTP
    // 403) kept its rules: logged as a warning and failed.
    void applyLifecycleRule(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey, Completion done);

private:
    CloudProviderFactory::ProviderBuilder m_build;
    DiagnosticLogger& m_logger;
};
