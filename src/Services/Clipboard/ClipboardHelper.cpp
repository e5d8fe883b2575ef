#include "Services/Clipboard/ClipboardHelper.h"

#include <QImage>

void ClipboardHelper::copyImage(const QImage&, std::optional<ImageFormat>) {}
void ClipboardHelper::copyImage(const QUrl&) {}
void ClipboardHelper::copyImageOffMain(const QUrl&, std::function<void()> done)
{
    if (done)
        done();
}
void ClipboardHelper::copyBitmap(const QImage&, double, std::function<void(bool)> done)
{
    if (done)
        done(false);
}
void ClipboardHelper::copyMediaFile(const QUrl&) {}
void ClipboardHelper::copyFileURLs(const QList<QUrl>&) {}
bool ClipboardHelper::isReferencedByGeneralPasteboard(const QUrl&) { return false; }
std::optional<ClipboardHelper::BitmapPayload> ClipboardHelper::bitmapPasteboardPayload(const QImage&, double)
{
    return std::nullopt;
}
qint64 ClipboardHelper::changeCount() { return 0; }
std::optional<QString> ClipboardHelper::pasteboardImageType(const QString&) { return std::nullopt; }
