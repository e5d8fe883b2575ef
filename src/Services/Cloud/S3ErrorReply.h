#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The error document an S3-compatible storage sends with a failed request:
// <Error><Code>…</Code><Message>…</Message>…</Error>.
namespace S3ErrorReply {

struct Fields {
    QString code;
    QString message;
};

// The document's code and message, XML entities resolved; none when `body` is no such document.
std::optional<Fields> parse(const QByteArray& body);
// What a person is shown of a failed request's reply: the document's message (its code when it
// has none); a body that is not such a document as text, at most 300 characters; `noBody` for an
// empty reply or bytes that are not UTF-8.
QString userMessage(const QByteArray& body, const QString& noBody);

} // namespace S3ErrorReply
