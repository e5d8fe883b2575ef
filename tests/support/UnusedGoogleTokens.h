#pragma once

#include "Services/Cloud/GoogleDriveTokens.h"

// Google's token service for code that never reaches it (a backend other than Google Drive):
// every refresh answers notConfigured.
struct UnusedGoogleTokens final : GoogleTokenRefreshing {
    void refreshAccessToken(const QString&, const QString&, const QString&, Completion done) override
    {
        done(std::unexpected(CloudError::notConfigured()));
    }
};
