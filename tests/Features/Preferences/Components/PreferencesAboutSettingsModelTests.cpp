#include "Features/Preferences/Components/PreferencesAboutSettingsModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Update/UpdaterManager.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime kAboutNow(QDate(2026, 3, 14), QTime(12, 0));

struct About {
    explicit About(std::optional<QString> stored = std::nullopt, QString website = u"https://example.com/dezavovuru"_s)
    {
        if (stored)
            defaults.set(u"updates.channel"_s, *stored);
        model = std::make_unique<PreferencesAboutSettingsModel>(PreferencesAboutSettingsModel::Dependencies{
            defaults, updater, u"2.4.0"_s, u"118"_s, {[this] { calls << u"sync"_s; }, [this] { calls << u"check"_s; }},
            [] { return kAboutNow; }, std::move(website), [this](const QUrl& url) { opened << url; }});
    }

    UserDefaults defaults{QString()};
    SoftwareUpdater updater{defaults};
    QStringList calls;
    QList<QUrl> opened;
    std::unique_ptr<PreferencesAboutSettingsModel> model;
};

} // namespace

TEST(PreferencesAboutSettingsModel, VersionLine)
{
    EXPECT_EQ(PreferencesAboutSettingsModel::appVersion(u"2.4.0"_s, u"118"_s), u"Dezavovuru V 2.4.0 (118)"_s);
    EXPECT_EQ(PreferencesAboutSettingsModel::appVersion(QString(), QString()), u"Dezavovuru V 1.0 (1)"_s);
}

TEST(PreferencesAboutSettingsModel, NeverCheckedAndAfterACheck)
{
    About about;
    EXPECT_FALSE(about.model->lastCheckDate());
    EXPECT_TRUE(about.model->checkedRelativeText().isEmpty());
    EXPECT_EQ(about.model->checkButtonToolTip(), u"Check for Updates"_s);

    about.updater.setLastUpdateCheckDate(kAboutNow.addSecs(-5 * 60));
    EXPECT_EQ(about.model->checkedRelativeText(), u"5 minutes ago"_s);
    EXPECT_TRUE(about.model->checkButtonToolTip().startsWith(u"Checked: "_s)) << about.model->checkButtonToolTip().toStdString();

    about.model->checkForUpdates();
    EXPECT_EQ(about.calls, QStringList{u"check"_s});
}

TEST(PreferencesAboutSettingsModel, ChannelPickerWarningAndFollowers)
{
    const struct {
        std::optional<QString> stored;
        std::optional<int> selected;
        bool warning;
    } cases[] = {
        {std::nullopt, 0, false}, {u"stable"_s, 0, false}, {u"beta"_s, 1, true}, {u"nightly"_s, std::nullopt, false},
    };
    for (const auto& c : cases) {
        About about(c.stored);
        SCOPED_TRACE(c.stored.value_or(u"<absent>"_s).toStdString());
        EXPECT_EQ(about.model->selectedChannelIndex(), c.selected);
        EXPECT_EQ(about.model->showsBetaWarning(), c.warning);
    }

    About about;
    about.model->chooseChannel(1);
    EXPECT_TRUE(about.model->showsBetaWarning());
    EXPECT_EQ(about.calls, (QStringList{u"sync"_s, u"check"_s}));
    about.model->chooseChannel(1);  // already stored: nothing
    about.model->chooseChannel(7);
    EXPECT_EQ(about.calls.size(), 2);
    about.model->chooseChannel(0);
    EXPECT_FALSE(about.model->showsBetaWarning());
    EXPECT_EQ(about.calls, (QStringList{u"sync"_s, u"check"_s, u"sync"_s, u"check"_s}));

    // A change from elsewhere while the pane exists follows the same way.
    about.defaults.set(u"updates.channel"_s, u"beta"_s);
    EXPECT_EQ(about.calls.size(), 6);
}

TEST(PreferencesAboutSettingsModel, WebsiteOnlyOverHttps)
{
    const struct {
        QString text;
        bool offered;
    } cases[] = {
        {u"https://example.com/dezavovuru"_s, true}, {u"http://example.com"_s, false}, {u""_s, false},
        {u"file:///etc/passwd"_s, false},           {u"https://"_s, false},          {u"javascript:alert(1)"_s, false},
    };
    for (const auto& c : cases) {
        About about(std::nullopt, c.text);
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(about.model->websiteUrl().has_value(), c.offered);
        about.model->openWebsite();
        EXPECT_EQ(about.opened.size(), c.offered ? 1 : 0);
    }
}
