#include "App/DeepLink/DidoRazozavoruDeepLinkAction.h"
#include "App/DeepLink/DidoRazozavoruDeepLinkHandler.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/CrashSentinel.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/Common.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> logNameOf(const QString& link)
{
    const auto action = DidoRazozavoruDeepLinkAction::fromUrl(QUrl(link));
    if (!action)
        return std::nullopt;
    return action->logName();
}

} // namespace

// Every form of every action, the same in capitals, with a trailing "/" or without a host, names
// the action; anything longer, shorter or of another scheme names nothing.
TEST(DidoRazozavoruDeepLinkAction, EveryFormNamesItsAction)
{
    const struct {
        QString logName;
        QStringList routes;
    } rows[] = {
        {u"captureFullscreen"_s, {u"capture/fullscreen"_s, u"capture-screen"_s, u"capture-fullscreen"_s, u"fullscreen"_s, u"dadevoviza/fullscreen"_s}},
        {u"captureArea"_s, {u"capture/area"_s, u"capture-area"_s, u"area"_s, u"dadevoviza/area"_s}},
        {u"captureRepeatArea"_s, {u"capture/repeat-area"_s, u"repeat-area"_s, u"capture-repeat-area"_s, u"dadevoviza/repeat-area"_s}},
        {u"captureApplication"_s, {u"capture/application"_s, u"capture/window"_s, u"application-capture"_s, u"window-capture"_s, u"dadevoviza/window"_s}},
        {u"captureActiveWindow"_s, {u"capture/active-window"_s, u"capture/focused-window"_s, u"active-window-capture"_s, u"active-window"_s, u"dadevoviza/active-window"_s}},
        {u"captureAreaAnnotate"_s, {u"capture/area-annotate"_s, u"capture-area-annotate"_s, u"area-annotate"_s, u"dadevoviza/area-annotate"_s}},
        {u"captureScrolling"_s, {u"capture/scrolling"_s, u"scrolling-capture"_s, u"capture-scrolling"_s, u"scrolling"_s, u"dadevoviza/scrolling"_s}},
        {u"captureOCR"_s, {u"capture/ocr"_s, u"capture/text"_s, u"capture-text"_s, u"ocr"_s, u"text"_s}},
        {u"captureSmartElement"_s, {u"capture/smart-element"_s, u"smart-element"_s, u"capture-smart-element"_s, u"smart"_s}},
        {u"captureObjectCutout"_s, {u"capture/object-cutout"_s, u"object-cutout"_s, u"capture-object-cutout"_s, u"cutout"_s}},
        {u"recordScreen"_s, {u"record/screen"_s, u"record-screen"_s, u"screen-recording"_s, u"recording"_s, u"record"_s}},
        {u"recordApplication"_s, {u"record/application"_s, u"record/window"_s, u"application-recording"_s, u"window-recording"_s, u"recording/window"_s}},
        {u"openAnnotate"_s, {u"open/annotate"_s, u"annotate"_s, u"open-annotate"_s}},
        {u"openCombine(0)"_s, {u"open/combine"_s, u"combine"_s, u"combine-images"_s, u"open-combine"_s}},
        {u"openVideoEditor"_s, {u"open/video-editor"_s, u"video-editor"_s, u"edit-video"_s, u"open-video-editor"_s}},
        {u"openCloudUploads"_s, {u"open/cloud-uploads"_s, u"cloud-uploads"_s, u"uploads"_s, u"open-uploads"_s}},
        {u"openHistory"_s, {u"open/history"_s, u"history"_s, u"capture-history"_s}},
        {u"showShortcuts"_s, {u"show/shortcuts"_s, u"shortcuts"_s, u"keyboard-shortcuts"_s, u"show-shortcuts"_s}},
        {u"openSettings(nil)"_s, {u"settings"_s, u"preferences"_s, u"settings/nowhere"_s, u"preferences/a/b"_s}},
    };
    for (const auto& row : rows) {
        for (const QString& route : row.routes) {
            const QStringList forms{u"didorazozavoru://"_s + route, u"DidoRazozavoru://"_s + route.toUpper() + u"/"_s,
                                    u"didorazozavoru:"_s + route, u"didorazozavoru://"_s + route + u"?x=1#frag"_s};
            for (const QString& link : forms)
                EXPECT_EQ(logNameOf(link), row.logName) << link.toStdString();
        }
    }

    const QString unknown[] = {
        u"didorazozavoru://capture"_s, u"didorazozavoru://capture/fullscreen/now"_s, u"didorazozavoru://"_s,
        u"didorazozavoru://open"_s, u"didorazozavoru://settingsx"_s, u"didorazozavoru://x/settings"_s,
        u"didorazozavoru://captureFullscreen"_s, u"didorazozavoru://quit"_s, u"didorazozavoru://uploadClipboardToCloud"_s,
        u"didorazozavoru://capture%2Ffullscreen"_s, u"didorazozavoru://../capture/area"_s,
        u"vuroscreenshot://capture/fullscreen"_s, u"https://capture/fullscreen"_s, u"capture/fullscreen"_s, u""_s,
    };
    for (const QString& link : unknown)
        EXPECT_EQ(logNameOf(link), std::nullopt) << link.toStdString();
}

// The "tab" parameter wins over the first path part after the host.
TEST(DidoRazozavoruDeepLinkAction, SettingsLinksNameATab)
{
    const struct {
        QString link;
        QString logName;
    } cases[] = {
        {u"didorazozavoru://settings?tab=History"_s, u"openSettings(history)"_s},
        {u"didorazozavoru://settings/cloud?tab=about"_s, u"openSettings(about)"_s},
        {u"didorazozavoru://preferences"_s, u"openSettings(nil)"_s},
        {u"didorazozavoru://settings/capture"_s, u"openSettings(capture)"_s},
        {u"didorazozavoru:settings/capture"_s, u"openSettings(nil)"_s},
        {u"didorazozavoru:settings?TAB=privacy"_s, u"openSettings(permissions)"_s},
        {u"didorazozavoru://settings/upload"_s, u"openSettings(upload)"_s},
        {u"didorazozavoru://settings/uploads"_s, u"openSettings(cloud)"_s},
        {u"didorazozavoru://preferences/Menu-Bar"_s, u"openSettings(menuBar)"_s},
        {u"didorazozavoru://settings/toml"_s, u"openSettings(advanced)"_s},
        {u"didorazozavoru://settings/nowhere"_s, u"openSettings(nil)"_s},
        {u"didorazozavoru://settings?tab=quick-access&tab=about"_s, u"openSettings(quickAccess)"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logNameOf(c.link), c.logName) << c.link.toStdString();
}

TEST(DidoRazozavoruDeepLinkAction, CombineTakesEveryFileParameter)
{
    const struct {
        QString link;
        QStringList paths;
    } cases[] = {
        {u"didorazozavoru://combine?file=%2Ftmp%2Fa%20b.png&file=%2Ftmp%2Fc.png"_s, {u"/tmp/a b.png"_s, u"/tmp/c.png"_s}},
        {u"didorazozavoru://combine?file=file%3A%2F%2F%2Ftmp%2Fx%2F..%2Fd.png&FILE=~%2Fe.png"_s, {u"/tmp/d.png"_s, QDir::homePath() + u"/e.png"_s}},
        {u"didorazozavoru://combine?file=&file=%2Fone.png&other=%2Fz.png"_s, {u"/one.png"_s}},
        {u"didorazozavoru://combine"_s, {}},
    };
    for (const auto& c : cases) {
        const auto action = DidoRazozavoruDeepLinkAction::fromUrl(QUrl(c.link));
        ASSERT_TRUE(action) << c.link.toStdString();
        EXPECT_EQ(action->action, Action::openCombineImages);
        QStringList paths;
        for (const QUrl& url : action->combineFiles)
            paths << url.toLocalFile();
        EXPECT_EQ(paths, c.paths) << c.link.toStdString();
    }
}

namespace {

struct DeepLinkHandlerTest : testing::Test {
    TempHome home;
    ManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(14, 30, 5))};
    UserDefaults loggerDefaults{{}};
    CrashSentinel sentinel{loggerDefaults};
    DiagnosticLogger logger{home.paths().logs(), loggerDefaults, clock, sentinel};
    UserDefaults defaults{{}};
    QStringList toasts;
    QList<std::pair<Action, ActionContext>> runs;
    QList<std::optional<PreferencesTab>> openedTabs;

    DidoRazozavoruDeepLinkHandler::Dependencies dependencies(bool realRows = false)
    {
        DidoRazozavoruDeepLinkHandler::Dependencies d;
        d.defaults = &defaults;
        d.logger = &logger;
        d.toast = [this](const QString& message) { toasts << message; };
        if (realRows)
            d.run = [](Action action, const ActionContext& context) { runAction(action, context); };
        else
            d.run = [this](Action action, const ActionContext& context) { runs.append({action, context}); };
        d.openPreferences = [this](std::optional<PreferencesTab> tab) { openedTabs << tab; };
        d.activateApplication = [] {};
        return d;
    }

    void handle(const QString& link, bool realRows = false)
    {
        DidoRazozavoruDeepLinkHandler(nullptr, dependencies(realRows)).handle(QUrl(link));
    }

    QStringList logLines(const QString& marker)
    {
        logger.flush();
        QStringList out;
        const QDir dir(home.paths().logs());
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
                    if (line.contains(marker))
                        out << line;
        }
        return out;
    }
};

} // namespace

// A stored false turns every link away before it is even parsed: no recording, window or capture
// starts and nothing is shown. Absent or not a Bool, links run.
TEST_F(DeepLinkHandlerTest, TheSwitchOffRunsNothing)
{
    const QString links[] = {u"didorazozavoru://record/screen"_s, u"didorazozavoru://recording/window"_s,
                             u"didorazozavoru://uploads"_s, u"didorazozavoru://capture/fullscreen"_s,
                             u"didorazozavoru://nothing-known"_s};
    defaults.set(u"urlSchemeEnabled"_s, false);
    for (const QString& link : links)
        handle(link);
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_TRUE(toasts.isEmpty());
    EXPECT_EQ(logLines(u"Ignored deeplink because URL scheme is disabled in preferences"_s).size(), std::size(links));
    EXPECT_TRUE(logLines(u"Handling deeplink"_s).isEmpty());

    const QVariant on[] = {QVariant(), QVariant(true), QVariant(u"false"_s), QVariant(0)};
    for (const QVariant& value : on) {
        runs.clear();
        if (value.isValid())
            defaults.set(u"urlSchemeEnabled"_s, value);
        else
            defaults.remove(u"urlSchemeEnabled"_s);
        handle(u"didorazozavoru://record/screen"_s);
        ASSERT_EQ(runs.size(), 1) << value.toString().toStdString();
        EXPECT_EQ(runs[0].first, Action::recordScreen);
    }
}

// A link naming nothing is logged with its parts and answered with a toast; nothing runs.
TEST_F(DeepLinkHandlerTest, AnUnknownLinkIsLoggedAndAnswered)
{
    handle(u"didorazozavoru://capture"_s);
    handle(u"didorazozavoru://format/disk?now=1"_s);
    EXPECT_TRUE(runs.isEmpty());
    EXPECT_EQ(toasts, QStringList(2, L10n::Common::unsupportedLink()));
    const QStringList lines = logLines(u"Ignored unsupported deeplink"_s);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(u"capture"_s));
    EXPECT_TRUE(lines[1].contains(u"/disk"_s));
}

// A known link runs its row once with what the link carries, and logs the action's name.
TEST_F(DeepLinkHandlerTest, AKnownLinkRunsItsRow)
{
    handle(u"didorazozavoru://capture/area"_s);
    handle(u"didorazozavoru://combine?file=%2Fa.png&file=%2Fb.png"_s);
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].first, Action::captureArea);
    EXPECT_EQ(runs[1].first, Action::openCombineImages);
    EXPECT_EQ(runs[1].second.files, (QList<QUrl>{QUrl::fromLocalFile(u"/a.png"_s), QUrl::fromLocalFile(u"/b.png"_s)}));
    EXPECT_TRUE(runs[1].second.activateApplication);
    EXPECT_EQ(logLines(u"Handling deeplink"_s).size(), 2);
    EXPECT_EQ(logLines(u"openCombine(2)"_s).size(), 1);
    EXPECT_TRUE(toasts.isEmpty());
}

// The settings row shows the link's tab, or keeps the window's tab when the link names none.
TEST_F(DeepLinkHandlerTest, SettingsLinksOpenTheirTab)
{
    handle(u"didorazozavoru://settings?tab=History"_s, true);
    handle(u"didorazozavoru://preferences"_s, true);
    handle(u"didorazozavoru://settings/cloud"_s, true);
    EXPECT_EQ(openedTabs, (QList<std::optional<PreferencesTab>>{PreferencesTab::history, std::nullopt, PreferencesTab::cloud}));
}
