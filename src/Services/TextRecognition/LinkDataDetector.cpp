#include "Services/TextRecognition/LinkDataDetector.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

const QRegularExpression& pattern()
{
    static const QRegularExpression re(
        uR"((?<![\w@.+\-])(?:)"
        uR"((?<scheme>[A-Za-z][A-Za-z0-9+.\-]*://[^\s<>"]+))"
        uR"(|(?<mailto>mailto:[^\s<>"]+))"
        uR"(|(?<email>[A-Za-z0-9._%+\-]+@[A-Za-z0-9\-]+(?:\.[A-Za-z0-9\-]+)*\.[A-Za-z]{2,}))"
        uR"(|(?<www>www\.[A-Za-z0-9\-]+(?:\.[A-Za-z0-9\-]+)*(?:[/?#][^\s<>"]*)?))"
        uR"(|(?<bare>[A-Za-z0-9\-]+(?:\.[A-Za-z0-9\-]+)*\.)"
        uR"((?:com|org|net|edu|gov|io|dev|app|ai|co|me|info|biz|uk|de|fr|vn|jp|cn|ru|es|kr|us|eu|ca|au))"
        uR"((?![A-Za-z0-9\-])(?::\d+)?(?:[/?#][^\s<>"]*)?))"
        uR"())"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

// Removes sentence punctuation and unpaired closing brackets from the end of a match.
QString trimmedMatch(QString text)
{
    while (!text.isEmpty()) {
        const QChar last = text.back();
        if (u".,;:!?'\""_s.contains(last)) {
            text.chop(1);
            continue;
        }
        const QChar open = last == u')' ? u'(' : last == u']' ? u'[' : last == u'}' ? u'{' : QChar();
        if (!open.isNull() && text.count(open) < text.count(last)) {
            text.chop(1);
            continue;
        }
        break;
    }
    return text;
}

} // namespace

QList<LinkDataDetector::Match> LinkDataDetector::matches(const QString& text)
{
    QList<Match> found;
    auto it = pattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString trimmed = trimmedMatch(match.captured(0));
        QString link = trimmed;
        if (!match.captured(u"email"_s).isEmpty())
            link = u"mailto:"_s + link;
        else if (!match.captured(u"www"_s).isEmpty() || !match.captured(u"bare"_s).isEmpty())
            link = u"http://"_s + link;
        const QUrl url(link, QUrl::TolerantMode);
        if (url.isValid() && !url.scheme().isEmpty())
            found.append({url, match.capturedStart(), trimmed.size()});
    }
    return found;
}

QList<QUrl> LinkDataDetector::links(const QString& text)
{
    QList<QUrl> urls;
    for (const Match& match : matches(text))
        urls.append(match.url);
    return urls;
}
