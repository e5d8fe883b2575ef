#include "Features/Preferences/Models/PreferencesLanguageSettingModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "support/TranslationFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A language manager over a translations folder holding one test translation ("de"), the
// system's languages and the stored override as the test sets them, and a recorded relaunch.
struct LanguageFixture {
    QTemporaryDir translations;
    UserDefaults defaults{QString()};
    QStringList systemLanguages{u"en-US"_s};
    std::optional<AppRelaunchError> relaunchError;
    int relaunches = 0;
    std::vector<AppRelaunchReopening> reopenings;
    std::unique_ptr<AppLanguageManager> manager;
    std::unique_ptr<PreferencesLanguageSettingModel> model;

    explicit LanguageFixture(const QString& storedOverride = {})
    {
        const auto written = writeTranslationFile(translations.filePath(u"dezavovuru_de.qm"_s), u"de"_s,
                                                  {{u"Settings"_s, u"preferences-general.language-title"_s, QString(), u"App-Sprache"_s}});
        EXPECT_TRUE(written) << (written ? std::string() : written.error().toStdString());
        if (!storedOverride.isEmpty())
            defaults.set(AppLanguageManager::overrideKey, QStringList{storedOverride});
        manager = std::make_unique<AppLanguageManager>(AppLanguageManager::Dependencies{
            .defaults = defaults,
            .localizations = AppLanguageManager::localizationsIn(translations.path()),
            .preferredLanguages = [this] { return systemLanguages; },
            .relaunch = [this](AppRelaunchReopening reopening) -> std::expected<void, AppRelaunchError> {
                reopenings.push_back(reopening);
                ++relaunches;
                if (relaunchError)
                    return std::unexpected(*relaunchError);
                return {};
            },
        });
        model = std::make_unique<PreferencesLanguageSettingModel>(*manager);
    }

    QString stored() const { return AppLanguageManager::currentOverrideIdentifier(defaults); }
};

} // namespace

TEST(PreferencesLanguageSettingModel, ChoicesStoreAtOnceOrAskFirst)
{
    const struct {
        QString name;
        QString storedOverride;
        QStringList system;
        QString choice;
        bool asks;
        QString storedAfter;
    } cases[] = {
        {u"the current selection again"_s, QString(), {u"en-US"_s}, QString(), false, QString()},
        {u"the language in use, named"_s, QString(), {u"en-US"_s}, u"en"_s, false, u"en"_s},
        {u"another language"_s, QString(), {u"en-US"_s}, u"de"_s, true, QString()},
        {u"system default resolving to the one in use"_s, u"de"_s, {u"de-DE"_s}, QString(), false, QString()},
        {u"system default resolving to another"_s, u"de"_s, {u"en-GB"_s}, QString(), true, u"de"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        LanguageFixture f(c.storedOverride);
        f.systemLanguages = c.system;
        ASSERT_EQ(f.manager->availableOptions().size(), 2) << "English and the test translation";
        f.model->choose(c.choice);
        EXPECT_EQ(f.model->isConfirmationPresented(), c.asks);
        EXPECT_EQ(f.model->pendingLanguageIdentifier(), c.asks ? std::optional(c.choice) : std::nullopt);
        EXPECT_EQ(f.stored(), c.storedAfter);
        EXPECT_EQ(f.model->selection(), c.asks ? c.storedOverride : c.choice) << "the picker keeps the current choice while asking";
        EXPECT_EQ(f.relaunches, 0);
    }
}

TEST(PreferencesLanguageSettingModel, CancelKeepsEverythingConfirmStoresAndRelaunches)
{
    LanguageFixture f;
    f.model->choose(u"de"_s);
    f.model->cancelConfirmation();
    EXPECT_FALSE(f.model->pendingLanguageIdentifier());
    EXPECT_EQ(f.stored(), QString());
    EXPECT_EQ(f.model->description(), L10n::PreferencesGeneral::languageDescription());

    f.model->choose(u"de"_s);
    f.model->applyPendingLanguageChange();
    EXPECT_EQ(f.stored(), u"de"_s);
    EXPECT_TRUE(f.model->isRelaunching());
    EXPECT_EQ(f.relaunches, 0) << "on a later turn, after the confirmation closed";
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.relaunches == 1; }));
    EXPECT_TRUE(f.model->isRelaunching()) << "the process is ending";
    EXPECT_EQ(f.reopenings, std::vector{AppRelaunchReopening::generalSettings}) << "the new instance opens this pane again";

    // Choices while the relaunch is under way are ignored; a second confirmation starts nothing.
    f.model->choose(u"en"_s);
    EXPECT_EQ(f.stored(), u"de"_s);
    f.model->applyPendingLanguageChange();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.relaunches, 1);
}

TEST(PreferencesLanguageSettingModel, AFailedRelaunchReportsAndLeavesTheRestartHint)
{
    LanguageFixture f;
    f.relaunchError = AppRelaunchError{u"A window stayed open, so Dezavovuru V did not quit. Close it and try again."_s};
    QSignalSpy failed(f.model.get(), &PreferencesLanguageSettingModel::relaunchFailed);
    f.model->choose(u"de"_s);
    f.model->applyPendingLanguageChange();
    ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 1; }));
    EXPECT_EQ(failed.front().front().toString(), f.relaunchError->message);
    EXPECT_FALSE(f.model->isRelaunching());
    EXPECT_EQ(f.stored(), u"de"_s) << "the choice stays stored for the next start";
    EXPECT_EQ(f.model->description(), L10n::PreferencesGeneral::languageRestartHint());
}
