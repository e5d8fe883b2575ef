#include "Platform/Desktop/DBusApplicationInstance.h"
#include "Platform/PlatformServices.h"
#include "support/PrivateSessionBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

TEST(DBusApplicationInstance, SecondStartHandsItsRequestToTheFirst)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";

    DBusApplicationInstance first(bus);
    ASSERT_EQ(first.claim(), ApplicationInstance::Claim::primary);

    // The second start has a connection of its own, as another process would.
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second-start"_s);
    ASSERT_TRUE(other.isConnected());
    {
        DBusApplicationInstance second(other);
        EXPECT_EQ(second.claim(), ApplicationInstance::Claim::secondary);
    }

    QSignalSpy opened(&first, &ApplicationInstance::openRequested);
    QSignalSpy actions(&first, &ApplicationInstance::actionRequested);
    QSignalSpy activations(&first, &ApplicationInstance::activateRequested);

    // The first instance answers on this thread, so the blocking hand-over runs on another.
    const auto handOver = [&other](const InstanceRequest& request) {
        return QtConcurrent::run([other, request] { return InstanceHandOver::forward(other, request); });
    };
    const InstanceRequest links{{u"didorazozavoru://history"_s, u"file:///tmp/a%20b.png"_s, u"didorazozavoru://../../dev/zero"_s}, {}};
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

    done = handOver({{}, u"captureFullscreen"_s});
    ASSERT_TRUE(actions.wait(10000));
    done.waitForFinished();
    const QList<QVariant> alone = actions.takeFirst();
    EXPECT_EQ(alone.at(0).toString(), u"captureFullscreen"_s);
    EXPECT_TRUE(alone.at(1).toStringList().isEmpty());

    // An action's files travel with it, in one call: the instance opens them in the action's
    // window, never apart as well.
    done = handOver({{u"file:///tmp/clip.mp4"_s, u"didorazozavoru://history"_s}, u"editVideo"_s});
    ASSERT_TRUE(actions.wait(10000));
    done.waitForFinished();
    EXPECT_TRUE(done.result());
    const QList<QVariant> withFiles = actions.takeFirst();
    EXPECT_EQ(withFiles.at(0).toString(), u"editVideo"_s);
    EXPECT_EQ(withFiles.at(1).toStringList(), (QStringList{u"file:///tmp/clip.mp4"_s, u"didorazozavoru://history"_s}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.isEmpty());

    done = handOver(InstanceRequest{});
    ASSERT_TRUE(activations.wait(10000));
    done.waitForFinished();
    EXPECT_TRUE(done.result());
    EXPECT_TRUE(opened.isEmpty());
    QDBusConnection::disconnectFromBus(u"second-start"_s);
}

// A request may open a question that waits in an event loop of its own (an editor's "Load
// Clipboard Image?"); the second start still hears at once that its request arrived.
TEST(DBusApplicationInstance, TheSecondStartIsAnsweredBeforeTheRequestRuns)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    DBusApplicationInstance first(bus);
    ASSERT_EQ(first.claim(), ApplicationInstance::Claim::primary);
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second-start"_s);
    ASSERT_TRUE(other.isConnected());

    const struct {
        const char* name;
        InstanceRequest request;
    } cases[] = {
        {"action", {{}, u"openAnnotate"_s}},
        {"file", {{u"file:///tmp/shot.png"_s}, {}}},
        {"activation", {}},
    };
    for (const auto& c : cases) {
        const InstanceRequest request = c.request;
        QFuture<bool> done = QtConcurrent::run([other, request] { return InstanceHandOver::forward(other, request, 2000); });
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
            QObject::connect(&first, &ApplicationInstance::actionRequested, asked),
            QObject::connect(&first, &ApplicationInstance::openRequested, asked),
            QObject::connect(&first, &ApplicationInstance::activateRequested, asked),
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 10000)) << c.name;
        EXPECT_TRUE(done.result()) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 5000)) << c.name;
        for (const auto& connection : connections)
            QObject::disconnect(connection);
    }
    QDBusConnection::disconnectFromBus(u"second-start"_s);
}

// An instance that has just taken its name drops the calls that come before its application runs
// (its start-up application goes, and the calls posted to it with it): the second start calls
// again and is heard once the instance runs.
TEST(DBusApplicationInstance, ACallDroppedWhileTheInstanceStartsIsMadeAgain)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    DBusApplicationInstance first(bus);
    ASSERT_EQ(first.claim(), ApplicationInstance::Claim::primary);
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second-start"_s);
    ASSERT_TRUE(other.isConnected());
    QSignalSpy actions(&first, &ApplicationInstance::actionRequested);
    // The bus delivers calls once this thread's events have run.
    QCoreApplication::processEvents();

    QFuture<bool> done = QtConcurrent::run([other] { return InstanceHandOver::forward(other, {{}, u"captureFullscreen"_s}, 10000); });
    // The call waits for this thread; it is dropped as a start-up application's end drops it.
    QThread::msleep(500);
    QCoreApplication::removePostedEvents(&first);
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 15000));
    EXPECT_TRUE(done.result());
    EXPECT_TRUE(QTest::qWaitFor([&] { return actions.size() == 1; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(actions.size(), 1);
    QDBusConnection::disconnectFromBus(u"second-start"_s);
}

TEST(DBusApplicationInstance, HandOverWithoutARunningInstanceFails)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    EXPECT_FALSE(InstanceHandOver::forward(bus, {{}, u"capture"_s}, 2000));
}

// The launch policy between copies, as a table over (this start, the instance it finds), each
// copy on a connection of its own. Only a production start moves an instance, and only one
// that is neither production nor run under a debugger or by the test programs.
TEST(DBusApplicationInstance, LaunchPolicyBetweenCopies)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    using Step = InstanceHandOver::LaunchStep;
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
            std::optional<DBusApplicationInstance> owner;
            std::optional<QSignalSpy> yields;
            if (c.owner) {
                owner.emplace(ownerConnection);
                owner->setIdentity(*c.owner);
                ASSERT_EQ(owner->claim(), ApplicationInstance::Claim::primary) << c.name;
                yields.emplace(&*owner, &ApplicationInstance::yieldRequested);
            }
            // The instance answers on this thread, so the blocking start runs on another.
            QFuture<Step> done = QtConcurrent::run([startConnection, start = c.start] {
                return InstanceHandOver::arbitrate(startConnection, start, 5000);
            });
            ASSERT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 15000)) << c.name;
            EXPECT_EQ(done.result(), c.step) << c.name;
            if (yields) {
                EXPECT_EQ(yields->size(), c.ownerYields ? 1 : 0) << c.name;
            }
            // An instance that made way has given the name up; one that declined keeps it.
            EXPECT_EQ(InstanceHandOver::hasInstance(bus), c.owner && !c.ownerYields) << c.name;
        }
        QDBusConnection::disconnectFromBus(u"owner"_s);
        QDBusConnection::disconnectFromBus(u"start"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !InstanceHandOver::hasInstance(bus); }, 5000)) << c.name;
    }
}

// The test programs are spared: an instance they start never makes way.
TEST(LaunchIdentity, TheTestProgramIsSparedAndNotProduction)
{
    const LaunchIdentity self = LaunchIdentity::current();
    EXPECT_TRUE(self.spared);
    EXPECT_FALSE(self.production);
}

// The unavailable backend reaches the instance too: with an instance running on the bus, the
// loaded service claims nothing and hands it nothing, and a start before the GUI hands over only
// when DZ_PLATFORM does not force that backend.
TEST(DBusApplicationInstance, TheUnavailableBackendNeitherClaimsNorHandsOver)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    DBusApplicationInstance first(bus);
    ASSERT_EQ(first.claim(), ApplicationInstance::Claim::primary);
    QSignalSpy actions(&first, &ApplicationInstance::actionRequested);

    const std::shared_ptr<ApplicationInstance> unavailable = PlatformServices::loadInstance(PlatformBackend::unavailable);
    ASSERT_NE(unavailable, nullptr);
    EXPECT_EQ(unavailable->claim(), ApplicationInstance::Claim::unavailable);
    EXPECT_FALSE(unavailable->forward({{}, u"captureFullscreen"_s}));
    EXPECT_TRUE(InstanceHandOver::hasInstance(bus));

    const QByteArray before = qgetenv(PlatformServices::backendVariable);
    const struct {
        const char* forced;
        bool handsOver;
    } cases[] = {
        {"unavailable", false},
        {"xcb", true},
        {"", true},
    };
    for (const auto& c : cases) {
        qputenv(PlatformServices::backendVariable, c.forced);
        bool asked = false;
        // The instance answers on this thread, so the blocking start runs on another.
        QFuture<std::optional<bool>> done = QtConcurrent::run([&asked] {
            return InstanceHandOver::handOverBeforeStart(PlatformBackends::forced(), LaunchIdentity{}, [&asked] {
                asked = true;
                return InstanceRequest{{}, u"openAnnotate"_s};
            });
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 15000)) << c.forced;
        EXPECT_EQ(done.result(), c.handsOver ? std::optional(true) : std::nullopt) << c.forced;
        EXPECT_EQ(asked, c.handsOver) << c.forced;
        if (c.handsOver) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !actions.isEmpty(); }, 5000)) << c.forced;
            EXPECT_EQ(actions.takeFirst().at(0).toString(), u"openAnnotate"_s) << c.forced;
        }
    }
    qputenv(PlatformServices::backendVariable, before);
}

namespace {

// What a window that asks first does to a quit: the application's quit request goes no further.
struct RefusedQuit : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return watched == QCoreApplication::instance() && event->type() == QEvent::Quit;
    }
};

} // namespace

// From the moment the application is asked to quit the instance's name is free, so a start then
// becomes the instance instead of handing its request to the ending process; a refused quit takes
// the name back, an end does not.
TEST(DBusApplicationInstance, AQuittingInstanceGivesItsNameUpAtOnce)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    for (const bool ending : {false, true}) {
        SCOPED_TRACE(ending ? "ending" : "refused quit");
        RefusedQuit refusal;
        QCoreApplication::instance()->installEventFilter(&refusal);
        {
            DBusApplicationInstance instance(bus);
            ASSERT_EQ(instance.claim(), ApplicationInstance::Claim::primary);
            instance.releaseWhileQuitting();
            if (ending)
                instance.releaseForTheEnd();
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
            EXPECT_FALSE(InstanceHandOver::hasInstance(bus));
            EXPECT_EQ(InstanceHandOver::arbitrate(bus, LaunchIdentity{}, 2000), InstanceHandOver::LaunchStep::becomeInstance);
            // Zero timers run in order: once this one ran, the instance's check after the quit has too.
            bool settled = false;
            QTimer::singleShot(0, [&settled] { settled = true; });
            ASSERT_TRUE(QTest::qWaitFor([&settled] { return settled; }, 10000));
            EXPECT_EQ(InstanceHandOver::hasInstance(bus), !ending);
        }
        QCoreApplication::instance()->removeEventFilter(&refusal);
        ASSERT_FALSE(InstanceHandOver::hasInstance(bus));
    }
}

namespace {

// Claims `instance` as a process whose session bus is `address` would: that is the address the
// home's lock names.
ApplicationInstance::Claim claimOn(ApplicationInstance& instance, const QString& address)
{
    const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    const ApplicationInstance::Claim claim = instance.claim();
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
    return claim;
}

} // namespace

// Two copies with one home, each seeing another session bus: the second does not become a copy of
// its own; its request reaches the first over the bus the first wrote down in the home's lock, and
// where that bus cannot be reached the hand-over fails at once.
TEST(DBusApplicationInstance, ACopyOfTheSameHomeOnAnotherBusIsReachedThroughTheHomeLock)
{
    PrivateSessionBus firstBus;
    PrivateSessionBus secondBus;
    ASSERT_TRUE(firstBus.isRunning() && secondBus.isRunning());
    QTemporaryDir home;
    const QString lockPath = home.filePath(u"Vuro Dezavovuru/instance.lock"_s);
    const auto lock = [&] { return std::make_unique<InstanceHomeLock>(lockPath); };

    DBusApplicationInstance first(firstBus.connect(u"first"_s), lock());
    ASSERT_EQ(claimOn(first, firstBus.address()), ApplicationInstance::Claim::primary);
    QSignalSpy actions(&first, &ApplicationInstance::actionRequested);
    {
        DBusApplicationInstance second(secondBus.connect(u"second"_s), lock());
        ASSERT_EQ(claimOn(second, secondBus.address()), ApplicationInstance::Claim::elsewhere);
        EXPECT_EQ(second.elsewhereProcess(), qint64(::getpid()));
        // The name it took on its own bus for a moment is free again.
        EXPECT_FALSE(InstanceHandOver::hasInstance(secondBus.connect(u"second-look"_s)));
        auto done = QtConcurrent::run([&second] { return second.forward({{u"file:///tmp/a.png"_s}, u"openAnnotate"_s}); });
        ASSERT_TRUE(actions.wait(10000));
        done.waitForFinished();
        EXPECT_TRUE(done.result());
        const QList<QVariant> asked = actions.takeFirst();
        EXPECT_EQ(asked.at(0).toString(), u"openAnnotate"_s);
        EXPECT_EQ(asked.at(1).toStringList(), QStringList{u"file:///tmp/a.png"_s});
    }
    // Given up (a quit, a relaunch), the home is free for the next start on any bus.
    first.release();
    {
        DBusApplicationInstance next(secondBus.connect(u"next"_s), lock());
        EXPECT_EQ(claimOn(next, secondBus.address()), ApplicationInstance::Claim::primary);
        next.release();
    }

    // A holder whose bus is gone (or that had none) cannot be reached: no wait, no delivery.
    ASSERT_EQ(claimOn(first, u"unix:path="_s + home.filePath(u"gone"_s)), ApplicationInstance::Claim::primary);
    DBusApplicationInstance unreachable(secondBus.connect(u"unreachable"_s), lock());
    ASSERT_EQ(claimOn(unreachable, secondBus.address()), ApplicationInstance::Claim::elsewhere);
    auto done = QtConcurrent::run([&unreachable] { return unreachable.forward({{}, u"openHistory"_s}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 10000));
    EXPECT_FALSE(done.result());
    EXPECT_TRUE(actions.isEmpty());
}
