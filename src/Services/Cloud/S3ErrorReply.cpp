#include "Services/Cloud/S3ErrorReply.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

std::optional<S3ErrorReply::Fields> S3ErrorReply::parse(const QByteArray& body)
{
    QXmlStreamReader reader(body);
    if (!reader.readNextStartElement() || reader.name() != u"Error"_s)
        return std::nullopt;
    Fields fields;
    bool any = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == u"Code"_s) {
            fields.code = reader.readElementText().trimmed();
            any = true;
        } else if (reader.name() == u"Message"_s) {
            fields.message = reader.readElementText().trimmed();
            any = true;
        } else {
            reader.skipCurrentElement();
        }
    }
    if (!any || (reader.hasError() && fields.code.isEmpty() && fields.message.isEmpty()))
        return std::nullopt;
    return fields;
}

QString S3ErrorReply::userMessage(const QByteArray& body, const QString& noBody)
{
    if (const std::optional<Fields> fields = parse(body)) {
        if (!fields->message.isEmpty())
            return fields->message;
        if (!fields->code.isEmpty())
            return fields->code;
    }
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = QString(decoder.decode(body)).trimmed();
    if (decoder.hasError() || text.isEmpty())
        return noBody;
    constexpr qsizetype kLongest = 300;
    return text.size() > kLongest ? text.left(kLongest) + u'\u2026' : text;
}
