#include "Features/FeatureIntro/FeatureIntroConfig.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

QByteArray campaignFile(const QString& campaigns)
{
    return (u"{\"campaigns\": ["_s + campaigns + u"]}"_s).toUtf8();
}

const QString kScreen = uR"({"id": "p", "title": "T", "description": "D"})"_s;

QString campaign(const QString& id, bool enabled, const QString& extra = {})
{
    return uR"({"id": "%1", "isEnabled": %2, "screens": [%3]%4})"_s.arg(id, enabled ? u"true"_s : u"false"_s, kScreen,
                                                                        extra.isEmpty() ? QString() : u", "_s + extra);
}

TEST(FeatureIntroConfig, DecodesEveryFieldAndIgnoresUnknownKeysAndNulls)
{
    const QByteArray json = R"({
      "version": 3,
      "campaigns": [{
        "id": "c1", "isEnabled": true, "menuTitle": "What's New", "extra": {"a": 1},
        "screens": [
          {"id": "welcome_intro", "title": "Hello", "description": "Version %1", "customImageName": "AppIcon",
           "nextActionTitle": "Next", "systemImage": null, "colour": "red"},
          {"id": "keys", "title": "Keys", "description": "Press", "systemImage": "sparkles",
           "shortcutKeys": ["Ctrl", "Shift", "A"], "actionTitle": "Try", "actionId": "start_smart_capture"}
        ]
      }, {
        "id": "c2", "isEnabled": false, "menuTitle": null, "screens": []
      }]
    })";
    const auto root = decodeFeatureIntroRootConfig(json);
    ASSERT_TRUE(root.has_value()) << root.error();
    ASSERT_EQ(root->campaigns.size(), 2);
    const FeatureIntroCampaign& first = root->campaigns.at(0);
    EXPECT_EQ(first.id, u"c1"_s);
    EXPECT_TRUE(first.isEnabled);
    EXPECT_EQ(first.menuTitle, u"What's New"_s);
    ASSERT_EQ(first.screens.size(), 2);
    FeatureIntroScreenConfig welcome;
    welcome.id = u"welcome_intro"_s;
    welcome.title = u"Hello"_s;
    welcome.description = u"Version %1"_s;
    welcome.customImageName = u"AppIcon"_s;
    welcome.nextActionTitle = u"Next"_s;
    EXPECT_EQ(first.screens.at(0), welcome);
    FeatureIntroScreenConfig keys;
    keys.id = u"keys"_s;
    keys.title = u"Keys"_s;
    keys.description = u"Press"_s;
    keys.systemImage = u"sparkles"_s;
    keys.shortcutKeys = QStringList{u"Ctrl"_s, u"Shift"_s, u"A"_s};
    keys.actionTitle = u"Try"_s;
    keys.actionId = u"start_smart_capture"_s;
    EXPECT_EQ(first.screens.at(1), keys);
    EXPECT_EQ(root->campaigns.at(1), (FeatureIntroCampaign{u"c2"_s, false, std::nullopt, {}}));
}

struct RejectCase {
    const char* name;
    QByteArray json;
    const char* mentions;  // part of the error's description
};

TEST(FeatureIntroConfig, RejectsTheWholeFileForAnyBadRequiredValue)
{
    const RejectCase cases[] = {
        {"not JSON", "{\"campaigns\": [", "not valid JSON"},
        {"top level an array", "[]", "top level"},
        {"no campaigns", "{}", "\"campaigns\""},
        {"campaigns null", "{\"campaigns\": null}", "\"campaigns\" is null"},
        {"campaigns an object", "{\"campaigns\": {}}", "\"campaigns\""},
        {"campaign a string", campaignFile(u"\"c\""_s), "campaigns[0]"},
        {"no isEnabled", campaignFile(uR"({"id": "c", "screens": []})"_s), "campaigns[0].isEnabled"},
        {"isEnabled a number", campaignFile(uR"({"id": "c", "isEnabled": 1, "screens": []})"_s), "campaigns[0].isEnabled"},
        {"isEnabled a string", campaignFile(uR"({"id": "c", "isEnabled": "true", "screens": []})"_s), "isEnabled"},
        {"id a number", campaignFile(uR"({"id": 7, "isEnabled": true, "screens": []})"_s), "campaigns[0].id"},
        {"id null", campaignFile(uR"({"id": null, "isEnabled": true, "screens": []})"_s), "campaigns[0].id"},
        {"no screens", campaignFile(uR"({"id": "c", "isEnabled": true})"_s), "campaigns[0].screens"},
        {"menuTitle a number", campaignFile(campaign(u"c"_s, true, uR"("menuTitle": 5)"_s)), "menuTitle"},
        {"Id for id", campaignFile(uR"({"Id": "c", "isEnabled": true, "screens": []})"_s), "campaigns[0].id"},
        {"screen without title",
         campaignFile(uR"({"id": "c", "isEnabled": true, "screens": [{"id": "p", "description": "D"}]})"_s),
         "campaigns[0].screens[0].title"},
        {"screen description null",
         campaignFile(uR"({"id": "c", "isEnabled": true, "screens": [{"id": "p", "title": "T", "description": null}]})"_s),
         "campaigns[0].screens[0].description"},
        {"shortcutKeys a string",
         campaignFile(uR"({"id": "c", "isEnabled": true, "screens": [{"id": "p", "title": "T", "description": "D", "shortcutKeys": "A"}]})"_s),
         "shortcutKeys"},
        {"shortcutKeys holding a number",
         campaignFile(uR"({"id": "c", "isEnabled": true, "screens": [{"id": "p", "title": "T", "description": "D", "shortcutKeys": ["A", 1]}]})"_s),
         "shortcutKeys[1]"},
        {"actionId a boolean",
         campaignFile(uR"({"id": "c", "isEnabled": true, "screens": [{"id": "p", "title": "T", "description": "D", "actionId": true}]})"_s),
         "actionId"},
        {"a bad second campaign after a good one", campaignFile(campaign(u"a"_s, true) + u", {\"id\": \"b\"}"_s),
         "campaigns[1].isEnabled"},
    };
    for (const RejectCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto root = decodeFeatureIntroRootConfig(c.json);
        ASSERT_FALSE(root.has_value());
        EXPECT_TRUE(root.error().contains(QString::fromUtf8(c.mentions))) << root.error();
    }
}

TEST(FeatureIntroConfig, TheBundledFileDecodesWithAnEnabledCampaign)
{
    const auto bytes = FeatureIntroManager::readBundledCampaignFile();
    ASSERT_TRUE(bytes.has_value());
    const auto root = decodeFeatureIntroRootConfig(*bytes);
    ASSERT_TRUE(root.has_value()) << root.error();
    ASSERT_FALSE(root->campaigns.isEmpty());
    EXPECT_TRUE(root->campaigns.first().isEnabled);
    bool startsCapture = false;
    for (const FeatureIntroCampaign& c : root->campaigns) {
        EXPECT_FALSE(c.screens.isEmpty()) << c.id;
        for (const FeatureIntroScreenConfig& s : c.screens)
            startsCapture = startsCapture || s.actionId == u"start_smart_capture"_s;
    }
    EXPECT_TRUE(startsCapture);
}

}  // namespace
