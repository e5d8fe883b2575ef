#pragma once

#include "Services/Cloud/CloudError.h"

#include <QString>
#include <QUrl>

#include <expected>
#include <functional>

// Tokens of the user's own Google OAuth client.
struct GoogleDriveTokens {
    QString accessToken;   // bearer token of the Drive and user-information calls
    QString refreshToken;  // never empty
    int expiresIn = 0;     // the access token's lifetime, seconds
    bool operator==(const GoogleDriveTokens&) const = default;
};

// Google's published origins (scheme and host, no path); tests point them at a loopback server.
struct GoogleEndpoints {
    QUrl authorization;  // "/o/oauth2/v2/auth"
    QUrl token;          // "/token"
    QUrl userInfo;       // "/oauth2/v2/userinfo"
    QUrl api;            // "/drive/v3/files", "/upload/drive/v3/files"
    QUrl viewer;         // "/file/d/<id>/view"

    static GoogleEndpoints google();
};

// Renews an access token from a refresh token. The completion runs once, on the GUI thread, on a
// later turn.
class GoogleTokenRefreshing {
public:
    using Completion = std::function<void(std::expected<GoogleDriveTokens, CloudError>)>;
    virtual ~GoogleTokenRefreshing() = default;
    virtual void refreshAccessToken(const QString& refreshToken, const QString& clientId, const QString& clientSecret,
                                    Completion done) = 0;
};
