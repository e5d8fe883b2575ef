#include "Services/TextRecognition/OCRLinkDetector.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList spelled(const QList<OCRWebLink>& links)
{
    QStringList out;
    for (const OCRWebLink& link : links)
        out.append(link.url.toString(QUrl::FullyEncoded));
    return out;
}

TEST(OCRLinkDetector, FiltersDeduplicatesOrdersAndLimits)
{
    const struct {
        const char* what;
        QString text;
        int limit;
        QStringList expected;
    } cases[] = {
        {"limit 0", u"https://a.example https://b.example"_s, 0, {}},
        {"negative limit", u"https://a.example"_s, -2, {}},
        {"empty text", QString(), 3, {}},
        {"no links", u"Nothing to see here, move along."_s, 3, {}},
        {"one link in a sentence", u"Read https://example.com/docs, then stop."_s, 3, {u"https://example.com/docs"_s}},
        {"www address reads as http", u"see www.example.org/x"_s, 3, {u"http://www.example.org/x"_s}},
        {"four distinct links, limit 3", u"https://a.example/1 http://b.example/2 https://c.example/3 https://d.example/4"_s, 3,
            {u"https://a.example/1"_s, u"http://b.example/2"_s, u"https://c.example/3"_s}},
        // Other schemes and links without a host neither show nor count toward the limit.
        {"mail, ftp and hostless links are skipped",
            u"mailto:me@example.com ftp://files.example/a.zip someone@example.net http:///nohost https://a.example https://b.example"_s, 2,
            {u"https://a.example"_s, u"https://b.example"_s}},
        // Case of scheme and host and one trailing slash do not make another link; the first is kept.
        {"same page twice", u"https://Example.com/Page then HTTPS://EXAMPLE.COM/Page/ and https://example.com/page"_s, 3,
            {u"https://example.com/Page"_s, u"https://example.com/page"_s}},
        {"query and fragment keep their case", u"https://x.example/?q=A https://x.example/?q=a https://x.example/#Top"_s, 3,
            {u"https://x.example/?q=A"_s, u"https://x.example/?q=a"_s, u"https://x.example/#Top"_s}},
        {"duplicates do not count toward the limit", u"https://a.example https://a.example/ https://b.example"_s, 2,
            {u"https://a.example"_s, u"https://b.example"_s}},
        {"lines of recognised text", u"Contact\nhttps://one.example\nhttp://two.example:8080/p"_s, 3,
            {u"https://one.example"_s, u"http://two.example:8080/p"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spelled(OCRLinkDetector::detectWebLinks(c.text, c.limit)), c.expected) << c.what;
}

TEST(OCRLinkDetector, DisplayStringDropsTheWebPrefixAndOneTrailingSlash)
{
    const struct {
        QUrl url;
        QString expected;
    } cases[] = {
        {QUrl(u"https://example.com/Path/"_s), u"example.com/Path"_s},
        {QUrl(u"http://example.com"_s), u"example.com"_s},
        {QUrl(u"https://example.com/a//"_s), u"example.com/a/"_s},
        {QUrl(u"https://example.com/Docs?Q=1#Frag"_s), u"example.com/Docs?Q=1#Frag"_s},
        {QUrl(u"ftp://files.example/dir/"_s), u"ftp://files.example/dir"_s},
        {QUrl(u"mailto:me@example.com"_s), u"mailto:me@example.com"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OCRLinkDetector::displayString(c.url), c.expected) << c.url.toString().toStdString();
}

// The shown form spells scheme and host as the text does (QUrl keeps them in lower case); the
// address opened is the parsed one.
TEST(OCRLinkDetector, AFoundLinkShowsAsTheTextSpellsIt)
{
    const struct {
        QString text;
        QString url;
        QString shown;
    } cases[] = {
        {u"Visit HTTPS://Example.COM/Path/ today"_s, u"https://example.com/Path/"_s, u"Example.COM/Path"_s},
        {u"see Www.Example.ORG/Docs."_s, u"http://www.example.org/Docs"_s, u"Www.Example.ORG/Docs"_s},
        {u"at Shop.Example.COM:8080/Cart?Id=7"_s, u"http://shop.example.com:8080/Cart?Id=7"_s, u"Shop.Example.COM:8080/Cart?Id=7"_s},
        {u"HTTP://Example.COM"_s, u"http://example.com"_s, u"Example.COM"_s},
        // A host in another script is held in its ASCII form, which the shown form keeps.
        {u"https://Bücher.example/x"_s, u"https://xn--bcher-kva.example/x"_s, u"xn--bcher-kva.example/x"_s},
    };
    for (const auto& c : cases) {
        const QList<OCRWebLink> links = OCRLinkDetector::detectWebLinks(c.text, 3);
        ASSERT_EQ(links.size(), 1) << c.text.toStdString();
        EXPECT_EQ(links.front().url.toString(QUrl::FullyEncoded), c.url) << c.text.toStdString();
        EXPECT_EQ(OCRLinkDetector::displayString(links.front()), c.shown) << c.text.toStdString();
    }
}

} // namespace
