#pragma once

#include "Shared/Localization/L10nCore.h"

// The texts of the "Cloud" strings table, defined in Tables/CloudTable.cpp. A fixed text is looked up
// once, at its first read, and kept for the process; a formatter looks its format up at every call.
namespace L10n {

// The cloud uploads window.
namespace PreferencesCloudHistory {
QString windowTitle();
QString statusAll();
QString statusActive();
QString statusExpired();
QString newestFirst();
QString oldestFirst();
QString largestFirst();
QString smallestFirst();
QString clearAllTitle();
QString deleteFromCloudAndClear();
QString clearHistoryOnly();
QString clearAllMessage();
QString searchUploads();
QString filters();
QString clearAllHistory();
QString provider();
QString expireTime();
QString sortBy();
QString resetFilters();
QString dismiss();
QString noUploadsYet();
QString noResultsFound();
QString expired();
// The count is written with the locale's digit grouping; one upload takes the singular.
QString uploadsCount(qint64 count);
QString failedToDelete(const QString& fileName, const QString& reason);
QString someFilesCouldNotBeDeleted(const QString& reason);
QString clearHistoryFailed();
} // namespace PreferencesCloudHistory

// Export and import of the encrypted credential archive.
namespace CloudTransfer {
QString importTitle();
QString importDescription();
QString selectedArchive();
QString archivePassphrase();
QString enterArchivePassphrase();
QString exportTitle();
QString exportDescription();
QString archiveContents();
QString confirmPassphrase();
QString reenterPassphrase();
QString chooseDestination();
QString passphrasesDoNotMatch();
QString savePanelMessage();
QString chooserMessage();
QString importedCredentialsLoaded();
QString invalidArchive();
QString unsupportedArchiveFormat();
QString unlockFailed();
QString randomizationFailed();
QString exportPassphraseTooShort(qint64 minimumLength);
QString unsupportedSchemaVersion(qint64 version);
QString archiveContentsSummary(const QString& provider, const QString& bucket);
QString minimumPassphrase(qint64 minimumLength);
QString passphraseTooShort(qint64 minimumLength);
QString archiveSaved(const QString& path);
} // namespace CloudTransfer

// The names of the cloud storage providers.
namespace CloudProvider {
QString awsS3();
QString cloudflareR2();
QString googleDrive();
QString vuroCloud();
} // namespace CloudProvider

// The expiry choices of uploaded files.
namespace CloudExpire {
QString day1();
QString day3();
QString day7();
QString day14();
QString day30();
QString day60();
QString day90();
QString permanent();
} // namespace CloudExpire

// Cloud storage errors and upload notices.
namespace CloudOperation {
QString notConfigured();
QString invalidCredentials();
QString linkCopiedUploading();
QString invalidResponse();
QString bucketValidationFailed();
// The settings tab of manual uploads.
QString manualUploadTitle();
// Manual uploads: the clipboard holds no image; the links of an upload could not be copied.
QString manualUploadNoClipboardImage();
QString manualUploadClipboardCopyFailed();
QString failedToEncodeKeychainValue();
QString invalidRequestURLOrMethod();
QString fileTooLarge();
QString unsupportedFileType();
QString quotaExceeded();
QString rateLimited();
QString secItemAddFailed(qint64 statusCode);
QString secItemUpdateFailed(qint64 statusCode);
QString deleteFailed(const QString& response);
QString uploadFailed(qint64 statusCode, const QString& message);
QString networkError(const QString& reason);
QString fileNotFound(const QString& fileName);
QString signingFailed(const QString& reason);
QString keychainError(const QString& reason);
QString copiedLinkUploadFailed(const QString& reason);
QString getLifecycleConfigFailed(const QString& response);
QString setLifecycleConfigFailed(const QString& response);
QString deleteLifecycleConfigFailed(const QString& response);
// The upload pane.
QString manualUploadConfigureCloud();
QString manualUploadDropTitle();
QString manualUploadDropDescription();
QString manualUploadFormats();
QString manualUploadBrowse();
QString manualUploadPaste();
QString manualUploadResults();
QString manualUploadCopyLinks();
} // namespace CloudOperation

// Failures of the cloud settings password check.
namespace CloudPassword {
QString notConfigured();
QString keychainAccessDenied();
QString keychainInteractionUnavailable();
QString couldntReadSavedPassword();
} // namespace CloudPassword

// The usage sections of the cloud settings and the usage statistics.
namespace CloudUsage {
QString loadingStats();
QString storage();
QString objects();
QString lifecycle();
QString estimatedCostPerMonth();
QString updatedPrefix();
QString agoSuffix();
QString cloudStatus();
QString none();
QString freeTier();
QString notConfigured();
QString couldntRefreshShowingCached();
QString missingBucketListPermission();
QString unauthorizedR2();
QString unauthorizedGeneric();
QString vuroCloudSection();
QString files();
QString uploadsToday();
QString maxFileSize();
QString plan();
QString storageUsedOfQuota(const QString& used, const QString& quota);
QString daysExpire(qint64 days);
QString listObjectsFailed(const QString& response);
} // namespace CloudUsage

// The cloud settings pane.
namespace CloudSettings {
QString resetConfigurationTitle();
QString resetConfigurationMessage();
QString importCredentialsTitle();
QString importCredentialsMessage();
QString transferAlertTitle();
QString providerSection();
QString accessKey();
QString region();
QString endpoint();
QString expireTime();
// The summary's expiry while the bucket has no auto-delete rule.
QString expiryNotActive(const QString& expiry);
QString customDomain();
QString googleCredentialsSection();
QString googleClientId();
QString googleClientSecret();
QString googleSetupGuide();
QString googleAuthSection();
QString googleAuthorize();
QString googleAuthorizing();
QString googleAuthorized();
QString googleFolderSection();
QString googleFolderName();
QString googleFolderDescription();
QString uploadsWindowSection();
QString uploadsWindowPositionTitle();
QString uploadsWindowPositionDescription();
QString uploadsWindowPositionTop();
QString uploadsWindowPositionCenter();
QString uploadsWindowPositionBottom();
QString storedSecurelyInKeychain();
QString edit();
QString skip();
QString reset();
QString editCredentialsPasswordPrompt();
QString importCredentialsPasswordPrompt();
QString exportCredentialsPasswordPrompt();
QString passwordRequiredTitle();
QString protectionPassword();
QString verify();
QString forgotPasswordResetConfiguration();
QString protectCredentialsTitle();
QString protectCredentialsDescription();
QString confirmPassword();
QString setPassword();
QString skipForNow();
QString forgotPasswordInfo();
QString skipPasswordProtectionTitle();
QString skipPasswordProtectionMessage();
QString passwordsDoNotMatch();
QString transferSection();
QString importEncryptedArchive();
QString importEncryptedArchiveDescription();
QString provider();
QString providerTooltip();
QString credentialsSection();
QString accessKeyID();
QString accessKeyTooltip();
QString secretAccessKey();
QString secretKeyTooltip();
QString storageSection();
QString bucketName();
QString bucketTooltip();
QString regionTooltip();
QString endpointTooltipS3();
QString endpointTooltipR2();
QString customDomainTooltip();
QString fileExpirationSection();
QString noLifecycleRuleWarning();
QString lifecycleRuleInfo();
QString protectionPasswordSection();
QString password();
QString passwordTooltip();
QString optional();
QString confirmPasswordTooltip();
QString protectionRecommendation();
QString connectionVerifiedSuccessfully();
QString limitedPermissionsWarning();
QString testing();
QString saveAndTest();
QString proceedWithoutPasswordTitle();
QString proceedWithoutPasswordMessage();
QString protectionPasswordsDoNotMatch();
QString storageModeTitle();
QString storageModeVuroCloud();
QString storageModeCustom();
QString storageModeVuroCloudDescription();
QString storageModeCustomDescription();
QString vuroCloudExpireDescription();
QString bucketDescription(const QString& bucket);
QString incorrectPasswordAttempts(qint64 attempts);
QString passwordMinimumLength(qint64 minimumLength);
QString failedToSavePassword(const QString& reason);
QString googleConnectedAs(const QString& account);
QString protectionPasswordMinimumLength(qint64 minimumLength);
QString configurationSavedButPasswordSetupFailed(const QString& reason);
} // namespace CloudSettings

} // namespace L10n
