#include "App/ApplicationBusService.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtConcurrent>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LaunchRequest, ArgumentsBecomeLinksFilesAndAnAction)
{
    const struct {
        QStringList arguments;
        QStringList urls;
        std::optional<QString> action;
        QStringList unparsableLinks = {};
    } cases[] = {
        {{u"didorazozavoru://capture/area"_s}, {u"didorazozavoru://capture/area"_s}, std::nullopt},
        {{u"DidoRazozavoru://Capture/Area"_s}, {u"didorazozavoru://capture/Area"_s}, std::nullopt},
        {{u"shot.png"_s, u"../b/c.png"_s, u"/abs/d.png"_s}, {u"file:///work/dir/shot.png"_s, u"file:///work/b/c.png"_s, u"file:///abs/d.png"_s}, std::nullopt},
        {{u"--action=capture"_s}, {}, u"capture"_s},
        {{u"--action"_s, u"captureFullscreen"_s, u"--verbose"_s}, {}, u"captureFullscreen"_s},
        {{u"a:b.png"_s, u"file:///x/y.png"_s}, {u"file:///work/dir/a:b.png"_s, u"file:///x/y.png"_s}, std::nullopt},
        {{u"--action"_s}, {}, std::nullopt},
        // Written as links, they are links even when they do not parse: never files to open.
        {{u"didorazozavoru://../../../../dev/zero"_s}, {}, std::nullopt, {u"didorazozavoru://../../../../dev/zero"_s}},
        {{u"DidoRazozavoru://a b"_s, u"x.png"_s}, {u"file:///work/dir/x.png"_s}, std::nullopt, {u"DidoRazozavoru://a b"_s}},
        {{u"https://[::1/a.png"_s}, {}, std::nullopt, {u"https://[::1/a.png"_s}},
        {{u"didorazozavoru:"_s}, {u"didorazozavoru:"_s}, std::nullopt},
    };
    for (const auto& c : cases) {
        const LaunchRequest request = LaunchRequest::fromArguments(c.arguments, u"/work/dir"_s);
        QStringList urls;
        for (const QUrl& url : request.urls)
            urls << url.toString();
        EXPECT_EQ(urls, c.urls) << c.arguments.join(u' ');
        EXPECT_EQ(request.action, c.action) << c.arguments.join(u' ');
        EXPECT_EQ(request.unparsableLinks, c.unparsableLinks) << c.arguments.join(u' ');
    }
}

TEST(ApplicationBusService, SecondStartHandsItsRequestToTheFirst)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";

    ApplicationBusService first(bus);
    ASSERT_EQ(first.claim(), ApplicationBusService::Claim::primary);

    // The second start has a connection of its own, as another process would.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second-start"_s);
    ASSERT_TRUE(other.isConnected());
    {
        ApplicationBusService second(other);
        EXPECT_EQ(second.claim(), ApplicationBusService::Claim::secondary);
    }

    QSignalSpy opened(&first, &ApplicationBusService::openRequested);
    QSignalSpy actions(&first, &ApplicationBusService::actionRequested);
    QSignalSpy activations(&first, &ApplicationBusService::activateRequested);

    // The first instance answers on this thread, so the blocking hand-over runs on another.
    const auto handOver = [&other](const LaunchRequest& request) {
        return QtConcurrent::run([other, request] { return ApplicationBusService::forward(other, request); });
    };
    LaunchRequest links = LaunchRequest::fromArguments(
        {u"didorazozavoru://history"_s, u"/tmp/a b.png"_s, u"didorazozavoru://../../dev/zero"_s}, u"/"_s);
    auto done = handOver(links);
    ASSERT_TRUE(opened.wait(10000));
    done.waitForFinished();
    EXPECT_TRUE(done.result());
    const auto uris = opened.takeFirst().at(0).toStringList();
    ASSERT_EQ(uris.size(), 3);
    EXPECT_EQ(QUrl(uris[0]), QUrl(u"didorazozavoru://history"_s));
    EXPECT_EQ(QUrl(uris[1]).toLocalFile(), u"/tmp/a b.png"_s);
    // The link that does not parse arrives as written, to be refused there.
    EXPECT_EQ(uris[2], u"didorazozavoru://../../dev/zero"_s);

    done = handOver(LaunchRequest::fromArguments({u"--action=captureFullscreen"_s}, u"/"_s));
    ASSERT_TRUE(actions.wait(10000));
    done.waitForFinished();
    EXPECT_EQ(actions.takeFirst().at(0).toString(), u"captureFullscreen"_s);

    done = handOver(LaunchRequest{});
    ASSERT_TRUE(activations.wait(10000));
    done.waitForFinished();
    EXPECT_TRUE(done.result());
    EXPECT_TRUE(opened.isEmpty());
    QDBusConnection::disconnectFromBus(u"second-start"_s);
}

// A request may open a question that waits in an event loop of its own (an editor's "Load
// Clipboard Image?"); the second start still hears at once that its request arrived.
TEST(ApplicationBusService, TheSecondStartIsAnsweredBeforeTheRequestRuns)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    ApplicationBusService first(bus);
    ASSERT_EQ(first.claim(), ApplicationBusService::Claim::primary);
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second-start"_s);
    ASSERT_TRUE(other.isConnected());

    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"action", {u"--action=openAnnotate"_s}},
        {"file", {u"/tmp/shot.png"_s}},
        {"activation", {}},
    };
    for (const auto& c : cases) {
        const LaunchRequest request = LaunchRequest::fromArguments(c.arguments, u"/"_s);
        QFuture<bool> done = QtConcurrent::run([other, request] { return ApplicationBusService::forward(other, request, 2000); });
        // The question: a nested loop until the second start has its answer.
        const auto ask = [&done] {
            QEventLoop question;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &question, [&] {
                if (done.isFinished())
                    question.quit();
            });
            poll.start(10);
            question.exec();
        };
        int requests = 0;
        const auto asked = [&] { ++requests; ask(); };
        const QMetaObject::Connection connections[] = {
            QObject::connect(&first, &ApplicationBusService::actionRequested, asked),
            QObject::connect(&first, &ApplicationBusService::openRequested, asked),
            QObject::connect(&first, &ApplicationBusService::activateRequested, asked),
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 10000)) << c.name;
        EXPECT_TRUE(done.result()) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 5000)) << c.name;
        for (const auto& connection : connections)
            QObject::disconnect(connection);
    }
    QDBusConnection::disconnectFromBus(u"second-start"_s);
}

TEST(ApplicationBusService, HandOverWithoutARunningInstanceFails)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    EXPECT_FALSE(ApplicationBusService::forward(bus, LaunchRequest::fromArguments({u"--action=capture"_s}, u"/"_s), 2000));
}

// The launch policy between copies, as a table over (this start, the instance it finds), each
// copy on a connection of its own. Only a production start moves an instance, and only one
// that is neither production nor run under a debugger or by the test programs.
TEST(ApplicationBusService, LaunchPolicyBetweenCopies)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    using Step = ApplicationBusService::LaunchStep;
    const LaunchIdentity production{.production = true, .spared = false};
    const LaunchIdentity development{.production = false, .spared = false};
    const LaunchIdentity spared{.production = false, .spared = true};
    const LaunchIdentity sparedProduction{.production = true, .spared = true};
    const struct {
        const char* name;
        LaunchIdentity start;
        std::optional<LaunchIdentity> owner;
        Step step;
        bool ownerYields;
    } cases[] = {
        {"production, none", production, std::nullopt, Step::becomeInstance, false},
        {"production, production", production, production, Step::handOver, false},
        {"production, development", production, development, Step::becomeInstance, true},
        {"production, spared development", production, spared, Step::handOver, false},
        {"production, spared production", production, sparedProduction, Step::handOver, false},
        {"development, none", development, std::nullopt, Step::becomeInstance, false},
        {"development, production", development, production, Step::handOver, false},
        {"development, development", development, development, Step::handOver, false},
        {"spared development, production", spared, production, Step::handOver, false},
        {"spared development, development", spared, development, Step::handOver, false},
    };
    for (const auto& c : cases) {
        QDBusConnection ownerConnection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"owner"_s);
        QDBusConnection startConnection = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"start"_s);
        ASSERT_TRUE(ownerConnection.isConnected() && startConnection.isConnected()) << c.name;
        {
            std::optional<ApplicationBusService> owner;
            std::optional<QSignalSpy> yields;
            if (c.owner) {
                owner.emplace(ownerConnection);
                owner->setIdentity(*c.owner);
                ASSERT_EQ(owner->claim(), ApplicationBusService::Claim::primary) << c.name;
                yields.emplace(&*owner, &ApplicationBusService::yieldRequested);
            }
            // The instance answers on this thread, so the blocking start runs on another.
            QFuture<Step> done = QtConcurrent::run([startConnection, start = c.start] {
                return ApplicationBusService::arbitrate(startConnection, start, 5000);
            });
            ASSERT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 15000)) << c.name;
            EXPECT_EQ(done.result(), c.step) << c.name;
            if (yields) {
                EXPECT_EQ(yields->size(), c.ownerYields ? 1 : 0) << c.name;
            }
            // An instance that made way has given the name up; one that declined keeps it.
            EXPECT_EQ(ApplicationBusService::hasInstance(bus), c.owner && !c.ownerYields) << c.name;
        }
        QDBusConnection::disconnectFromBus(u"owner"_s);
        QDBusConnection::disconnectFromBus(u"start"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ApplicationBusService::hasInstance(bus); }, 5000)) << c.name;
    }
}

// The test programs are spared: an instance they start never makes way.
TEST(LaunchIdentity, TheTestProgramIsSparedAndNotProduction)
{
    const LaunchIdentity self = LaunchIdentity::current();
    EXPECT_TRUE(self.spared);
    EXPECT_FALSE(self.production);
}
