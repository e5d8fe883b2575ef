#pragma once

#include "Services/TextRecognition/OCRLinkDetector.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

class AppToastManager;
class OCRResultNotifier;
class OCRService;
class QRCodeService;
class SoundManager;

// What the text recognition capture works with besides the view model. Every member is required
// except `showLinkPrompt`.
struct OCRCaptureServices {
    OCRService* recognizer = nullptr;
    const QRCodeService* qrCodes = nullptr;
    OCRResultNotifier* notifier = nullptr;
    AppToastManager* toasts = nullptr;
    SoundManager* sounds = nullptr;
    // The program's active language, the preferred recognition language ("en", "zh-Hans").
    std::function<QString()> recognitionLanguage;
    // The tray item: whether it is shown, and its processing indicator.
    std::function<bool()> isMenuBarIconVisible;
    std::function<void(bool processing)> setProcessing;
    // Offers the web links of the copied text; empty: none are offered.
    std::function<void(const QList<OCRWebLink>& links)> showLinkPrompt;
};
