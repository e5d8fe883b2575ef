#pragma once

#include "Shared/Localization/L10nCore.h"

// Text recognition, QR reading and the custom recognition endpoint.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::OCR {
QString capturingContent();
QString extractingContent();
QString preparingFirstUse();
QString imageConversionFailed();
QString noTextFound();
QString clipboardWriteFailed();
QString notificationCopiedTitle();
QString notificationNoTextTitle();
QString notificationNoTextBody();
QString notificationFailedTitle();
QString notificationFailedBody();
QString qrCodesLabel();
QString qrTextOnlyUnsupported();
QString linkDetectedTitle();
QString openAllLinks();
QString copyLink();
QString linkCopiedToast();
QString remoteErrorInvalidBaseURL();
QString remoteErrorInsecureEndpoint();
QString remoteErrorImageEncodingFailed();
QString remoteErrorUnauthorized();
QString remoteErrorInvalidResponse();
QString openLinkAccessibility(const QString& link);
QString remoteErrorHTTPStatus(qint64 statusCode);
QString remoteErrorUnreachable(const QString& reason);
QString recognitionFailed(const QString& reason);
QString linksDetectedTitle(qint64 count);
QString keychainEncodingFailed();
QString keychainSaveFailed(qint64 status);
} // namespace L10n::OCR
