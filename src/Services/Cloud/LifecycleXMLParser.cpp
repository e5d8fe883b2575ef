#include "Services/Cloud/LifecycleXMLParser.h"

#include <QStringDecoder>

namespace {

constexpr QByteArrayView kOpen{"<Rule>"};
constexpr QByteArrayView kClose{"</Rule>"};
// Rules written under the earlier id are the program's as well, so a save replaces them.
constexpr QByteArrayView kMarkers[] = {"<ID>didorazozavoru-auto-expire</ID>", "<ID>vuroscreenshot-auto-expire</ID>"};

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(bytes);  // decodes only when made a QString
    return !decoder.hasError();
}

} // namespace

QList<QByteArray> LifecycleXMLParser::parseRules(QByteArrayView document)
{
    QList<QByteArray> rules;
    if (!isUtf8(document))
        return rules;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = document.indexOf(kOpen, from);
        if (open < 0)
            break;
        const qsizetype close = document.indexOf(kClose, open + kOpen.size());
        if (close < 0)
            break;
        from = close + kClose.size();
        rules.append(document.sliced(open, from - open).toByteArray());
    }
    return rules;
}

bool LifecycleRules::isProgramRule(QByteArrayView fragment)
{
    for (const QByteArrayView marker : kMarkers)
        if (fragment.contains(marker))
            return true;
    return false;
}

QByteArray LifecycleRules::programRule(int days)
{
    return "<Rule><ID>" + QByteArray(ruleId.data(), ruleId.size()) + "</ID><Filter><Prefix>" + QByteArray(prefix.data(), prefix.size()) +
           "</Prefix></Filter><Status>Enabled</Status><Expiration><Days>" + QByteArray::number(days) +
           "</Days></Expiration><AbortIncompleteMultipartUpload><DaysAfterInitiation>" +
           QByteArray::number(abortIncompleteAfterDays) + "</DaysAfterInitiation></AbortIncompleteMultipartUpload></Rule>";
}

QByteArray LifecycleRules::configuration(const QList<QByteArray>& rules)
{
    return "<LifecycleConfiguration>" + rules.join() + "</LifecycleConfiguration>";
}
