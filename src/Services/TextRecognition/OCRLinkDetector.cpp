#include "Services/TextRecognition/OCRLinkDetector.h"

#include "Services/TextRecognition/LinkDataDetector.h"

#include <QSet>

#include <algorithm>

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

// The absolute string of the link's URL with its scheme and host spelled as the link's text
// spells them, where the two agree but for letter case (an address in another script, which the
// URL holds in its ASCII form, keeps the URL's).
QString spelledAbsoluteString(const OCRWebLink& link)
{
    QString absolute = absoluteString(link.url);
    const qsizetype authority = absolute.indexOf("://"_L1);
    if (authority < 0)
        return absolute;
    qsizetype end = absolute.size();
    for (const QChar c : {u'/', u'?', u'#'}) {
        const qsizetype at = absolute.indexOf(c, authority + 3);
        if (at >= 0)
            end = std::min(end, at);
    }
    const QStringView spelled = QStringView(link.text).left(end);
    if (spelled.size() == end && spelled.compare(QStringView(absolute).left(end), Qt::CaseInsensitive) == 0)
        absolute.replace(0, end, spelled.toString());
    return absolute;
}

} // namespace

OCRWebLink::OCRWebLink(QUrl url)
    : url(std::move(url))
    , text(absoluteString(this->url))
{
}

OCRWebLink::OCRWebLink(QUrl url, QString text)
    : url(std::move(url))
    , text(std::move(text))
{
}

namespace OCRLinkDetector {

QList<OCRWebLink> detectWebLinks(const QString& text, int limit)
{
    QList<OCRWebLink> links;
    if (limit <= 0 || text.isEmpty())
        return links;
    QSet<QString> seen;
    for (const LinkDataDetector::Match& match : LinkDataDetector::matches(text)) {
        if (!isWebURL(match.url))
            continue;
        const QString key = dedupeKey(match.url);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // A "www." or bare address is read as http, as the detector reads it.
        QString spelled = text.mid(match.location, match.length);
        if (!spelled.startsWith(match.url.scheme() + "://"_L1, Qt::CaseInsensitive))
            spelled.prepend("http://"_L1);
        links.append(OCRWebLink(match.url, spelled));
        if (links.size() == limit)
            break;
    }
    return links;
}

QString displayString(const OCRWebLink& link)
{
    QString text = spelledAbsoluteString(link);
    if (text.startsWith("https://"_L1, Qt::CaseInsensitive))
        text.remove(0, 8);
    else if (text.startsWith("http://"_L1, Qt::CaseInsensitive))
        text.remove(0, 7);
    if (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

} // namespace OCRLinkDetector
