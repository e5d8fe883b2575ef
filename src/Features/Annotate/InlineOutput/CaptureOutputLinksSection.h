#pragma once

#include "Services/TextRecognition/OCRLinkDetector.h"

#include <QList>
#include <QUrl>
#include <QWidget>

#include <functional>

// The web links found in an output: the heading, then per link its whole address (wrapped, as
// plain text, and as tooltip), "Copy link" and "Open". Only http and https links with a host are opened,
// on the click, through the desktop's handler.
class CaptureOutputLinksSection : public QWidget {
    Q_OBJECT
public:
    // What the row buttons do; empty: CaptureOutputClipboard::copy and QDesktopServices::openUrl.
    struct Actions {
        std::function<void(const QString& text)> copy;
        std::function<bool(const QUrl& url)> open;
    };

    explicit CaptureOutputLinksSection(QList<OCRWebLink> links, QWidget* parent = nullptr);
    CaptureOutputLinksSection(QList<OCRWebLink> links, Actions actions, QWidget* parent = nullptr);

    const QList<OCRWebLink>& links() const { return m_links; }

    // Whether `url` may be opened: http or https, with a host.
    static bool isOpenable(const QUrl& url);
    // Opens `url` when openable, through `open` (QDesktopServices::openUrl by default); false,
    // opening nothing, otherwise.
    static bool openLink(const QUrl& url, const std::function<bool(const QUrl&)>& open = {});

private:
    QList<OCRWebLink> m_links;
};
