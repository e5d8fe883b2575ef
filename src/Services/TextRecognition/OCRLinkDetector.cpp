#include "Services/TextRecognition/OCRLinkDetector.h"

#include "Services/TextRecognition/LinkDataDetector.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

bool isWebURL(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == "http"_L1 || scheme == "https"_L1) && !url.host().isEmpty();
}

QString absoluteString(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

QString dedupeKey(const QUrl& url)
{
    QUrl normalised = url;
    normalised.setScheme(url.scheme().toLower());
    normalised.setHost(url.host().toLower());
    QString key = normalised.isValid() ? absoluteString(normalised) : absoluteString(url);
    if (key.endsWith(u'/'))
        key.chop(1);
    return key;
}

} // namespace

namespace OCRLinkDetector {

QList<QUrl> detectWebLinks(const QString& text, int limit)
{
    QList<QUrl> links;
    if (limit <= 0 || text.isEmpty())
        return links;
    QSet<QString> seen;
    for (const QUrl& url : LinkDataDetector::links(text)) {
        if (!isWebURL(url))
            continue;
        const QString key = dedupeKey(url);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        links.append(url);
        if (links.size() == limit)
            break;
    }
    return links;
}

QString displayString(const QUrl& url)
{
    QString text = absoluteString(url);
    if (text.startsWith("https://"_L1, Qt::CaseInsensitive))
        text.remove(0, 8);
    else if (text.startsWith("http://"_L1, Qt::CaseInsensitive))
        text.remove(0, 7);
    if (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

} // namespace OCRLinkDetector
