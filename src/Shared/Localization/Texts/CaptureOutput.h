#pragma once

#include "Shared/Localization/L10nCore.h"

// The capture output panels: image to text, QR code, translation.
// Defined in Tables/CaptureTable.cpp, the "Capture" strings table.
namespace L10n::CaptureOutput {
QString copyText();
QString imageToTextTitle();
QString linksDetected();
QString noTextFound();
QString selectAllText();
QString copyTextLowercase();
QString readQRCodeTitle();
QString readingQRCode();
QString noQRCodeDetected();
QString translateTitle();
QString translateInto();
QString translating();
QString noTranslatableContent();
QString unableToTranslate();
QString viewOriginalText();
QString viewTranslation();
// Toasts of the in-place capture's outputs (keys under "screen-capture.output.").
QString savedToClipboard();
QString copyImageFailed();
// A text (link, payload, recognised or translated text) did not reach the clipboard.
QString copyTextFailed();
QString renderFailed();
// The translation target languages (keys under "ocr.translate.language.").
QString languageArabic();
QString languageChineseSimplified();
QString languageChineseTraditional();
QString languageEnglish();
QString languageFrench();
QString languageGerman();
QString languageHindi();
QString languageIndonesian();
QString languageItalian();
QString languageJapanese();
QString languageKorean();
QString languagePolish();
QString languagePortuguese();
QString languageRussian();
QString languageSpanish();
QString languageThai();
QString languageVietnamese();
} // namespace L10n::CaptureOutput
