#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// Finds links in free text, as a system link detector does: addresses with a scheme
// ("https://…", "ftp://…", "mailto:…"), "www." hosts and bare domains of common top-level domains
// (read as http), and e-mail addresses (read as mailto). Trailing sentence punctuation and unpaired
// closing brackets are not part of a link. Matches come in text order; repeats are kept.
namespace LinkDataDetector {
struct Match {
    QUrl url;
    qsizetype location = 0;  // of the link's text, in UTF-16 code units
    qsizetype length = 0;
};
QList<Match> matches(const QString& text);
// The URLs of matches().
QList<QUrl> links(const QString& text);
}
