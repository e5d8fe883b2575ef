#include "Features/Onboarding/Components/PermissionRow.h"

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "support/TestLanguages.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PermissionRow, EachStatusShowsItsParts)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    const struct {
        QString name;
        PermissionRowStatus status;
        bool required;
        std::optional<QString> button;
        std::optional<QString> mark;
        std::optional<QString> badge;
        QString tag;
    } cases[] = {
        {u"needs action"_s, PermissionRowStatus::needsAction(u"Grant Access"_s), true, u"Grant Access"_s, std::nullopt, std::nullopt,
         u"Required"_s},
        {u"blocked"_s, PermissionRowStatus::blocked(u"Unavailable"_s, u"Refresh Status"_s), false, u"Refresh Status"_s,
         u"Unavailable"_s, std::nullopt, u"Optional"_s},
        {u"granted, required"_s, PermissionRowStatus::granted(), true, std::nullopt, std::nullopt, u"Granted"_s, u"Required"_s},
        {u"granted, optional"_s, PermissionRowStatus::granted(), false, std::nullopt, std::nullopt, u"Granted"_s, u"Optional"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        PermissionRow row(u"rectangle.dashed.badge.record"_s, u"Screen Recording"_s, u"Required for captures"_s, c.status, c.required,
                          {}, localization);
        row.show();
        EXPECT_EQ(row.actionButton() ? std::optional(row.actionButton()->text()) : std::nullopt, c.button);
        EXPECT_EQ(row.warningMark(), c.mark);
        EXPECT_EQ(row.badgeText(), c.badge);
        EXPECT_EQ(row.tagText(), c.tag);
        EXPECT_EQ(row.titleText(), u"Screen Recording"_s);
        EXPECT_EQ(c.status.actionTitle(), c.button);
        EXPECT_EQ(c.status.blockedLabel(), c.mark);
    }
}

TEST(PermissionRow, StatusChangesComeFromTheHost)
{
    TestLanguages languages({});
    OnboardingLocalizationController localization(languages.manager());
    int grants = 0;
    PermissionRow row(u"mic"_s, u"Microphone"_s, u"For recordings with sound"_s, PermissionRowStatus::needsAction(u"Allow"_s), false,
                      [&] { ++grants; }, localization);
    row.show();
    ASSERT_NE(row.actionButton(), nullptr);
    QTest::mouseClick(row.actionButton(), Qt::LeftButton);
    QTest::mouseClick(row.actionButton(), Qt::LeftButton);
    EXPECT_EQ(grants, 2) << "no debouncing";
    EXPECT_EQ(row.status(), PermissionRowStatus::needsAction(u"Allow"_s)) << "pressing changes nothing by itself";

    row.setStatus(PermissionRowStatus::granted());
    EXPECT_EQ(row.actionButton(), nullptr);
    EXPECT_EQ(row.badgeText(), u"Granted"_s);
    row.setTitle(u"Mikrofon"_s);
    EXPECT_EQ(row.titleText(), u"Mikrofon"_s);
}

TEST(PermissionRow, RowTextsFollowTheOnboardingLanguage)
{
    TestLanguages languages({{u"permission-row.required"_s, u"Erforderlich"_s},
                             {u"permission-row.optional"_s, u"Optional (de)"_s},
                             {u"permission-row.granted"_s, u"Erteilt"_s}});
    ASSERT_TRUE(languages.error().isEmpty()) << languages.error().toStdString();
    OnboardingLocalizationController localization(languages.manager());
    PermissionRow required(u"mic"_s, u"Screen"_s, u"Why"_s, PermissionRowStatus::granted(), true, {}, localization);
    PermissionRow optional(u"mic"_s, u"Screen"_s, u"Why"_s, PermissionRowStatus::granted(), false, {}, localization);
    EXPECT_EQ(required.tagText(), u"Required"_s);

    localization.selectLanguage(u"de"_s);
    EXPECT_EQ(required.tagText(), u"Erforderlich"_s);
    EXPECT_EQ(required.badgeText(), u"Erteilt"_s);
    EXPECT_EQ(optional.tagText(), u"Optional (de)"_s);
    EXPECT_EQ(required.titleText(), u"Screen"_s) << "the host's texts stay until it passes new ones";
}
