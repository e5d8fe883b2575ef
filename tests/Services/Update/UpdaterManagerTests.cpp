#include "Services/Update/UpdaterManager.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/Menu.h"
#include "support/QtPrinters.h"
#include "support/TestLogger.h"
#include "support/TranslationFile.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTcpSocket>

using namespace Qt::StringLiterals;

namespace {

QByteArray feed(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel>"
           + items + "</channel></rss>";
}

QByteArray item(const char* version, const char* display, const char* link, const char* channel = nullptr)
{
    QByteArray out = "<item><sparkle:version>"_ba + version + "</sparkle:version>";
    if (display)
        out += "<sparkle:shortVersionString>"_ba + display + "</sparkle:shortVersionString>";
    out += "<link>"_ba + link + "</link>";
    if (channel)
        out += "<sparkle:channel>"_ba + channel + "</sparkle:channel>";
    return out + "</item>";
}

// Answers every request with `body` (HTTP/1.0, then closes).
struct FeedServer {
    QTcpServer server;
    QByteArray body;
    int requests = 0;
    FeedServer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++requests;
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: application/xml\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl url() const { return QUrl(u"http://127.0.0.1:%1/appcast.xml"_s.arg(server.serverPort())); }
};

} // namespace

TEST(UpdateFeed, CompareVersions)
{
    const struct { const char* a; const char* b; int sign; } cases[] = {
        {"1.0", "1.0", 0},   {"1.0", "1.0.0", 0},     {"1.10", "1.9", 1},   {"0.1.0", "0.2", -1},
        {"2", "1.99.99", 1}, {"1.0-beta", "1.0", -1}, {"1.0", "1.0rc1", 1}, {"1.0b2", "1.0b1", 1},
        {" 1.2 ", "1.2", 0}, {"abc", "0.0.1", -1},
    };
    for (const auto& c : cases) {
        const int r = compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
        const int back = compareVersions(QString::fromLatin1(c.b), QString::fromLatin1(c.a));
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

TEST(UpdateFeed, ParsesItemsAndDropsUnsafeOnes)
{
    const auto items = parseUpdateFeed(feed(item("2.0", "2.0 Final", "https://example.org/2.0")
                                            + item("2.1", nullptr, "https://example.org/2.1", "beta")
                                            + item("3.0", "3.0", "http://example.org/plain")
                                            + item("4.0", "4.0", "file:///etc/passwd") + item("", "5", "https://x.org")));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[0], (UpdateFeedItem{u"2.0"_s, u"2.0 Final"_s, QUrl(u"https://example.org/2.0"_s), u""_s}));
    EXPECT_EQ((*items)[1], (UpdateFeedItem{u"2.1"_s, u"2.1"_s, QUrl(u"https://example.org/2.1"_s), u"beta"_s}));

    EXPECT_FALSE(parseUpdateFeed("<rss><channel><item>"));
    EXPECT_TRUE(parseUpdateFeed(feed("")).value().empty());
}

TEST(UpdateFeed, NewestUpdateHonoursTheChannels)
{
    const std::vector<UpdateFeedItem> items{
        {u"1.1"_s, u"1.1"_s, QUrl(u"https://x.org/1.1"_s), u""_s},
        {u"1.3"_s, u"1.3"_s, QUrl(u"https://x.org/1.3"_s), u"beta"_s},
        {u"1.2"_s, u"1.2"_s, QUrl(u"https://x.org/1.2"_s), u""_s},
    };
    const struct { const char* current; QStringList channels; std::optional<QString> newest; } cases[] = {
        {"1.0", {}, u"1.2"_s}, {"1.0", {u"beta"_s}, u"1.3"_s}, {"1.2", {}, std::nullopt}, {"1.3", {u"beta"_s}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = newestUpdate(items, QString::fromLatin1(c.current), c.channels);
        EXPECT_EQ(found ? std::optional(found->version) : std::nullopt, c.newest) << c.current;
    }
}

struct UpdaterFixture : ::testing::Test {
    TestLogger log;
    UserDefaults defaults{QString()};
    ManualClock clock{QDateTime(QDate(2025, 3, 7), QTime(9, 0))};
    FeedServer server;
    bool production = true;
    std::vector<UpdateFeedItem> presented;
    QStringList messages;
    QStringList notices;

    std::unique_ptr<UpdaterManager> make()
    {
        return std::make_unique<UpdaterManager>(UpdaterManager::Dependencies{
            defaults, log, clock, server.url(), u"1.0"_s, [this] { return production; },
            [this](const UpdateFeedItem& i) { presented.push_back(i); }, [this](const QString& m) { messages << m; },
            [this](const QString& n) { notices << n; }});
    }
    bool logged(const QString& text) { return log.lines().join(u'\n').contains(text); }
};

TEST_F(UpdaterFixture, ChecksTheFeedAndTellsOfANewerVersion)
{
    server.body = feed(item("1.2", "1.2", "https://example.org/1.2") + item("1.5", "1.5", "https://example.org/1.5", "beta"));
    auto updater = make();
    EXPECT_TRUE(logged(u"Updater started"_s));
    for (const auto& [channel, version] : {std::pair{u"stable"_s, u"1.2"_s}, std::pair{u"beta"_s, u"1.5"_s}}) {
        defaults.set(UpdaterManager::channelKey, channel);
        presented.clear();
        QSignalSpy finished(updater.get(), &UpdaterManager::checkFinished);
        updater->checkForUpdates();
        ASSERT_TRUE(finished.wait(5000));
        ASSERT_EQ(presented.size(), 1u);
        EXPECT_EQ(presented[0].version, version);
    }
    EXPECT_TRUE(logged(u"Appcast loaded: 2 item(s)"_s));
    EXPECT_TRUE(logged(u"Update available: v1.5 (1.5)"_s));
    EXPECT_TRUE(logged(u"Allowed channels: [] (stable)"_s));
    EXPECT_TRUE(logged(u"Allowed channels: [beta]"_s));
    EXPECT_EQ(updater->updater()->lastUpdateCheckDate(), clock.now());
}

TEST_F(UpdaterFixture, UpToDateAndBrokenFeedsAreToldNotShownAsUpdates)
{
    auto updater = make();
    for (const QByteArray& body : {feed(item("0.9", "0.9", "https://example.org/0.9")), QByteArray("<rss><item>")}) {
        server.body = body;
        QSignalSpy finished(updater.get(), &UpdaterManager::checkFinished);
        updater->checkForUpdates();
        ASSERT_TRUE(finished.wait(5000));
    }
    EXPECT_TRUE(presented.empty());
    EXPECT_EQ(messages.size(), 2);
    EXPECT_TRUE(logged(u"No update found: "_s));
    EXPECT_TRUE(logged(u"Update aborted: "_s));
}

TEST_F(UpdaterFixture, ChannelSettingIsExact)
{
    auto updater = make();
    const struct { std::optional<QString> stored; UpdateChannel channel; } cases[] = {
        {std::nullopt, UpdateChannel::stable}, {u""_s, UpdateChannel::stable}, {u"Beta"_s, UpdateChannel::stable},
        {u"beta"_s, UpdateChannel::beta},      {u"stable"_s, UpdateChannel::stable},
    };
    for (const auto& c : cases) {
        if (c.stored)
            defaults.set(UpdaterManager::channelKey, *c.stored);
        else
            defaults.remove(UpdaterManager::channelKey);
        EXPECT_EQ(updater->channel(), c.channel) << c.stored.value_or(u"(none)"_s);
    }
}

TEST_F(UpdaterFixture, OtherBuildsCheckNothing)
{
    production = false;
    auto updater = make();
    updater->checkForUpdates();
    updater->updater()->setAutomaticallyChecksForUpdates(true);  // the switches still work
    EXPECT_TRUE(updater->updater()->automaticallyChecksForUpdates());
    EXPECT_TRUE(logged(u"Updater not started (development build)"_s));
    EXPECT_TRUE(logged(u"Check for updates skipped (development build)"_s));
    EXPECT_EQ(server.requests, 0);
    EXPECT_FALSE(updater->updater()->lastUpdateCheckDate());
}

TEST_F(UpdaterFixture, ScheduledChecksRunOnceADayWithTheSwitchOnAndTellOnlyOfUpdates)
{
    auto updater = make();
    EXPECT_FALSE(updater->isScheduledCheckDue()) << "the switch is off";
    updater->updater()->setAutomaticallyChecksForUpdates(true);
    EXPECT_TRUE(updater->isScheduledCheckDue()) << "never checked";

    server.body = feed(item("0.9", "0.9", "https://example.org/0.9"));
    QSignalSpy finished(updater.get(), &UpdaterManager::checkFinished);
    updater->runScheduledCheckIfDue();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(messages.isEmpty()) << "a scheduled check that finds nothing says nothing";
    EXPECT_TRUE(notices.isEmpty()) << "nor that it runs";
    EXPECT_FALSE(updater->isScheduledCheckDue());

    clock.advance(23LL * 3600 * 1000);
    updater->runScheduledCheckIfDue();
    EXPECT_EQ(server.requests, 1);

    clock.advance(3600LL * 1000);
    server.body = feed(item("1.2", "1.2", "https://example.org/1.2"));
    updater->runScheduledCheckIfDue();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(server.requests, 2);
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0].version, u"1.2"_s);

    production = false;
    clock.advance(48LL * 3600 * 1000);
    EXPECT_FALSE(updater->isScheduledCheckDue()) << "other builds never check";
}

// A check the user asks for says that it runs, then tells its outcome in the language in use; a
// copy that does not check says so.
TEST_F(UpdaterFixture, AUserCheckShowsThatItRunsAndItsOutcomeInTheLanguageInUse)
{
    QTemporaryDir translations;
    ASSERT_TRUE(translations.isValid());
    const auto german = [](std::string_view key, const QString& translation) {
        const L10n::Entry* e = L10n::entry(key);
        return TranslatedMessage{u"Menubar"_s, e ? e->key() : QString(), e ? e->comment() : QString(), translation};
    };
    const auto written = writeTranslationFile(translations.filePath(u"dezavovuru_de.qm"_s), u"de"_s,
                                              {german("menu.update-up-to-date", u"Aktuell: Dezavovuru V %@."_s),
                                               german("menu.update-check-failed", u"Prüfung fehlgeschlagen: %@"_s)});
    ASSERT_TRUE(written.has_value()) << written.error().toStdString();
    L10n::setTranslationsFolder(translations.path());
    ASSERT_TRUE(L10n::installLanguage(u"de"_s));

    auto updater = make();
    for (const QByteArray& body : {feed(item("0.9", "0.9", "https://example.org/0.9")), QByteArray("<rss><item>")}) {
        server.body = body;
        QSignalSpy finished(updater.get(), &UpdaterManager::checkFinished);
        updater->checkForUpdates();
        ASSERT_TRUE(finished.wait(5000));
    }
    EXPECT_EQ(notices, QStringList(2, L10n::Menu::checkingForUpdates()));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], u"Aktuell: Dezavovuru V 1.0."_s);
    EXPECT_TRUE(messages[1].startsWith(u"Prüfung fehlgeschlagen: "_s)) << messages[1].toStdString();

    production = false;
    notices.clear();
    make()->checkForUpdates();
    EXPECT_EQ(notices, QStringList{L10n::Menu::updatesNotChecked()});

    // The texts of later tests are the English defaults again.
    QTemporaryDir none;
    L10n::setTranslationsFolder(none.path());
}
