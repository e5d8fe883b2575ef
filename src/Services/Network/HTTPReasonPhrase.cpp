#include "Services/Network/HTTPReasonPhrase.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

struct Phrase {
    int status;
    QStringView text;
};

constexpr std::array kPhrases{
    Phrase{100, u"continue"},
    Phrase{101, u"switching protocols"},
    Phrase{200, u"no error"},
    Phrase{201, u"created"},
    Phrase{202, u"accepted"},
    Phrase{203, u"non-authoritative information"},
    Phrase{204, u"no content"},
    Phrase{205, u"reset content"},
    Phrase{206, u"partial content"},
    Phrase{300, u"multiple choices"},
    Phrase{301, u"moved permanently"},
    Phrase{302, u"found"},
    Phrase{303, u"see other"},
    Phrase{304, u"not modified"},
    Phrase{305, u"use proxy"},
    Phrase{307, u"temporary redirect"},
    Phrase{400, u"bad request"},
    Phrase{401, u"unauthorized"},
    Phrase{402, u"payment required"},
    Phrase{403, u"forbidden"},
    Phrase{404, u"not found"},
    Phrase{405, u"method not allowed"},
    Phrase{406, u"unacceptable"},
    Phrase{407, u"proxy authentication required"},
    Phrase{408, u"request timed out"},
    Phrase{409, u"conflict"},
    Phrase{410, u"no longer exists"},
    Phrase{411, u"length required"},
    Phrase{412, u"precondition failed"},
    Phrase{413, u"request too large"},
    Phrase{414, u"requested URL too long"},
    Phrase{415, u"unsupported media type"},
    Phrase{416, u"requested range not satisfiable"},
    Phrase{417, u"expectation failed"},
    Phrase{429, u"too many requests"},
    Phrase{500, u"internal server error"},
    Phrase{501, u"unimplemented"},
    Phrase{502, u"bad gateway"},
    Phrase{503, u"service unavailable"},
    Phrase{504, u"gateway timed out"},
    Phrase{505, u"unsupported version"},
};

} // namespace

QString httpReasonPhrase(int statusCode)
{
    const auto it = std::ranges::find(kPhrases, statusCode, &Phrase::status);
    if (it != kPhrases.end())
        return it->text.toString();
    if (statusCode >= 100 && statusCode < 200)
        return QStringLiteral("informational");
    if (statusCode >= 200 && statusCode < 300)
        return QStringLiteral("success");
    if (statusCode >= 300 && statusCode < 400)
        return QStringLiteral("redirected");
    if (statusCode >= 400 && statusCode < 500)
        return QStringLiteral("client error");
    return QStringLiteral("server error");
}
