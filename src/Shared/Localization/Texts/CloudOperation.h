#pragma once

#include "Shared/Localization/L10nCore.h"

// Cloud storage errors and upload notices.
// Defined in Tables/CloudTable.cpp, the "Cloud" strings table.
namespace L10n::CloudOperation {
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
QString noBrowserForSignIn();
} // namespace L10n::CloudOperation
