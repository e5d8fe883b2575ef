#include "Services/Network/HTTPResponseParser.h"

#include "Shared/Localization/Texts/Network.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMaxChunkLine = 1024;

// The comma-separated tokens of a header value, trimmed and in lower case.
QList<QByteArray> tokens(const QByteArray& value)
{
    QList<QByteArray> list;
    for (const QByteArray& part : value.split(','))
        if (const QByteArray token = part.trimmed().toLower(); !token.isEmpty())
            list << token;
    return list;
}

bool isToken(QByteArrayView name)
{
    return !name.isEmpty() && std::ranges::all_of(name, [](char c) {
        return c > ' ' && c < 127 && !QByteArrayView("()<>@,;:\\\"/[]?={}").contains(c);
    });
}

} // namespace

HTTPResponseParser::State HTTPResponseParser::feed(QByteArrayView bytes)
{
    if (m_state != State::incomplete)
        return m_state;
    m_receivedBytes = m_receivedBytes || !bytes.isEmpty();
    m_buffer.append(bytes);
    return parse();
}

HTTPResponseParser::State HTTPResponseParser::finish()
{
    if (m_state != State::incomplete)
        return m_state;
    if (m_step == Step::bodyToEnd) {
        m_step = Step::done;
        return m_state = State::complete;
    }
    return fail(L10n::Network::responseIncomplete());
}

bool HTTPResponseParser::keepsConnection() const
{
    return m_state == State::complete && !m_closeRequested && (m_minorVersion >= 1 || m_keepAliveRequested)
        && m_remaining == 0 && m_buffer.isEmpty();
}

HTTPResponseParser::State HTTPResponseParser::fail(const QString& reason)
{
    m_error = reason;
    m_buffer.clear();
    return m_state = State::invalid;
}

bool HTTPResponseParser::takeLine(QByteArray& line)
{
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0)
        return false;
    line = m_buffer.left(end);
    if (line.endsWith('\r'))
        line.chop(1);
    m_buffer.remove(0, end + 1);
    return true;
}

bool HTTPResponseParser::appendBody(QByteArrayView bytes)
{
    if (m_response.body.size() + bytes.size() > maxBodyBytes)
        return false;
    m_response.body.append(bytes);
    return true;
}

HTTPResponseParser::State HTTPResponseParser::startBody()
{
    const int status = m_response.statusCode;
    if (status == 204 || status == 304 || status < 200) {
        m_step = Step::done;
        return State::complete;
    }
    if (const QByteArray coding = m_response.header("Transfer-Encoding"); !coding.isEmpty()) {
        // Chunked when it is the last coding; any other coding runs to the connection's end.
        const QList<QByteArray> codings = tokens(coding);
        m_step = !codings.isEmpty() && codings.last() == "chunked" ? Step::chunkSize : Step::bodyToEnd;
        m_closeRequested = m_closeRequested || m_step == Step::bodyToEnd;
        return State::incomplete;
    }
    std::optional<qint64> length;
    for (const auto& [name, value] : std::as_const(m_response.headers)) {
        if (name.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        bool ok = false;
        const QByteArray digits = value.trimmed();
        const qint64 parsed = digits.toLongLong(&ok);
        if (!ok || parsed < 0 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })
            || (length && *length != parsed))
            return fail(L10n::Network::responseInvalidLength());
        length = parsed;
    }
    if (!length) {
        m_step = Step::bodyToEnd;
        m_closeRequested = true;
        return State::incomplete;
    }
    if (*length > maxBodyBytes)
        return fail(L10n::Network::responseTooLarge());
    m_remaining = *length;
    m_step = m_remaining == 0 ? Step::done : Step::lengthBody;
    return m_step == Step::done ? State::complete : State::incomplete;
}

HTTPResponseParser::State HTTPResponseParser::parse()
{
    QByteArray line;
    for (;;) {
        switch (m_step) {
        case Step::statusLine:
        case Step::headers:
        case Step::chunkSize:
        case Step::chunkEnd:
        case Step::trailers: {
            // Chunk lines are short; the head (status, headers, trailers) has a limit of its own.
            const bool chunkLine = m_step == Step::chunkSize || m_step == Step::chunkEnd;
            const qsizetype limit = chunkLine ? kMaxChunkLine : maxHeadBytes - m_headBytes;
            const qsizetype before = m_buffer.size();
            if (!takeLine(line))
                return m_buffer.size() > limit ? fail(L10n::Network::responseHeadersTooLarge()) : State::incomplete;
            if (before - m_buffer.size() > limit)
                return fail(L10n::Network::responseHeadersTooLarge());
            if (!chunkLine)
                m_headBytes += before - m_buffer.size();
            break;
        }
        case Step::lengthBody:
        case Step::chunkData: {
            const qsizetype taken = qsizetype(std::min<qint64>(m_remaining, m_buffer.size()));
            if (!appendBody(QByteArrayView(m_buffer).first(taken)))
                return fail(L10n::Network::responseTooLarge());
            m_buffer.remove(0, taken);
            m_remaining -= taken;
            if (m_remaining > 0)
                return State::incomplete;
            m_step = m_step == Step::lengthBody ? Step::done : Step::chunkEnd;
            continue;
        }
        case Step::bodyToEnd:
            if (!appendBody(m_buffer))
                return fail(L10n::Network::responseTooLarge());
            m_buffer.clear();
            return State::incomplete;
        case Step::done:
            return m_state = State::complete;
        }

        switch (m_step) {
        case Step::statusLine: {
            // "HTTP/1.x NNN reason"
            if (line.size() < 12 || !line.startsWith("HTTP/1.") || line[8] != ' ' || (line.size() > 12 && line[12] != ' ')
                || !std::ranges::all_of(QByteArrayView(line).sliced(9, 3), [](char c) { return c >= '0' && c <= '9'; })
                || line[7] < '0' || line[7] > '9')
                return fail(L10n::Network::responseNotHTTP());
            m_minorVersion = line[7] - '0';
            m_response = URLResponse();
            m_response.statusCode = line.sliced(9, 3).toInt();
            m_closeRequested = false;
            m_keepAliveRequested = false;
            m_step = Step::headers;
            break;
        }
        case Step::headers: {
            if (line.isEmpty()) {
                // An interim answer (100 Continue and its kind) comes before the real one.
                if (m_response.statusCode >= 100 && m_response.statusCode < 200 && m_response.statusCode != 101) {
                    m_step = Step::statusLine;
                    break;
                }
                if (const State body = startBody(); body != State::incomplete)
                    return body == State::complete ? (m_state = State::complete) : body;
                break;
            }
            if (line[0] == ' ' || line[0] == '\t') {
                // An obsolete continuation of the previous value.
                if (m_response.headers.isEmpty())
                    return fail(L10n::Network::responseHeadersMalformed());
                m_response.headers.last().second += ' ' + line.trimmed();
                break;
            }
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0 || !isToken(QByteArrayView(line).first(colon)))
                return fail(L10n::Network::responseHeadersMalformed());
            const QByteArray name = line.left(colon);
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name.compare("Connection", Qt::CaseInsensitive) == 0) {
                m_closeRequested = m_closeRequested || tokens(value).contains("close");
                m_keepAliveRequested = m_keepAliveRequested || tokens(value).contains("keep-alive");
            }
            m_response.headers.append({name, value});
            break;
        }
        case Step::chunkSize: {
            const qsizetype extension = line.indexOf(';');
            const QByteArray size = (extension < 0 ? line : line.left(extension)).trimmed();
            bool ok = false;
            const qint64 parsed = size.toLongLong(&ok, 16);
            if (!ok || parsed < 0 || size.isEmpty() || size.size() > 15 || size.startsWith('-') || size.startsWith('+'))
                return fail(L10n::Network::responseInvalidChunk());
            if (m_response.body.size() + parsed > maxBodyBytes)
                return fail(L10n::Network::responseTooLarge());
            m_remaining = parsed;
            m_step = parsed == 0 ? Step::trailers : Step::chunkData;
            break;
        }
        case Step::chunkEnd:
            if (!line.isEmpty())
                return fail(L10n::Network::responseInvalidChunk());
            m_step = Step::chunkSize;
            break;
        case Step::trailers:
            if (line.isEmpty())
                m_step = Step::done;
            break;
        default:
            break;
        }
    }
}
