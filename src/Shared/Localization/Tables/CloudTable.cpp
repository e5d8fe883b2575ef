#include "Shared/Localization/Texts/CloudExpire.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/CloudPassword.h"
#include "Shared/Localization/Texts/CloudProvider.h"
#include "Shared/Localization/Texts/CloudSettings.h"
#include "Shared/Localization/Texts/CloudTransfer.h"
#include "Shared/Localization/Texts/CloudUsage.h"
#include "Shared/Localization/Texts/Network.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"

#include "Shared/Localization/L10nDefine.h"
#include "Shared/Localization/L10nTables.h"

// The texts of the "Cloud" strings table.

namespace L10n {
namespace {

constexpr Entry kPreferencesCloudHistory[] = {
    {"windowTitle", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.window-title",
         "Cloud uploads window: title of the uploads window"),
        u"Cloud Upload History"},
    {"statusAll", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.status-all",
         "Cloud uploads window: the status filter"),
        u"All"},
    {"statusActive", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.status-active",
         "Cloud uploads window: the status filter"),
        u"Active"},
    {"statusExpired", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.status-expired",
         "Cloud uploads window: the status filter"),
        u"Expired"},
    {"newestFirst", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.newest-first",
         "Cloud uploads window: the sort orders"),
        u"Newest First"},
    {"oldestFirst", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.oldest-first",
         "Cloud uploads window: the sort orders"),
        u"Oldest First"},
    {"largestFirst", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.largest-first",
         "Cloud uploads window: the sort orders"),
        u"Largest First"},
    {"smallestFirst", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.smallest-first",
         "Cloud uploads window: the sort orders"),
        u"Smallest First"},
    {"clearAllTitle", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.clear-all-title",
         "Cloud uploads window, title: title, the two action buttons and message of the alert that clears the whole upload "
         "history"),
        u"Clear All Upload History?"},
    {"deleteFromCloudAndClear", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.delete-from-cloud-and-clear",
         "Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history"),
        u"Delete from Cloud & Clear"},
    {"clearHistoryOnly", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.clear-history-only",
         "Cloud uploads window: title, the two action buttons and message of the alert that clears the whole upload history"),
        u"Clear History Only"},
    {"clearAllMessage", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.clear-all-message",
         "Cloud uploads window, message: title, the two action buttons and message of the alert that clears the whole upload "
         "history"),
        u"\"Delete from Cloud & Clear\" removes files from cloud storage and local history.\n\"Clear History Only\" removes "
          u"local records but keeps files on cloud."},
    {"searchUploads", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.search-uploads",
         "Cloud uploads window: placeholder of the search field"),
        u"Search uploads..."},
    {"filters", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.filters",
         "Cloud uploads window: tooltips of the filter button and of the clear-all button"),
        u"Filters"},
    {"clearAllHistory", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.clear-all-history",
         "Cloud uploads window: tooltips of the filter button and of the clear-all button"),
        u"Clear all history"},
    {"provider", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.provider",
         "Cloud uploads window: section titles of the filter popover"),
        u"Provider"},
    {"expireTime", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.expire-time",
         "Cloud uploads window: section titles of the filter popover"),
        u"Expire Time"},
    {"sortBy", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.sort-by",
         "Cloud uploads window: section titles of the filter popover"),
        u"Sort By"},
    {"resetFilters", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.reset-filters",
         "Cloud uploads window: the popover's reset button, also offered by the empty state while a filter is in force"),
        u"Reset Filters"},
    {"dismiss", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.dismiss",
         "Cloud uploads window: button of the error banner"),
        u"Dismiss"},
    {"noUploadsYet", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.no-uploads-yet",
         "Cloud uploads window: empty state while neither a search text nor a filter is in force"),
        u"No uploads yet"},
    {"noResultsFound", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.no-results-found",
         "Cloud uploads window: empty state while a search text or a filter is in force"),
        u"No results found"},
    {"expired", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.expired",
         "Cloud uploads window: badge on the card and the preview of an upload whose expiry has passed"),
        u"Expired"},
    {"uploadsCount", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.uploads-count",
         "Cloud uploads window: count badge of the upload history; %d is the number of uploads shown"),
        u"%d uploads", "d"},
    {"uploadsCountOne", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.uploads-count-one",
         "Cloud uploads window: count badge of the upload history when it shows exactly one upload; %d is that number"),
        u"%d upload", "d"},
    {"failedToDelete", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.failed-to-delete",
         "Cloud uploads window: error when deleting one upload record fails; the first %@ is the file name, the second %@ the "
         "lower-level error message"),
        u"Failed to delete %@: %@", "@@"},
    {"someFilesCouldNotBeDeleted", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.some-files-could-not-be-deleted",
         "Cloud uploads window: error when deleting all upload records partly fails; %@ is the lower-level error message"),
        u"Some files could not be deleted: %@", "@"},
    {"clearHistoryFailed", QT_TRANSLATE_NOOP3("Cloud", "preferences-cloud-history.clear-history-failed",
         "Cloud uploads window: error when the upload history could not be cleared"),
        u"The upload history could not be cleared."},
};

constexpr Entry kCloudTransfer[] = {
    {"importTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.import-title",
         "Cloud credential archive: title of the import sheet and of the open panel that picks the archive"),
        u"Import Cloud Credentials"},
    {"importDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.import-description",
         "Cloud credential archive: description at the top of the import sheet"),
        u"Unlock the encrypted archive to load its values into the Cloud form."},
    {"selectedArchive", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.selected-archive",
         "Cloud credential archive: label of the chosen file on the import sheet"),
        u"Selected Archive"},
    {"archivePassphrase", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.archive-passphrase",
         "Cloud credential archive: label of the passphrase field of the import and export sheets"),
        u"Archive Passphrase"},
    {"enterArchivePassphrase", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.enter-archive-passphrase",
         "Cloud credential archive: placeholder of the passphrase field of the import sheet"),
        u"Enter archive passphrase"},
    {"exportTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.export-title",
         "Cloud credential archive: title of the export sheet and of the save panel that picks the destination"),
        u"Export Cloud Credentials"},
    {"exportDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.export-description",
         "Cloud credential archive: description at the top of the export sheet"),
        u"Create an encrypted archive you can import on another computer. Dezavovuru V does not store this archive passphrase."},
    {"archiveContents", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.archive-contents",
         "Cloud credential archive: label of the summary of what the exported archive holds"),
        u"Archive Contents"},
    {"confirmPassphrase", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.confirm-passphrase",
         "Cloud credential archive: label of the passphrase confirmation field of the export sheet"),
        u"Confirm Passphrase"},
    {"reenterPassphrase", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.reenter-passphrase",
         "Cloud credential archive: placeholder of the passphrase confirmation field of the export sheet"),
        u"Re-enter archive passphrase"},
    {"chooseDestination", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.choose-destination",
         "Cloud credential archive: button of the export sheet that picks where the archive is saved"),
        u"Choose Destination"},
    {"passphrasesDoNotMatch", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.passphrases-do-not-match",
         "Cloud credential archive: error of the export sheet when the two passphrases differ"),
        u"Passphrases do not match."},
    {"savePanelMessage", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.save-panel-message",
         "Cloud credential archive: message of the save panel that picks where the exported archive goes"),
        u"Choose where Dezavovuru V should save the encrypted credential archive."},
    {"chooserMessage", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.chooser-message",
         "Cloud credential archive: message of the open panel that picks the archive to import"),
        u"Choose a Dezavovuru V encrypted credential archive."},
    {"importedCredentialsLoaded", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.imported-credentials-loaded",
         "Cloud credential archive: notice in the cloud pane after an archive was unlocked and its values put into the form"),
        u"Imported credentials loaded. Review the values, then click Save & Test to apply them."},
    {"invalidArchive", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.error.invalid-archive",
         "Error shown when an imported cloud credential archive is invalid"),
        u"The selected file is not a valid Dezavovuru V cloud credential archive."},
    {"unsupportedArchiveFormat", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.error.unsupported-archive-format",
         "Error shown when imported cloud credential archive uses an unsupported encryption format"),
        u"This archive uses an unsupported encryption format."},
    {"unlockFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.error.unlock-failed",
         "Error shown when a cloud credential archive cannot be decrypted"),
        u"Couldn't unlock the archive. Check the passphrase or choose a valid archive."},
    {"randomizationFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.error.randomization-failed",
         "Error shown when secure random bytes cannot be generated for archive encryption"),
        u"Couldn't generate secure random bytes for the archive."},
    {"exportPassphraseTooShort", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.error.passphrase-too-short-export",
         "Error shown when export passphrase is too short. %d is the minimum length."),
        u"Export passphrase must be at least %d characters.", "d"},
    {"unsupportedSchemaVersion", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.error.unsupported-schema-version",
         "Error shown when imported cloud credential archive has an unsupported schema version. %d is the archive schema version."),
        u"This archive uses unsupported schema version %d.", "d"},
    {"archiveContentsSummary", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.archive-contents-summary",
         "Cloud credential archive: summary of what the archive to export holds; the first %@ is the provider name, the second "
         "%@ the bucket name"),
        u"%@ • Bucket: %@", "@@"},
    {"minimumPassphrase", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.minimum-passphrase",
         "Cloud credential archive: placeholder of the archive passphrase field; %d is the minimum length (the export sheet "
         "passes 12)"),
        u"At least %d characters", "d"},
    {"passphraseTooShort", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.passphrase-too-short",
         "Cloud credential archive: validation message when the archive passphrase is too short; %d is the minimum length (the "
         "export sheet passes 12)"),
        u"Passphrase must be at least %d characters.", "d"},
    {"archiveSaved", QT_TRANSLATE_NOOP3("Cloud", "cloud-transfer.archive-saved",
         "Cloud credential archive: success message after the credentials were exported; %@ is the path of the saved archive"),
        u"Encrypted archive saved to %@.", "@"},
};

constexpr Entry kCloudProvider[] = {
    {"awsS3", QT_TRANSLATE_NOOP3("Cloud", "cloud-provider.aws-s3",
         "Cloud provider display name"),
        u"AWS S3"},
    {"cloudflareR2", QT_TRANSLATE_NOOP3("Cloud", "cloud-provider.cloudflare-r2",
         "Cloud provider display name"),
        u"Cloudflare R2"},
    {"googleDrive", QT_TRANSLATE_NOOP3("Cloud", "cloud-provider.google-drive",
         "Cloud provider display name"),
        u"Google Drive"},
    {"vuroCloud", QT_TRANSLATE_NOOP3("Cloud", "cloud-provider.vuro-cloud",
         "Cloud provider display name for the free shared storage hosted by Vuro Dezavovuru"),
        u"Vuro Cloud"},
};

constexpr Entry kCloudExpire[] = {
    {"day1", QT_TRANSLATE_NOOP3("Cloud", "cloud-expire.1-day",
         "Cloud file expiration option label"),
        u"1 day"},
    {"day3", QT_TRANSLATE_NOOP3("Cloud", "cloud-expire.3-days",
         "Cloud file expiration option label"),
        u"3 days"},
    {"day7", QT_TRANSLATE_NOOP3("Cloud", "cloud-expire.7-days",
         "Cloud file expiration option label"),
        u"7 days"},
    {"day14", QT_TRANSLATE_NOOP3("Cloud", "cloud-expire.14-days",
         "Cloud file expiration option label"),
        u"14 days"},
    {"day30", QT_TRANSLATE_NOOP3("Cloud", "cloud-expire.30-days",
         "Cloud file expiration option label"),
        u"30 days"},
    {"day60", QT_TRANSLATE_NOOP3("Cloud", "cloud-expire.60-days",
         "Cloud file expiration option label"),
        u"60 days"},
    {"day90", QT_TRANSLATE_NOOP3("Cloud", "cloud-expire.90-days",
         "Cloud file expiration option label"),
        u"90 days"},
    {"permanent", QT_TRANSLATE_NOOP3("Cloud", "cloud-expire.permanent",
         "Cloud file expiration option label"),
        u"Permanent"},
};

constexpr Entry kCloudOperation[] = {
    {"notConfigured", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.not-configured",
         "Error shown when a cloud operation is attempted without cloud configuration"),
        u"Cloud storage is not configured. Please set up your credentials in Settings → Cloud."},
    {"invalidCredentials", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.invalid-credentials",
         "Cloud storage error: the access key or secret key is rejected"),
        u"Invalid cloud credentials. Please verify your Access Key and Secret Key."},
    {"linkCopiedUploading", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.link-copied-uploading",
         "Toast shown while a file uploads whose share link is already on the clipboard"),
        u"Link copied, uploading..."},
    {"invalidResponse", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.invalid-response",
         "Cloud storage error: the provider answers with a response that cannot be read"),
        u"Invalid response from cloud provider."},
    {"bucketValidationFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.bucket-validation-failed",
         "Cloud storage: message carried, with the HTTP status code, by the upload failure that the S3-compatible bucket check "
         "raises"),
        u"Bucket validation failed"},
    {"manualUploadTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.title", "Manual image upload tab"),
        u"Upload"},
    {"manualUploadNoClipboardImage", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.no-clipboard-image",
         "Clipboard contains no uploadable image"),
        u"The clipboard has no image. Copy an image or an image file, then try again."},
    {"manualUploadClipboardCopyFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.clipboard-copy-failed",
         "Upload succeeded but clipboard write failed"),
        u"Uploaded, but the link could not be copied. Copy it from the Upload tab."},
    {"failedToEncodeKeychainValue", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.failed-to-encode-keychain-value",
         "Reason shown when a value cannot be encoded for the keyring"),
        u"Failed to encode keyring value"},
    {"invalidRequestURLOrMethod", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.invalid-request-url-or-method",
         "Cloud storage: reason carried by the request-signing error when the request has no URL or method that can be signed"),
        u"Invalid request URL or method"},
    {"fileTooLarge", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.file-too-large",
         "Cloud storage error: the file is larger than the hosted storage accepts"),
        u"This file is too large for Vuro Cloud."},
    {"unsupportedFileType", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.unsupported-file-type",
         "Cloud storage error: the hosted storage does not accept the file type"),
        u"Vuro Cloud doesn't accept this file type."},
    {"quotaExceeded", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.quota-exceeded",
         "Cloud storage error: the hosted storage is full"),
        u"Vuro Cloud storage is full. Please delete old uploads or wait for them to expire."},
    {"rateLimited", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.rate-limited",
         "Cloud storage error: the daily upload limit of the hosted storage is reached"),
        u"Vuro Cloud's daily limit has been reached. Please try again later."},
    {"secItemAddFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.sec-item-add-failed",
         "Reason shown when adding a keyring item fails. %d is the status code."),
        u"Adding the keyring item failed: %d", "d"},
    {"secItemUpdateFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.sec-item-update-failed",
         "Reason shown when a keyring item update fails. %d is the status code."),
        u"Updating the keyring item failed: %d", "d"},
    {"deleteFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.delete-failed",
         "Cloud storage: failure reason when deleting a stored object fails; %@ is the body of the provider response"),
        u"Delete failed: %@", "@"},
    {"uploadFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.upload-failed",
         "Cloud storage: error when a cloud request fails with an HTTP status; %d is the HTTP status code, %@ the "
         "provider-specific message"),
        u"Upload failed (HTTP %d): %@", "d@"},
    {"networkError", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.network-error",
         "Error shown when a cloud request encounters a network error. %@ is the underlying network error message."),
        u"Network error: %@", "@"},
    {"fileNotFound", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.file-not-found",
         "Cloud storage: error when the local file to upload is missing; %@ is the file name"),
        u"File not found: %@", "@"},
    {"signingFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.signing-failed",
         "Cloud storage: error when signing a request fails; %@ is the lower-level reason"),
        u"Request signing failed: %@", "@"},
    {"keychainError", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.keychain-error",
         "Error shown when a cloud-related keyring operation fails. %@ is the lower-level reason."),
        u"Keyring error: %@", "@"},
    {"copiedLinkUploadFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.copied-link-upload-failed",
         "Error toast when an upload fails after its share link was already copied. %@ is the error message."),
        u"Upload failed, the copied link will not work: %@", "@"},
    {"getLifecycleConfigFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.get-lifecycle-config-failed",
         "Cloud storage: failure reason when reading the bucket lifecycle configuration fails; %@ is the body of the provider "
         "response"),
        u"Failed to get lifecycle config: %@", "@"},
    {"setLifecycleConfigFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.set-lifecycle-config-failed",
         "Cloud storage: failure reason when writing the bucket lifecycle configuration fails; %@ is the body of the provider "
         "response"),
        u"Failed to set lifecycle config: %@", "@"},
    {"deleteLifecycleConfigFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.delete-lifecycle-config-failed",
         "Cloud storage: failure reason when deleting the bucket lifecycle configuration fails; %@ is the body of the provider "
         "response"),
        u"Failed to delete lifecycle config: %@", "@"},
    {"manualUploadConfigureCloud", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.configure-cloud", "Open cloud storage settings"),
        u"Cloud Settings\u2026"},
    {"manualUploadDropTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.drop-title", "Image drop zone title"),
        u"Drop images here"},
    {"manualUploadDropDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.drop-description", "Manual upload instructions"),
        u"Browse or paste an image to upload it to your selected cloud storage. The link is copied automatically."},
    {"manualUploadFormats", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.formats", "Accepted upload image formats"),
        u"PNG, JPEG, GIF, WebP, TIFF, BMP, HEIC"},
    {"manualUploadBrowse", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.browse", "Choose images to upload"),
        u"Browse Images\u2026"},
    {"manualUploadPaste", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.paste", "Upload clipboard image"),
        u"Paste Image"},
    {"manualUploadResults", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.results", "Manual upload results heading"),
        u"Uploaded Links"},
    {"manualUploadCopyLinks", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.manual-upload.copy-links", "Copy all upload result links"),
        u"Copy Links"},
    {"noBrowserForSignIn", QT_TRANSLATE_NOOP3("Cloud", "cloud-operation.no-browser-for-sign-in",
         "Cloud settings pane: reason connecting Google Drive failed when no web browser could be opened for the sign-in page"),
        u"No web browser could be opened for Google's sign-in page"},
};

constexpr Entry kCloudPassword[] = {
    {"notConfigured", QT_TRANSLATE_NOOP3("Cloud", "cloud-password.not-configured",
         "Cloud settings password check failure: no protection password has been set up"),
        u"Protection password is not configured."},
    {"keychainAccessDenied", QT_TRANSLATE_NOOP3("Cloud", "cloud-password.keychain-access-denied",
         "Cloud settings password check failure: access to the stored password in the keyring was refused"),
        u"Keyring access was not granted. Allow access and try again."},
    {"keychainInteractionUnavailable", QT_TRANSLATE_NOOP3("Cloud", "cloud-password.keychain-interaction-unavailable",
         "Cloud settings password check failure: the keyring cannot ask the user right now (it is locked)"),
        u"Keyring interaction is unavailable right now. Unlock your keyring and try again."},
    {"couldntReadSavedPassword", QT_TRANSLATE_NOOP3("Cloud", "cloud-password.couldnt-read-saved-password",
         "Cloud settings password check failure: the stored protection password cannot be read"),
        u"Couldn't read the saved protection password from the keyring."},
};

constexpr Entry kCloudUsage[] = {
    {"loadingStats", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.loading-stats",
         "Cloud usage: placeholder, beside a progress indicator, while usage figures load"),
        u"Loading stats..."},
    {"storage", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.storage",
         "Cloud usage: label of the storage figure of both usage sections"),
        u"Storage"},
    {"objects", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.objects",
         "Cloud usage: label of the number of stored objects of the own storage"),
        u"Objects"},
    {"lifecycle", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.lifecycle",
         "Cloud usage: label of the lifecycle rule of the own storage"),
        u"Lifecycle"},
    {"estimatedCostPerMonth", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.estimated-cost-per-month",
         "Cloud usage: label of the estimated monthly storage cost of the own storage"),
        u"Est. Cost/mo"},
    {"updatedPrefix", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.updated-prefix",
         "Cloud usage: word before the time since the last fetch in the footer of the usage section"),
        u"Updated"},
    {"agoSuffix", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.ago-suffix",
         "Cloud usage: word after the time since the last fetch in the footer of the usage section"),
        u"ago"},
    {"elapsedSeconds", QT_TRANSLATE_N_NOOP3("Cloud", "cloud-usage.elapsed-seconds",
         "Cloud usage: time since the last fetch in the footer, between \"Updated\" and \"ago\"; %n whole seconds, unit abbreviated"),
        u"%n sec", {}, u"%n sec"},
    {"elapsedMinutes", QT_TRANSLATE_N_NOOP3("Cloud", "cloud-usage.elapsed-minutes",
         "Cloud usage: time since the last fetch in the footer, between \"Updated\" and \"ago\"; %n whole minutes, unit abbreviated"),
        u"%n min", {}, u"%n min"},
    {"elapsedHours", QT_TRANSLATE_N_NOOP3("Cloud", "cloud-usage.elapsed-hours",
         "Cloud usage: time since the last fetch in the footer, between \"Updated\" and \"ago\"; %n whole hours, unit abbreviated"),
        u"%n hr", {}, u"%n hr"},
    {"elapsedDays", QT_TRANSLATE_N_NOOP3("Cloud", "cloud-usage.elapsed-days",
         "Cloud usage: time since the last fetch in the footer, between \"Updated\" and \"ago\"; %n whole days"),
        u"%n day", {}, u"%n days"},
    {"elapsedTwoUnits", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.elapsed-two-units",
         "Cloud usage: time since the last fetch in two units, the larger first (\"2 min, 47 sec\"); the first %@ is the larger unit's "
         "count and unit, the second %@ the smaller one's"),
        u"%@, %@", "@@"},
    {"cloudStatus", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.cloud-status",
         "Cloud usage: header of the usage section of the user's own storage"),
        u"Cloud Status"},
    {"none", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.none",
         "Cloud usage: lifecycle value when the bucket has no lifecycle rule"),
        u"None"},
    {"freeTier", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.free-tier",
         "Cloud usage: cost value when the estimated storage cost falls within the provider's free tier"),
        u"Free tier"},
    {"notConfigured", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.not-configured",
         "Cloud usage: message of the usage statistics when no storage is set up"),
        u"Cloud not configured"},
    {"couldntRefreshShowingCached", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.couldnt-refresh-showing-cached",
         "Cloud usage: message when a refresh failed while the cached figures stay on show"),
        u"Couldn't refresh cloud stats. Showing cached data."},
    {"missingBucketListPermission", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.missing-bucket-list-permission",
         "Cloud usage: message of a failed listing of the own storage that lacks the bucket list permission"),
        u"Cloud status check failed: missing bucket list permission (e.g. s3:ListBucket)."},
    {"unauthorizedR2", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.unauthorized-r2",
         "Cloud usage: message of a failed listing of Cloudflare R2 storage that was refused"),
        u"Cloud status check failed: unauthorized. Verify R2 endpoint and API credentials."},
    {"unauthorizedGeneric", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.unauthorized-generic",
         "Cloud usage: message of a failed listing of S3-compatible storage that was refused"),
        u"Cloud status check failed: unauthorized. Verify endpoint, region, and credentials."},
    {"vuroCloudSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.vuro-cloud-section",
         "Cloud usage: header of the usage section of the hosted storage"),
        u"Vuro Cloud Usage"},
    {"files", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.files",
         "Cloud usage: label of the number of stored files of the hosted storage"),
        u"Files"},
    {"uploadsToday", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.uploads-today",
         "Cloud usage: label of the uploads of the last day against the daily limit of the hosted storage"),
        u"Uploads Today"},
    {"maxFileSize", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.max-file-size",
         "Cloud usage: label of the largest upload the hosted storage accepts"),
        u"Max File Size"},
    {"plan", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.plan",
         "Cloud usage: label of the storage plan of the hosted storage"),
        u"Plan"},
    {"storageUsedOfQuota", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.storage-used-of-quota",
         "Cloud usage: storage usage of the hosted storage service; the first %@ is the used size, formatted as a byte count, "
         "the second %@ the storage quota, formatted as a byte count"),
        u"%@ of %@", "@@"},
    {"daysExpire", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.days-expire",
         "Cloud usage: short label of the storage lifecycle rule; %d is the number of days before objects expire"),
        u"%dd expire", "d"},
    {"listObjectsFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-usage.list-objects-failed",
         "Cloud usage: error when listing the bucket objects for the usage statistics fails; %@ is the body of the provider "
         "response"),
        u"ListObjectsV2 failed: %@", "@"},
};

constexpr Entry kCloudSettings[] = {
    {"resetConfigurationTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.reset-configuration-title",
         "Cloud settings pane, title: the confirmation before every cloud credential, the protection password and the cloud "
         "settings are removed"),
        u"Reset Cloud Configuration?"},
    {"resetConfigurationMessage", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.reset-configuration-message",
         "Cloud settings pane, message: the confirmation before every cloud credential, the protection password and the cloud "
         "settings are removed"),
        u"This will remove all cloud credentials, protection password, and settings. This action cannot be undone."},
    {"importCredentialsTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.import-credentials-title",
         "Cloud settings pane, title: the alert shown when an imported archive would replace an existing configuration; the "
         "imported values only fill the form"),
        u"Import Cloud Credentials?"},
    {"importCredentialsMessage", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.import-credentials-message",
         "Cloud settings pane, message: the alert shown when an imported archive would replace an existing configuration; the "
         "imported values only fill the form"),
        u"Dezavovuru V will load the imported values into the editor. Your current saved configuration stays unchanged until you "
          u"click Save & Test."},
    {"transferAlertTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.transfer-alert-title",
         "Cloud settings pane: title of the alerts that report the outcome of a credential import or export"),
        u"Cloud Transfer"},
    {"providerSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.provider-section",
         "Cloud settings pane: section title"),
        u"Cloud Provider"},
    {"accessKey", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.access-key",
         "Cloud settings pane: labels of the summary of a configured provider; all but \"Access Key\" also label fields of the "
         "credential form, and \"Expire Time\" also the hosted storage's expiry picker"),
        u"Access Key"},
    {"region", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.region",
         "Cloud settings pane: labels of the summary of a configured provider; all but \"Access Key\" also label fields of the "
         "credential form, and \"Expire Time\" also the hosted storage's expiry picker"),
        u"Region"},
    {"endpoint", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.endpoint",
         "Cloud settings pane: labels of the summary of a configured provider; all but \"Access Key\" also label fields of the "
         "credential form, and \"Expire Time\" also the hosted storage's expiry picker"),
        u"Endpoint"},
    {"expireTime", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.expire-time",
         "Cloud settings pane: labels of the summary of a configured provider; all but \"Access Key\" also label fields of the "
         "credential form, and \"Expire Time\" also the hosted storage's expiry picker"),
        u"Expire Time"},
    {"expiryNotActive", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.expiry-not-active",
         "Cloud settings pane: the expiry in the summary of a configured provider when the bucket has no auto-delete rule; %@ is "
         "the chosen expiry"),
        u"%@ \u2014 not active: the bucket has no auto-delete rule, files stay until deleted", "@"},
    {"customDomain", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.custom-domain",
         "Cloud settings pane: labels of the summary of a configured provider; all but \"Access Key\" also label fields of the "
         "credential form, and \"Expire Time\" also the hosted storage's expiry picker"),
        u"Custom Domain"},
    {"googleCredentialsSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-credentials-section",
         "Cloud settings pane: section title"),
        u"Google Drive Credentials"},
    {"googleClientId", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-client-id",
         "Cloud settings pane: label of the Google Drive client ID field"),
        u"Client ID"},
    {"googleClientSecret", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-client-secret",
         "Cloud settings pane: label of the Google Drive client secret field"),
        u"Client Secret"},
    {"googleSetupGuide", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-setup-guide",
         "Cloud settings pane: guide text of the Google Drive client credentials section"),
        u"Bring your own credentials to protect privacy. Create a Desktop App OAuth Client ID in your Google Cloud Console."},
    {"googleAuthSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-auth-section",
         "Cloud settings pane: section title"),
        u"Google Authorization"},
    {"googleAuthorize", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-authorize",
         "Cloud settings pane: the authorize button's title, its title while authorization runs, and the status once "
         "authorization succeeded"),
        u"Authorize with Google"},
    {"googleAuthorizing", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-authorizing",
         "Cloud settings pane: the authorize button's title, its title while authorization runs, and the status once "
         "authorization succeeded"),
        u"Authorizing…"},
    {"googleAuthorized", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-authorized",
         "Cloud settings pane: the authorize button's title, its title while authorization runs, and the status once "
         "authorization succeeded"),
        u"Authorized"},
    {"googleFolderSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-folder-section",
         "Cloud settings pane: section title"),
        u"Google Drive Folder"},
    {"googleFolderName", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-folder-name",
         "Cloud settings pane: label of the Google Drive folder name field"),
        u"Folder Name"},
    {"googleFolderDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-folder-description",
         "Cloud settings pane: explains the Google Drive folder name field"),
        u"Dadevovizas and videos will be saved under this folder in your Google Drive (default: Vuro Dezavovuru)."},
    {"uploadsWindowSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-section",
         "Cloud settings pane, section title: the setting that places the floating cloud uploads window at the top, centre or "
         "bottom of the screen"),
        u"Uploads Window"},
    {"uploadsWindowPositionTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-position-title",
         "Cloud settings pane, title: the setting that places the floating cloud uploads window at the top, centre or bottom of "
         "the screen"),
        u"Floating Position"},
    {"uploadsWindowPositionDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-position-description",
         "Cloud settings pane, description: the setting that places the floating cloud uploads window at the top, centre or "
         "bottom of the screen"),
        u"Choose where Cloud Uploads opens on screen"},
    {"uploadsWindowPositionTop", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-position-top",
         "Cloud Uploads floating window position option"),
        u"Top"},
    {"uploadsWindowPositionCenter", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-position-center",
         "Cloud Uploads floating window position option"),
        u"Center"},
    {"uploadsWindowPositionBottom", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.uploads-window-position-bottom",
         "Cloud Uploads floating window position option"),
        u"Bottom"},
    {"storedSecurelyInKeychain", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.stored-securely-in-keychain",
         "Status text shown when cloud credentials are stored securely in the keyring"),
        u"Stored securely in the keyring"},
    {"edit", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.edit",
         "Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration"),
        u"Edit"},
    {"skip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.skip",
         "Cloud settings pane: skips a step of the protection-password flow"),
        u"Skip"},
    {"reset", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.reset",
         "Cloud settings pane: the buttons of the summary that open the credential form and reset the configuration"),
        u"Reset"},
    {"editCredentialsPasswordPrompt", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.edit-credentials-password-prompt",
         "Cloud settings pane: the prompt of the password gate, by the action it guards"),
        u"Enter your protection password to edit cloud credentials."},
    {"importCredentialsPasswordPrompt", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.import-credentials-password-prompt",
         "Cloud settings pane: the prompt of the password gate, by the action it guards"),
        u"Enter your protection password to import credentials over the current cloud setup."},
    {"exportCredentialsPasswordPrompt", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.export-credentials-password-prompt",
         "Cloud settings pane: the prompt of the password gate, by the action it guards"),
        u"Enter your protection password to export the current cloud credentials."},
    {"passwordRequiredTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.password-required-title",
         "Cloud settings pane: title of the password gate shown before credentials are edited, imported or exported"),
        u"Password Required"},
    {"protectionPassword", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.protection-password",
         "Cloud settings pane: title or placeholder of the protection password field"),
        u"Protection Password"},
    {"verify", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.verify",
         "Cloud settings pane: button of the password gate that checks the protection password"),
        u"Verify"},
    {"forgotPasswordResetConfiguration", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.forgot-password-reset-configuration",
         "Cloud settings pane: button of the password gate that resets the cloud configuration instead"),
        u"Forgot Password? Reset Configuration"},
    {"protectCredentialsTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.protect-credentials-title",
         "Cloud settings pane, title: the first-time password setup view"),
        u"Protect Your Cloud Credentials"},
    {"protectCredentialsDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.protect-credentials-description",
         "Cloud settings pane, description: the first-time password setup view"),
        u"Set a password to prevent unauthorized access to your cloud configuration. This password will be required to view or "
          u"edit your credentials."},
    {"confirmPassword", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.confirm-password",
         "Cloud settings pane: label of the field that confirms the protection password"),
        u"Confirm Password"},
    {"setPassword", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.set-password",
         "Cloud settings pane: the first-time password setup view"),
        u"Set Password"},
    {"skipForNow", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.skip-for-now",
         "Cloud settings pane: the first-time password setup view"),
        u"Skip for Now"},
    {"forgotPasswordInfo", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.forgot-password-info",
         "Cloud settings pane: the first-time password setup view"),
        u"If you forget this password, you will need to reset your cloud configuration and re-enter all credentials."},
    {"skipPasswordProtectionTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.skip-password-protection-title",
         "Cloud settings pane: title of the alert that confirms skipping the first-time password setup"),
        u"Skip Password Protection?"},
    {"skipPasswordProtectionMessage", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.skip-password-protection-message",
         "Cloud settings pane: message of the alert that confirms skipping the first-time password setup"),
        u"Without a password, anyone with access to your computer can view and modify your cloud credentials. We strongly "
          u"recommend setting a password."},
    {"passwordsDoNotMatch", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.passwords-do-not-match",
         "Cloud settings pane: error of the first-time setup"),
        u"Passwords do not match."},
    {"transferSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.transfer-section",
         "Cloud settings pane, section title: the credential form's section that fills the form from an exported credential "
         "archive"),
        u"Transfer"},
    {"importEncryptedArchive", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.import-encrypted-archive",
         "Cloud settings pane: the credential form's section that fills the form from an exported credential archive"),
        u"Import Encrypted Archive"},
    {"importEncryptedArchiveDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.import-encrypted-archive-description",
         "Cloud settings pane, description: the credential form's section that fills the form from an exported credential archive"),
        u"Load a previously exported Dezavovuru V cloud archive to prefill this form."},
    {"provider", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.provider",
         "Cloud settings pane: label of the provider picker of the credential form"),
        u"Provider"},
    {"providerTooltip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.provider-tooltip",
         "Cloud settings pane: tooltip of the provider picker of the credential form"),
        u"Select your cloud storage provider"},
    {"credentialsSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.credentials-section",
         "Cloud settings pane: title of the credentials section of the credential form"),
        u"Credentials"},
    {"accessKeyID", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.access-key-id",
         "Cloud settings pane: label of the access key field of the credential form"),
        u"Access Key ID"},
    {"accessKeyTooltip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.access-key-tooltip",
         "Cloud settings pane: tooltip of the access key field"),
        u"Your cloud provider access key"},
    {"secretAccessKey", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.secret-access-key",
         "Cloud settings pane: label of the secret key field of the credential form"),
        u"Secret Access Key"},
    {"secretKeyTooltip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.secret-key-tooltip",
         "Cloud settings pane: tooltip of the secret key field"),
        u"Your cloud provider secret key"},
    {"storageSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.storage-section",
         "Cloud settings pane: title of the storage section of the credential form and of the upload-destination section"),
        u"Storage"},
    {"bucketName", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.bucket-name",
         "Cloud settings pane: label of the bucket field of the credential form"),
        u"Bucket Name"},
    {"bucketTooltip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.bucket-tooltip",
         "Cloud settings pane: tooltip of the bucket field"),
        u"S3 or R2 bucket name"},
    {"regionTooltip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.region-tooltip",
         "Cloud settings pane: tooltip of the region field"),
        u"AWS region (e.g. us-east-1)"},
    {"endpointTooltipS3", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.endpoint-tooltip-s3",
         "Cloud settings pane: tooltip of the endpoint field for S3-compatible storage"),
        u"Optional custom S3 endpoint for LocalStack or other S3-compatible storage"},
    {"endpointTooltipR2", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.endpoint-tooltip-r2",
         "Cloud settings pane: tooltip of the endpoint field for Cloudflare R2"),
        u"R2 account endpoint URL"},
    {"customDomainTooltip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.custom-domain-tooltip",
         "Cloud settings pane: tooltip of the custom domain field"),
        u"Public access domain (optional)"},
    {"fileExpirationSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.file-expiration-section",
         "Cloud settings pane: section title"),
        u"File Expiration"},
    {"noLifecycleRuleWarning", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.no-lifecycle-rule-warning",
         "Cloud settings pane: shown when the expiry is permanent"),
        u"No lifecycle rule will be set. Files will remain permanently unless manually deleted."},
    {"lifecycleRuleInfo", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.lifecycle-rule-info",
         "Cloud settings pane: shown when an auto-delete period is chosen"),
        u"A lifecycle rule will be configured on your bucket to auto-delete files after the selected period. Deletion may take "
          u"up to 24 hours after expiration."},
    {"protectionPasswordSection", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.protection-password-section",
         "Cloud settings pane: title of the protection password section of the credential form"),
        u"Protection Password"},
    {"password", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.password",
         "Cloud settings pane: label of the protection password field of the credential form"),
        u"Password"},
    {"passwordTooltip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.password-tooltip",
         "Cloud settings pane: tooltip of the protection password field"),
        u"Optional password to protect credentials from unauthorized access"},
    {"optional", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.optional",
         "Cloud settings pane: placeholder of an optional field"),
        u"Optional"},
    {"confirmPasswordTooltip", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.confirm-password-tooltip",
         "Cloud settings pane: tooltip of the protection password confirmation field"),
        u"Re-enter the protection password"},
    {"protectionRecommendation", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.protection-recommendation",
         "Cloud settings pane: recommendation shown in the protection password section of the credential form"),
        u"We recommend setting a password to protect your cloud credentials from unauthorized access. This password will be "
          u"required to view or edit your configuration."},
    {"connectionVerifiedSuccessfully", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.connection-verified-successfully",
         "Cloud settings pane: shown after the credentials were validated"),
        u"Connection verified successfully!"},
    {"limitedPermissionsWarning", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.limited-permissions-warning",
         "Cloud settings pane: shown when they lack the permission to manage lifecycle rules"),
        u"Connected with limited permissions. Auto-cleanup (lifecycle rules) is unavailable — files will remain until manually "
          u"deleted."},
    {"testing", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.testing",
         "Cloud settings pane: title of the save button while the credentials are validated"),
        u"Testing..."},
    {"saveAndTest", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.save-and-test",
         "Cloud settings pane: button that saves the credential form and validates the credentials"),
        u"Save & Test"},
    {"proceedWithoutPasswordTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.proceed-without-password-title",
         "Cloud settings pane, title: confirmation before credentials are saved without a protection password"),
        u"Proceed Without Password?"},
    {"proceedWithoutPasswordMessage", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.proceed-without-password-message",
         "Cloud settings pane, message: confirmation before credentials are saved without a protection password"),
        u"Without a password, anyone with access to your computer can view and modify your cloud credentials. We strongly "
          u"recommend setting a password to protect your configuration."},
    {"protectionPasswordsDoNotMatch", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.protection-passwords-do-not-match",
         "Cloud settings pane: error of the credential form"),
        u"Protection passwords do not match."},
    {"storageModeTitle", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.storage-mode-title",
         "Cloud settings pane, title: the upload-destination picker and the descriptions of its two options"),
        u"Upload Destination"},
    {"storageModeVuroCloud", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.storage-mode-vuro-cloud",
         "Cloud settings pane: the upload-destination picker and the descriptions of its two options"),
        u"Vuro Cloud (Free)"},
    {"storageModeCustom", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.storage-mode-custom",
         "Cloud settings pane: the upload-destination picker and the descriptions of its two options"),
        u"Your own storage"},
    {"storageModeVuroCloudDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.storage-mode-vuro-cloud-description",
         "Cloud settings pane, description: the upload-destination picker and the descriptions of its two options"),
        u"Free shared storage hosted by Dezavovuru V. Links expire automatically; storage and upload limits are set by the "
          u"server."},
    {"storageModeCustomDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.storage-mode-custom-description",
         "Cloud settings pane, description: the upload-destination picker and the descriptions of its two options"),
        u"Upload to your own AWS S3, Cloudflare R2, or Google Drive."},
    {"vuroCloudExpireDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.vuro-cloud-expire-description",
         "Cloud settings pane: describes the hosted storage's expiry picker"),
        u"Uploaded files and their links are deleted automatically after this period."},
    {"bucketDescription", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.bucket-description",
         "Cloud settings pane: description of the configured bucket; %@ is the bucket name"),
        u"Bucket: %@", "@"},
    {"incorrectPasswordAttempts", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.incorrect-password-attempts",
         "Cloud settings pane: error when the settings password is wrong; %d is the number of failed attempts so far"),
        u"Incorrect password. Please try again. (%d failed attempts)", "d"},
    {"passwordMinimumLength", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.password-minimum-length",
         "Cloud settings pane: validation error when a new settings password is too short; %d is the minimum length (the pane "
         "passes 4)"),
        u"Password must be at least %d characters.", "d"},
    {"failedToSavePassword", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.failed-to-save-password",
         "Cloud settings pane: error when the settings password cannot be saved; %@ is the lower-level error message"),
        u"Failed to save password: %@", "@"},
    {"googleConnectedAs", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.google-connected-as",
         "Cloud settings pane: label of the authorised Google account; %@ is the account's e-mail address"),
        u"Connected as: %@", "@"},
    {"protectionPasswordMinimumLength", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.protection-password-minimum-length",
         "Cloud settings pane: validation error when the protection password is too short; %d is the minimum length (the pane "
         "passes 4)"),
        u"Protection password must be at least %d characters.", "d"},
    {"configurationSavedButPasswordSetupFailed", QT_TRANSLATE_NOOP3("Cloud", "cloud-settings.configuration-saved-password-setup-failed",
         "Cloud settings pane: validation error when the configuration was saved but setting up the password failed; %@ is the "
         "lower-level error message"),
        u"Configuration saved, but password setup failed: %@", "@"},
};

constexpr Entry kNetwork[] = {
    {"fileUnreadable", QT_TRANSLATE_NOOP3("Cloud", "network.file-unreadable",
         "Upload and remote text recognition errors: the file to send cannot be read. %@ is the file's path."),
        u"The file to upload could not be read: %@", "@"},
    {"cancelled", QT_TRANSLATE_NOOP3("Cloud", "network.cancelled",
         "Upload and remote text recognition errors: the request was cancelled"),
        u"The request was cancelled."},
    {"timedOut", QT_TRANSLATE_NOOP3("Cloud", "network.timed-out",
         "Upload and remote text recognition errors: the server did not answer in time"),
        u"The request timed out."},
    {"requestFailed", QT_TRANSLATE_NOOP3("Cloud", "network.request-failed",
         "Upload and remote text recognition errors: the request failed for a reason the system does not name"),
        u"The network request failed."},
    {"requestFailedWithReason", QT_TRANSLATE_NOOP3("Cloud", "network.request-failed-with-reason",
         "Upload and remote text recognition errors: the request failed. %@ is the reason."),
        u"The network request failed: %@", "@"},
    {"onlyHTTPAddresses", QT_TRANSLATE_NOOP3("Cloud", "network.only-http-addresses",
         "Upload errors: reason the request failed when the server address is not an http or https address"),
        u"Only http and https addresses can be uploaded to."},
    {"headerCannotBeSent", QT_TRANSLATE_NOOP3("Cloud", "network.header-cannot-be-sent",
         "Upload errors: reason the request failed when one of its headers holds characters that cannot be sent"),
        u"The request has a header that cannot be sent."},
    {"secureConnectionsUnavailable", QT_TRANSLATE_NOOP3("Cloud", "network.secure-connections-unavailable",
         "Upload errors: reason the request failed when the system has no TLS support"),
        u"Secure connections are not available on this system."},
    {"responseIncomplete", QT_TRANSLATE_NOOP3("Cloud", "network.response-incomplete",
         "Upload errors: reason the request failed when the server closed the connection in the middle of its answer"),
        u"The connection closed before the response was complete."},
    {"responseInvalidLength", QT_TRANSLATE_NOOP3("Cloud", "network.response-invalid-length",
         "Upload errors: reason the request failed when the server's answer gives an invalid length"),
        u"The response has an invalid length."},
    {"responseTooLarge", QT_TRANSLATE_NOOP3("Cloud", "network.response-too-large",
         "Upload errors: reason the request failed when the server's answer is larger than the program accepts"),
        u"The response is too large."},
    {"responseHeadersTooLarge", QT_TRANSLATE_NOOP3("Cloud", "network.response-headers-too-large",
         "Upload errors: reason the request failed when the headers of the server's answer are larger than the program accepts"),
        u"The response headers are too large."},
    {"responseNotHTTP", QT_TRANSLATE_NOOP3("Cloud", "network.response-not-http",
         "Upload errors: reason the request failed when the server did not answer in HTTP"),
        u"The server did not answer with HTTP."},
    {"responseHeadersMalformed", QT_TRANSLATE_NOOP3("Cloud", "network.response-headers-malformed",
         "Upload errors: reason the request failed when the headers of the server's answer cannot be read"),
        u"The response headers are malformed."},
    {"responseInvalidChunk", QT_TRANSLATE_NOOP3("Cloud", "network.response-invalid-chunk",
         "Upload errors: reason the request failed when a part of the server's chunked answer cannot be read"),
        u"The response has an invalid chunk."},
};

constexpr Area kCloudAreas[] = {
    {"PreferencesCloudHistory", "preferences-cloud-history.", "Cloud", kPreferencesCloudHistory},
    {"CloudTransfer", "cloud-transfer.", "Cloud", kCloudTransfer},
    {"CloudProvider", "cloud-provider.", "Cloud", kCloudProvider},
    {"CloudExpire", "cloud-expire.", "Cloud", kCloudExpire},
    {"CloudOperation", "cloud-operation.", "Cloud", kCloudOperation},
    {"CloudPassword", "cloud-password.", "Cloud", kCloudPassword},
    {"CloudUsage", "cloud-usage.", "Cloud", kCloudUsage},
    {"CloudSettings", "cloud-settings.", "Cloud", kCloudSettings},
    {"Network", "network.", "Cloud", kNetwork},
};

} // namespace

std::span<const Area> tables::cloud()
{
    return kCloudAreas;
}

DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, windowTitle)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, statusAll)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, statusActive)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, statusExpired)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, newestFirst)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, oldestFirst)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, largestFirst)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, smallestFirst)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, clearAllTitle)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, deleteFromCloudAndClear)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, clearHistoryOnly)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, clearAllMessage)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, searchUploads)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, filters)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, clearAllHistory)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, provider)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, expireTime)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, sortBy)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, resetFilters)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, dismiss)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, noUploadsYet)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, noResultsFound)
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, expired)
static QString cloudHistoryOneUploadText(qint64 count)
{
    DZ_L10N_FORMAT(kPreferencesCloudHistory, uploadsCountOne, GroupedCount{count});
}
QString PreferencesCloudHistory::uploadsCount(qint64 count)
{
    if (count == 1)
        return cloudHistoryOneUploadText(count);
    DZ_L10N_FORMAT(kPreferencesCloudHistory, uploadsCount, GroupedCount{count});
}
QString PreferencesCloudHistory::failedToDelete(const QString& fileName, const QString& reason)
{
    DZ_L10N_FORMAT(kPreferencesCloudHistory, failedToDelete, fileName, reason);
}
QString PreferencesCloudHistory::someFilesCouldNotBeDeleted(const QString& reason)
{
    DZ_L10N_FORMAT(kPreferencesCloudHistory, someFilesCouldNotBeDeleted, reason);
}
DZ_L10N_TEXT(PreferencesCloudHistory, kPreferencesCloudHistory, clearHistoryFailed)

DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, importTitle)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, importDescription)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, selectedArchive)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, archivePassphrase)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, enterArchivePassphrase)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, exportTitle)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, exportDescription)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, archiveContents)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, confirmPassphrase)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, reenterPassphrase)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, chooseDestination)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, passphrasesDoNotMatch)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, savePanelMessage)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, chooserMessage)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, importedCredentialsLoaded)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, invalidArchive)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, unsupportedArchiveFormat)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, unlockFailed)
DZ_L10N_TEXT(CloudTransfer, kCloudTransfer, randomizationFailed)
QString CloudTransfer::exportPassphraseTooShort(qint64 minimumLength)
{
    DZ_L10N_FORMAT(kCloudTransfer, exportPassphraseTooShort, minimumLength);
}
QString CloudTransfer::unsupportedSchemaVersion(qint64 version) { DZ_L10N_FORMAT(kCloudTransfer, unsupportedSchemaVersion, version); }
QString CloudTransfer::archiveContentsSummary(const QString& provider, const QString& bucket)
{
    DZ_L10N_FORMAT(kCloudTransfer, archiveContentsSummary, provider, bucket);
}
QString CloudTransfer::minimumPassphrase(qint64 minimumLength) { DZ_L10N_FORMAT(kCloudTransfer, minimumPassphrase, minimumLength); }
QString CloudTransfer::passphraseTooShort(qint64 minimumLength) { DZ_L10N_FORMAT(kCloudTransfer, passphraseTooShort, minimumLength); }
QString CloudTransfer::archiveSaved(const QString& path) { DZ_L10N_FORMAT(kCloudTransfer, archiveSaved, path); }

DZ_L10N_TEXT(CloudProvider, kCloudProvider, awsS3)
DZ_L10N_TEXT(CloudProvider, kCloudProvider, cloudflareR2)
DZ_L10N_TEXT(CloudProvider, kCloudProvider, googleDrive)
DZ_L10N_TEXT(CloudProvider, kCloudProvider, vuroCloud)

DZ_L10N_TEXT(CloudExpire, kCloudExpire, day1)
DZ_L10N_TEXT(CloudExpire, kCloudExpire, day3)
DZ_L10N_TEXT(CloudExpire, kCloudExpire, day7)
DZ_L10N_TEXT(CloudExpire, kCloudExpire, day14)
DZ_L10N_TEXT(CloudExpire, kCloudExpire, day30)
DZ_L10N_TEXT(CloudExpire, kCloudExpire, day60)
DZ_L10N_TEXT(CloudExpire, kCloudExpire, day90)
DZ_L10N_TEXT(CloudExpire, kCloudExpire, permanent)

DZ_L10N_TEXT(CloudOperation, kCloudOperation, notConfigured)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, invalidCredentials)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, linkCopiedUploading)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, invalidResponse)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, bucketValidationFailed)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadTitle)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadNoClipboardImage)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadClipboardCopyFailed)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, failedToEncodeKeychainValue)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, invalidRequestURLOrMethod)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, fileTooLarge)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, unsupportedFileType)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, quotaExceeded)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, rateLimited)
QString CloudOperation::secItemAddFailed(qint64 statusCode) { DZ_L10N_FORMAT(kCloudOperation, secItemAddFailed, statusCode); }
QString CloudOperation::secItemUpdateFailed(qint64 statusCode) { DZ_L10N_FORMAT(kCloudOperation, secItemUpdateFailed, statusCode); }
QString CloudOperation::deleteFailed(const QString& response) { DZ_L10N_FORMAT(kCloudOperation, deleteFailed, response); }
QString CloudOperation::uploadFailed(qint64 statusCode, const QString& message)
{
    DZ_L10N_FORMAT(kCloudOperation, uploadFailed, statusCode, message);
}
QString CloudOperation::networkError(const QString& reason) { DZ_L10N_FORMAT(kCloudOperation, networkError, reason); }
QString CloudOperation::fileNotFound(const QString& fileName) { DZ_L10N_FORMAT(kCloudOperation, fileNotFound, fileName); }
QString CloudOperation::signingFailed(const QString& reason) { DZ_L10N_FORMAT(kCloudOperation, signingFailed, reason); }
QString CloudOperation::keychainError(const QString& reason) { DZ_L10N_FORMAT(kCloudOperation, keychainError, reason); }
QString CloudOperation::copiedLinkUploadFailed(const QString& reason) { DZ_L10N_FORMAT(kCloudOperation, copiedLinkUploadFailed, reason); }
QString CloudOperation::getLifecycleConfigFailed(const QString& response)
{
    DZ_L10N_FORMAT(kCloudOperation, getLifecycleConfigFailed, response);
}
QString CloudOperation::setLifecycleConfigFailed(const QString& response)
{
    DZ_L10N_FORMAT(kCloudOperation, setLifecycleConfigFailed, response);
}
QString CloudOperation::deleteLifecycleConfigFailed(const QString& response)
{
    DZ_L10N_FORMAT(kCloudOperation, deleteLifecycleConfigFailed, response);
}
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadConfigureCloud)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadDropTitle)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadDropDescription)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadFormats)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadBrowse)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadPaste)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadResults)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, manualUploadCopyLinks)

DZ_L10N_TEXT(CloudPassword, kCloudPassword, notConfigured)
DZ_L10N_TEXT(CloudPassword, kCloudPassword, keychainAccessDenied)
DZ_L10N_TEXT(CloudPassword, kCloudPassword, keychainInteractionUnavailable)
DZ_L10N_TEXT(CloudPassword, kCloudPassword, couldntReadSavedPassword)

DZ_L10N_TEXT(CloudUsage, kCloudUsage, loadingStats)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, storage)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, objects)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, lifecycle)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, estimatedCostPerMonth)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, updatedPrefix)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, agoSuffix)
DZ_L10N_COUNTED(CloudUsage, kCloudUsage, elapsedSeconds)
DZ_L10N_COUNTED(CloudUsage, kCloudUsage, elapsedMinutes)
DZ_L10N_COUNTED(CloudUsage, kCloudUsage, elapsedHours)
DZ_L10N_COUNTED(CloudUsage, kCloudUsage, elapsedDays)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, cloudStatus)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, none)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, freeTier)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, notConfigured)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, couldntRefreshShowingCached)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, missingBucketListPermission)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, unauthorizedR2)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, unauthorizedGeneric)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, vuroCloudSection)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, files)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, uploadsToday)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, maxFileSize)
DZ_L10N_TEXT(CloudUsage, kCloudUsage, plan)
QString CloudUsage::storageUsedOfQuota(const QString& used, const QString& quota)
{
    DZ_L10N_FORMAT(kCloudUsage, storageUsedOfQuota, used, quota);
}
QString CloudUsage::elapsedTwoUnits(const QString& larger, const QString& smaller)
{
    DZ_L10N_FORMAT(kCloudUsage, elapsedTwoUnits, larger, smaller);
}
QString CloudUsage::daysExpire(qint64 days) { DZ_L10N_FORMAT(kCloudUsage, daysExpire, days); }
QString CloudUsage::listObjectsFailed(const QString& response) { DZ_L10N_FORMAT(kCloudUsage, listObjectsFailed, response); }

DZ_L10N_TEXT(CloudSettings, kCloudSettings, resetConfigurationTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, resetConfigurationMessage)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, importCredentialsTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, importCredentialsMessage)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, transferAlertTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, providerSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, accessKey)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, region)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, endpoint)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, expireTime)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, customDomain)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleCredentialsSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleClientId)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleClientSecret)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleSetupGuide)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleAuthSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleAuthorize)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleAuthorizing)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleAuthorized)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleFolderSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleFolderName)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, googleFolderDescription)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowPositionTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowPositionDescription)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowPositionTop)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowPositionCenter)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, uploadsWindowPositionBottom)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, storedSecurelyInKeychain)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, edit)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, skip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, reset)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, editCredentialsPasswordPrompt)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, importCredentialsPasswordPrompt)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, exportCredentialsPasswordPrompt)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, passwordRequiredTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, protectionPassword)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, verify)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, forgotPasswordResetConfiguration)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, protectCredentialsTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, protectCredentialsDescription)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, confirmPassword)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, setPassword)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, skipForNow)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, forgotPasswordInfo)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, skipPasswordProtectionTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, skipPasswordProtectionMessage)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, passwordsDoNotMatch)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, transferSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, importEncryptedArchive)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, importEncryptedArchiveDescription)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, provider)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, providerTooltip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, credentialsSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, accessKeyID)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, accessKeyTooltip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, secretAccessKey)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, secretKeyTooltip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, storageSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, bucketName)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, bucketTooltip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, regionTooltip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, endpointTooltipS3)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, endpointTooltipR2)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, customDomainTooltip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, fileExpirationSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, noLifecycleRuleWarning)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, lifecycleRuleInfo)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, protectionPasswordSection)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, password)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, passwordTooltip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, optional)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, confirmPasswordTooltip)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, protectionRecommendation)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, connectionVerifiedSuccessfully)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, limitedPermissionsWarning)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, testing)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, saveAndTest)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, proceedWithoutPasswordTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, proceedWithoutPasswordMessage)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, protectionPasswordsDoNotMatch)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, storageModeTitle)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, storageModeVuroCloud)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, storageModeCustom)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, storageModeVuroCloudDescription)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, storageModeCustomDescription)
DZ_L10N_TEXT(CloudSettings, kCloudSettings, vuroCloudExpireDescription)
QString CloudSettings::bucketDescription(const QString& bucket) { DZ_L10N_FORMAT(kCloudSettings, bucketDescription, bucket); }
QString CloudSettings::expiryNotActive(const QString& expiry) { DZ_L10N_FORMAT(kCloudSettings, expiryNotActive, expiry); }
QString CloudSettings::incorrectPasswordAttempts(qint64 attempts) { DZ_L10N_FORMAT(kCloudSettings, incorrectPasswordAttempts, attempts); }
QString CloudSettings::passwordMinimumLength(qint64 minimumLength) { DZ_L10N_FORMAT(kCloudSettings, passwordMinimumLength, minimumLength); }
QString CloudSettings::failedToSavePassword(const QString& reason) { DZ_L10N_FORMAT(kCloudSettings, failedToSavePassword, reason); }
QString CloudSettings::googleConnectedAs(const QString& account) { DZ_L10N_FORMAT(kCloudSettings, googleConnectedAs, account); }
QString CloudSettings::protectionPasswordMinimumLength(qint64 minimumLength)
{
    DZ_L10N_FORMAT(kCloudSettings, protectionPasswordMinimumLength, minimumLength);
}
QString CloudSettings::configurationSavedButPasswordSetupFailed(const QString& reason)
{
    DZ_L10N_FORMAT(kCloudSettings, configurationSavedButPasswordSetupFailed, reason);
}

// Error descriptions.
QString Network::fileUnreadable(const QString& file) { DZ_L10N_FORMAT(kNetwork, fileUnreadable, file); }
DZ_L10N_TEXT(Network, kNetwork, cancelled)
DZ_L10N_TEXT(Network, kNetwork, timedOut)
DZ_L10N_TEXT(Network, kNetwork, requestFailed)
QString Network::requestFailedWithReason(const QString& reason)
{
    DZ_L10N_FORMAT(kNetwork, requestFailedWithReason, reason);
}
DZ_L10N_TEXT(Network, kNetwork, onlyHTTPAddresses)
DZ_L10N_TEXT(Network, kNetwork, headerCannotBeSent)
DZ_L10N_TEXT(Network, kNetwork, secureConnectionsUnavailable)
DZ_L10N_TEXT(Network, kNetwork, responseIncomplete)
DZ_L10N_TEXT(Network, kNetwork, responseInvalidLength)
DZ_L10N_TEXT(Network, kNetwork, responseTooLarge)
DZ_L10N_TEXT(Network, kNetwork, responseHeadersTooLarge)
DZ_L10N_TEXT(Network, kNetwork, responseNotHTTP)
DZ_L10N_TEXT(Network, kNetwork, responseHeadersMalformed)
DZ_L10N_TEXT(Network, kNetwork, responseInvalidChunk)
DZ_L10N_TEXT(CloudOperation, kCloudOperation, noBrowserForSignIn)

} // namespace L10n
