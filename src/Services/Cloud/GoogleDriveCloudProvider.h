#pragma once

#include "Services/Cloud/CloudProvider.h"
#include "Services/Cloud/GoogleDriveTokens.h"

#include <QDateTime>

#include <optional>

class Clock;
class URLSessionProtocol;
class UserDefaults;
struct URLRequest;

// Stores uploads in the user's own Google Drive (Drive API v3), authorised with the user's own
// OAuth client. New files go into one folder found by name or created, whose id is kept in the
// user defaults; each file is shared with anyone who has the link, its Drive viewer page. The key
// is the Drive file id: overwriting it replaces that file's content, so id and link stay. Expiry
// is not supported (logged only); no key can be reserved.
//
// The access token is fetched once and reused while more than 60 s of it remain; a refresh token
// the token endpoint rotates goes to `saveRefreshToken`. Threads and completions: CloudProvider.
class GoogleDriveCloudProvider final : public CloudProvider {
public:
    struct Dependencies {
        GoogleTokenRefreshing& tokens;
        GoogleEndpoints endpoints;
        UserDefaults& defaults; // the folder-id cache
        // Stores a rotated refresh token (the keychain); failures are the callee's.
        std::function<void(const QString&)> saveRefreshToken;
        Clock& clock; // access-token expiry
    };

    GoogleDriveCloudProvider(QString clientId, QString clientSecret, QString refreshToken, QString folderName, URLSessionProtocol& session,
        Dependencies dependencies);

    // CloudSettingKeys::googleFolderIdPrefix + the name with every character but ASCII letters and digits as %XX.
    static QString folderIdCacheKey(const QString& folderName);
    // The Drive query for a folder of that name that is not in the trash.
    static QString folderSearchQuery(const QString& folderName);

    CloudProviderType providerType() const override { return CloudProviderType::googleDrive; }
    void upload(const QString& filePath, const QString& contentType, CloudExpireTime expireTime, const CloudUploadDestination& destination,
        Progress progress, UploadCompletion done) override;
    std::optional<QString> reserveObjectKey(const QString& fileName, const QString& contentType) override;
    // "<viewer>/file/d/<id>/view", the id percent-encoded.
    QUrl generatePublicURL(const QString& key) const override;
    // 204 and 404 (already gone) succeed.
    void deleteObject(const QString& key, Completion done) override;
    void setExpiration(int days, Completion done) override;
    void removeExpiration(Completion done) override;
    void validate(Completion done) override;

private:
    template <typename T> using Then = std::function<void(std::expected<T, CloudError>)>;

    void ensureValidAccessToken(Then<QString> next);
    void ensureFolder(const QString& accessToken, Then<QString> next);
    void folderExists(const QString& folderId, const QString& accessToken, Then<bool> next);
    void searchFolder(const QString& accessToken, Then<QString> next);
    void createFolder(const QString& accessToken, Then<QString> next);
    void setFilePublicPermission(const QString& fileId, const QString& accessToken, Then<void> next);
    QString storeFolderId(const QString& folderId);
    URLRequest driveRequest(const QByteArray& method, const QString& path, const QString& query, const QString& accessToken) const;

    const QString m_clientId;
    const QString m_clientSecret;
    const QString m_refreshToken;
    const QString m_folderName;
    std::optional<QString> m_cachedAccessToken;
    std::optional<QDateTime> m_tokenExpiresAt;
    URLSessionProtocol& m_session;
    Dependencies m_deps;
};
