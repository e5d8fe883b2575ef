#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// A web link of recognised text. `url` is the parsed address that opening, copying and every check
// use; QUrl keeps its scheme and host in lower case, so `text` keeps the link as the text spells
// it ("http://" put before a "www." or bare address), for its shown form.
struct OCRWebLink {
    QUrl url;
    QString text;

    OCRWebLink() = default;
    // A link known only by its address: spelled as its absolute string.
    OCRWebLink(QUrl url); // NOLINT(google-explicit-constructor): a link is often given as a URL
    OCRWebLink(QUrl url, QString text);

    bool operator==(const OCRWebLink&) const = default;
};

// The web links of recognised text and the short form shown for each.
namespace OCRLinkDetector {

// At most `limit` http and https links with a host, in text order; links that differ only in the
// letter case of scheme or host or by one trailing slash count once (the first is kept).
QList<OCRWebLink> detectWebLinks(const QString& text, int limit);

// The link as the text spells its scheme and host, without its "http://" or "https://" prefix
// (any letter case) and one trailing slash.
QString displayString(const OCRWebLink& link);

} // namespace OCRLinkDetector
