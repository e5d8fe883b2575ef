#pragma once

#include "Features/Preferences/Models/CloudCredentialFormServices.h"
#include "Services/Cloud/CloudCredentialTransferPayload.h"

#include <expected>
#include <functional>
#include <memory>

class DiagnosticLogger;

// The saved setup with its secrets for an export, read through the credential form's services
// (the keyring answers on a later turn): the provider's own key pair, for Google Drive its
// client id and secret and the refresh token. notConfigured without a saved configuration or
// with an empty key of the pair. `done` runs once, on a later turn than the call.
void loadCloudTransferPayload(std::shared_ptr<CloudCredentialFormServices> services, DiagnosticLogger& log,
                              std::function<void(std::expected<CloudCredentialTransferPayload, CloudError>)> done);
