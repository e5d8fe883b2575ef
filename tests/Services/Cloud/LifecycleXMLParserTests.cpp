#include "Services/Cloud/LifecycleXMLParser.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> strings(const QList<QByteArray>& rules)
{
    std::vector<std::string> out;
    for (const QByteArray& rule : rules)
        out.push_back(rule.toStdString());
    return out;
}

} // namespace

TEST(LifecycleXMLParser, FindsWholeRuleElementsAsSent)
{
    const QByteArray spaced = "<Rule>\n  <ID>a é</ID>\n  <Status>Enabled</Status>\n</Rule>";
    const struct {
        const char* name;
        QByteArray document;
        std::vector<std::string> rules;
    } cases[] = {
        {"two rules, text around them ignored",
         "<?xml version=\"1.0\"?><LifecycleConfiguration xmlns=\"x\">" + spaced + "<Rule><ID>b</ID></Rule></LifecycleConfiguration>",
         {spaced.toStdString(), "<Rule><ID>b</ID></Rule>"}},
        {"an unclosed rule ends the scan", "<Rule><ID>a</ID></Rule><Rule><ID>b</ID>", {"<Rule><ID>a</ID></Rule>"}},
        {"a rule with attributes or a prefix is not found", "<Rule id=\"x\"></Rule><s3:Rule></s3:Rule>", {}},
        {"no rules", "<LifecycleConfiguration/>", {}},
        {"bytes that are not UTF-8", "<Rule><ID>\xff\xfe</ID></Rule>", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strings(LifecycleXMLParser::parseRules(c.document)), c.rules) << c.name;
}

TEST(LifecycleRules, ProgramRuleUnderEitherIdAndItsExactText)
{
    EXPECT_EQ(LifecycleRules::programRule(7),
              "<Rule><ID>didorazozavoru-auto-expire</ID><Filter><Prefix>didorazozavoru/</Prefix></Filter>"
              "<Status>Enabled</Status><Expiration><Days>7</Days></Expiration>"
              "<AbortIncompleteMultipartUpload><DaysAfterInitiation>1</DaysAfterInitiation></AbortIncompleteMultipartUpload></Rule>");
    EXPECT_TRUE(LifecycleRules::isProgramRule(LifecycleRules::programRule(30)));
    EXPECT_TRUE(LifecycleRules::isProgramRule("<Rule><ID>vuroscreenshot-auto-expire</ID></Rule>"));
    EXPECT_FALSE(LifecycleRules::isProgramRule("<Rule><ID>Didorazozavoru-auto-expire</ID></Rule>"));
    EXPECT_FALSE(LifecycleRules::isProgramRule("<Rule><ID>didorazozavoru-auto-expire-old</ID></Rule>"));
    EXPECT_EQ(LifecycleRules::configuration({"<Rule>a</Rule>", "<Rule>b</Rule>"}),
              "<LifecycleConfiguration><Rule>a</Rule><Rule>b</Rule></LifecycleConfiguration>");
}
