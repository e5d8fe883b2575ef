#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The web links of recognised text and the short form shown for each.
namespace OCRLinkDetector {

// At most `limit` http and https links with a host, in text order; links that differ only in the
// letter case of scheme or host or by one trailing slash count once (the first is kept).
QList<QUrl> detectWebLinks(const QString& text, int limit);

// The link without its "http://" or "https://" prefix (any letter case) and one trailing slash.
QString displayString(const QUrl& url);

} // namespace OCRLinkDetector
