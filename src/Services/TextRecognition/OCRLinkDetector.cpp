#include "Services/TextRecognition/OCRLinkDetector.h"

#include <QRegularExpression>
#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Every link-like run of the text, in text order: addresses with a scheme ("https://…",
// "ftp://…", "mailto:…"), "www." addresses (read as http) and e-mail addresses (read as mailto),
// handed to `visit` until it answers false.
void enumerateLinks(const QString& text, const std::function<bool(const QUrl&)>& visit)
{
    static const QRegularExpression pattern(
        uR"((?<![\w@.+-])(?:(?<scheme>[a-z][a-z0-9+.-]*://[^\s<>"'`]*|mailto:[^\s<>"'`]+)|(?<www>www\.[^\s<>"'`]+)|(?<mail>[\w.+-]+@[\w-]+(?:\.[\w-]+)+)))"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString candidate = match.captured();
        // Sentence punctuation after an address is not part of it.
        while (!candidate.isEmpty() && u".,;:!?)]}"_s.contains(candidate.back()))
            candidate.chop(1);
        if (candidate.isEmpty())
            continue;
        if (match.hasCaptured(u"www"_s))
            candidate.prepend(u"http://"_s);
        else if (match.hasCaptured(u"mail"_s))
            candidate.prepend(u"mailto:"_s);
        const QUrl url(candidate, QUrl::TolerantMode);
        if (url.isValid() && !visit(url))
            return;
    }
}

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
    enumerateLinks(text, [&](const QUrl& url) {
        if (!isWebURL(url))
            return true;
        const QString key = dedupeKey(url);
        if (seen.contains(key))
            return true;
        seen.insert(key);
        links.append(url);
        return links.size() < limit;
    });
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
