#include "Services/Configuration/ConfigurationServiceFixture.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationAccessGranting.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/TextRecognition/OCRKeychainStore.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Status = VuroConfigurationAutoImportStatus;

namespace {

// A Flatpak run whose folder chooser answers what the test picks, and records how it was opened.
struct GrantFixture {
    std::optional<QString> pick;
    QStringList chooserCalls;
    QStringList started, stopped;
    std::unique_ptr<ConfigurationServiceFixture> f;

    GrantFixture()
    {
        SandboxFileAccessPlatform platform;
        platform.chooseDirectory = [this](const FolderChooserRequest& request) {
            chooserCalls << request.message + u" | "_s + request.prompt + u" | "_s + request.startFolder
                                + (request.showsHiddenFiles ? u" | hidden shown"_s : u""_s);
            return pick;
        };
        platform.startAccessing = [this](const QString& path) {
            started << path;
            return true;
        };
        platform.stopAccessing = [this](const QString& path) { stopped << path; };
        f = std::make_unique<ConfigurationServiceFixture>(true, platform);
    }
    QString home() const { return f->home.path(); }
    QString folder() const { return home() + u"/.config/vuro-screenshot"_s; }
};

} // namespace

TEST(VuroConfigurationAccessGranting, EachAcceptedFolderMeansTheConfigurationFolder)
{
    for (const QString relative : {u""_s, u"/.config"_s, u"/.config/vuro-screenshot"_s, u"/.config/vuro-screenshot/"_s}) {
        GrantFixture g;
        g.pick = g.home() + relative;
        ASSERT_TRUE(g.f->service->needsUserSelectedConfigAccess());
        const auto granted = VuroConfigurationAccessGranting::grantSuggestedConfigAccess(*g.f->service);
        ASSERT_TRUE(granted) << relative.toStdString() << granted.error().description().toStdString();
        ASSERT_TRUE(granted->has_value()) << relative.toStdString();
        EXPECT_EQ((*granted)->configURL, g.folder() + u"/config.toml"_s);
        // Written from the settings just now, so the import finds it unchanged.
        EXPECT_EQ((*granted)->autoImportResult.status, Status::skippedUnchanged) << relative.toStdString();
        EXPECT_EQ(g.f->read(g.folder() + u"/config.toml"_s), g.f->exported().toUtf8());
        // The record names the configuration folder, whichever was chosen.
        g.f->rebuild();
        EXPECT_EQ(g.f->service->resolvedConfigFileURL(), g.folder() + u"/config.toml"_s);
        EXPECT_FALSE(g.f->service->needsUserSelectedConfigAccess());
        // Every access begun on the way was ended, the chosen folder's included.
        QStringList started = g.started, stopped = g.stopped;
        started.sort();
        stopped.sort();
        EXPECT_EQ(started, stopped) << relative.toStdString();
        EXPECT_TRUE(stopped.contains(QDir::cleanPath(*g.pick))) << relative.toStdString();
    }
}

TEST(VuroConfigurationAccessGranting, AnEditedFileIsAppliedAtOnce)
{
    GrantFixture g;
    g.f->home.writeFile(u".config/vuro-screenshot/config.toml"_s, "# edited elsewhere\nschema_version = 1\n");
    g.pick = g.folder();
    const auto granted = VuroConfigurationAccessGranting::grantSuggestedConfigAccess(*g.f->service);
    ASSERT_TRUE(granted && granted->has_value());
    EXPECT_EQ((*granted)->autoImportResult.status, Status::applied);
    EXPECT_EQ(g.f->read((*granted)->configURL), "# edited elsewhere\nschema_version = 1\n"_ba);
}

TEST(VuroConfigurationAccessGranting, AnotherFolderIsRefusedAndCancelStoresNothing)
{
    GrantFixture g;
    g.pick = g.home() + u"/Documents"_s;
    QDir().mkpath(*g.pick);
    const auto refused = VuroConfigurationAccessGranting::grantSuggestedConfigAccess(*g.f->service);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, VuroConfigurationAccessGrantError::Code::unexpectedDirectory);
    EXPECT_EQ(refused.error().description(),
              u"Choose %1 to keep Dezavovuru V config in the default dotfiles location."_s.arg(g.folder()));
    EXPECT_FALSE(g.f->defaults.hasStoredValue(VuroConfigurationService::directoryBookmarkKey));
    EXPECT_FALSE(QFileInfo::exists(g.folder() + u"/config.toml"_s));
    EXPECT_EQ(g.stopped, QStringList{*g.pick});

    g.pick.reset();
    const auto cancelled = VuroConfigurationAccessGranting::grantSuggestedConfigAccess(*g.f->service);
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->has_value());
    EXPECT_FALSE(g.f->defaults.hasStoredValue(VuroConfigurationService::directoryBookmarkKey));
}

TEST(VuroConfigurationAccessGranting, ChooserTextsAndStartFolder)
{
    GrantFixture g;
    VuroConfigurationAccessGranting::grantSuggestedConfigAccess(*g.f->service);
    ASSERT_EQ(g.chooserCalls.size(), 1);
    // Hidden folders are listed, so that ".config" can be chosen.
    EXPECT_EQ(g.chooserCalls[0],
              u"Grant access for %1. If the folder is missing, Dezavovuru V will create it automatically. | Grant Access | %1 | hidden shown"_s
                  .arg(g.folder()));
    VuroConfigurationAccessGranting::grantSuggestedConfigAccess(*g.f->service, std::nullopt, u"Onboarding text"_s, u"Allow"_s);
    EXPECT_EQ(g.chooserCalls[1], u"Onboarding text | Allow | %1 | hidden shown"_s.arg(g.folder()));

    // The chooser opens at the nearest folder that exists.
    QDir(g.home() + u"/.config"_s).removeRecursively();
    EXPECT_EQ(VuroConfigurationAccessGranting::initialDirectoryURL(*g.f->service), g.home());
    QDir().mkpath(g.home() + u"/.config"_s);
    EXPECT_EQ(VuroConfigurationAccessGranting::initialDirectoryURL(*g.f->service), g.home() + u"/.config"_s);
}
