#include "Services/Network/HTTPResponseParser.h"

#include <gtest/gtest.h>

#include <optional>

using State = HTTPResponseParser::State;

namespace {

// Feeds the bytes one at a time, so every split point of the response is crossed.
State feedByteByByte(HTTPResponseParser& parser, const QByteArray& bytes)
{
    State state = State::incomplete;
    for (const char c : bytes)
        state = parser.feed(QByteArrayView(&c, 1));
    return state;
}

} // namespace

TEST(HTTPResponseParser, ReadsWholeResponsesWhateverHowTheyArrive)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool endsAtClose;  // the body runs to the connection's end
        int status;
        QByteArray body;
        bool keeps;
    } cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nETag: \"a\"\r\n\r\nhello", false, 200, "hello", true},
        {"chunked with extensions and trailers",
         "HTTP/1.1 201 Created\r\nTransfer-Encoding: chunked\r\n\r\n4;ext=1\r\nwiki\r\n5\r\npedia\r\nD\r\n in\r\n\r\nchunks\r\n0\r\nX-Trailer: t\r\n\r\n",
         false, 201, "wikipedia in\r\n\r\nchunks", true},
        {"interim answers first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
         false, 200, "ok", true},
        {"no content", "HTTP/1.1 204 No Content\r\nContent-Length: 10\r\n\r\n", false, 204, "", true},
        {"bare line feeds and a folded header", "HTTP/1.1 404 Not Found\nX-A: one\n two\nContent-Length: 3\n\nnot", false, 404, "not", true},
        {"close requested", "HTTP/1.1 500 Internal\r\nConnection: Keep-Alive, close\r\nContent-Length: 1\r\n\r\nx", false, 500, "x", false},
        {"HTTP/1.0", "HTTP/1.0 200 OK\r\nContent-Length: 1\r\n\r\nx", false, 200, "x", false},
        {"HTTP/1.0 kept alive", "HTTP/1.0 200 OK\r\nConnection: keep-alive\r\nContent-Length: 1\r\n\r\nx", false, 200, "x", true},
        {"body to the end", "HTTP/1.1 403 Forbidden\r\nContent-Type: application/xml\r\n\r\n<Error/>", true, 403, "<Error/>", false},
        {"other coding runs to the end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\nzz", true, 200, "zz", false},
    };
    for (const auto& c : cases) {
        for (const bool whole : {true, false}) {
            HTTPResponseParser parser;
            State state = whole ? parser.feed(c.bytes) : feedByteByByte(parser, c.bytes);
            if (c.endsAtClose) {
                EXPECT_EQ(state, State::incomplete) << c.name;
                state = parser.finish();
            }
            ASSERT_EQ(state, State::complete) << c.name << (whole ? "" : " (byte by byte) ") << parser.error().toStdString();
            EXPECT_EQ(parser.response().statusCode, c.status) << c.name;
            EXPECT_EQ(parser.response().body, c.body) << c.name;
            EXPECT_EQ(parser.keepsConnection(), c.keeps) << c.name;
        }
    }

    HTTPResponseParser folded;
    folded.feed("HTTP/1.1 200 OK\r\nx-a: one\r\n two\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(folded.response().header("X-A"), "one two");
}

TEST(HTTPResponseParser, RefusesWhatIsNotAWellFormedResponse)
{
    const struct {
        const char* name;
        QByteArray bytes;
        bool close;  // the connection ends after the bytes
    } cases[] = {
        {"not HTTP", "SSH-2.0-OpenSSH_9.2\r\n", false},
        {"no status", "HTTP/1.1 OK\r\n\r\n", false},
        {"length with letters", "HTTP/1.1 200 OK\r\nContent-Length: 12abc\r\n\r\n", false},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", false},
        {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false},
        {"huge length", "HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n", false},
        {"bad chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false},
        {"chunk without its end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabX\r\n", false},
        {"header without a name", "HTTP/1.1 200 OK\r\n: value\r\n\r\n", false},
        {"endless headers", "HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(HTTPResponseParser::maxHeadBytes, 'a'), false},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true},
        {"closed in the headers", "HTTP/1.1 200 OK\r\nContent", true},
    };
    for (const auto& c : cases) {
        HTTPResponseParser parser;
        State state = parser.feed(c.bytes);
        if (c.close)
            state = parser.finish();
        EXPECT_EQ(state, State::invalid) << c.name;
        EXPECT_FALSE(parser.error().isEmpty()) << c.name;
        EXPECT_FALSE(parser.keepsConnection()) << c.name;
    }

    // Nothing received at all is told apart from a cut-short answer.
    HTTPResponseParser silent;
    EXPECT_EQ(silent.finish(), State::invalid);
    EXPECT_FALSE(silent.hasReceivedBytes());
}

TEST(HTTPResponseParser, BytesAfterTheResponseKeepTheConnectionFromReuse)
{
    HTTPResponseParser parser;
    ASSERT_EQ(parser.feed("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokHTTP/1.1 200"), State::complete);
    EXPECT_EQ(parser.response().body, "ok");
    EXPECT_FALSE(parser.keepsConnection());
}
