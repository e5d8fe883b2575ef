#include "Platform/Wayland/PortalAreaFrameStream.h"
#include "Platform/Wayland/PortalScreenCastSession.h"

#include "support/FakeScreenGrabber.h"
#include "support/MemoryKeychain.h"
#include "support/QtMessageCapture.h"
#include "support/PrivateSessionBus.h"
#include "support/SyntheticTopologies.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// The (ii) and (ua{sv}) structures of Start's results, as the portal sends them.
struct CastIntPair {
    int first = 0;
    int second = 0;
};
Q_DECLARE_METATYPE(CastIntPair)
struct CastStreamEntry {
    uint node = 0;
    QVariantMap properties;
};
Q_DECLARE_METATYPE(CastStreamEntry)

QDBusArgument& operator<<(QDBusArgument& argument, const CastIntPair& pair)
{
    argument.beginStructure();
    argument << pair.first << pair.second;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, CastIntPair& pair)
{
    argument.beginStructure();
    argument >> pair.first >> pair.second;
    argument.endStructure();
    return argument;
}
QDBusArgument& operator<<(QDBusArgument& argument, const CastStreamEntry& entry)
{
    argument.beginStructure();
    argument << entry.node << entry.properties;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, CastStreamEntry& entry)
{
    argument.beginStructure();
    argument >> entry.node >> entry.properties;
    argument.endStructure();
    return argument;
}

// A portal session object: counts its Close calls.
class ScreenCastSessionStandIn : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    int closeCalls = 0;

public slots:
    void Close() { ++closeCalls; }
};

// The ScreenCast interface of a portal that answers every request at once (its Response sent
// before the call's reply), sharing one monitor as node 37.
class ScreenCastPortalStandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.ScreenCast")
    Q_PROPERTY(uint version READ version)
    Q_PROPERTY(uint AvailableSourceTypes READ availableSourceTypes)
    Q_PROPERTY(uint AvailableCursorModes READ availableCursorModes)
public:
    explicit ScreenCastPortalStandIn(QDBusConnection bus) : m_bus(std::move(bus))
    {
        qDBusRegisterMetaType<CastIntPair>();
        qDBusRegisterMetaType<CastStreamEntry>();
        qDBusRegisterMetaType<QList<CastStreamEntry>>();
    }

    uint portalVersion = 4;
    uint sourceTypes = 1;
    uint cursorModes = 3;
    // Start's response code, and the code when SelectSources carried a restore token.
    uint startCode = 0;
    std::optional<uint> startCodeAfterRestore;
    QString nextRestoreToken = u"grant-1"_s;
    bool shareNothing = false;
    // Start's dialog left open: no response ever comes.
    bool startUnanswered = false;

    QVariantMap selectOptions;
    ScreenCastSessionStandIn session;
    QString sessionPath;

    uint version() const { return portalVersion; }
    uint availableSourceTypes() const { return sourceTypes; }
    uint availableCursorModes() const { return cursorModes; }

public slots:
    QDBusObjectPath CreateSession(const QVariantMap& options)
    {
        QString sender = message().service().mid(1).replace(u'.', u'_');
        sessionPath = u"/org/freedesktop/portal/desktop/session/%1/%2"_s.arg(sender, options.value(u"session_handle_token"_s).toString());
        m_bus.registerObject(sessionPath, &session, QDBusConnection::ExportAllSlots);
        return respond(options, 0, {{u"session_handle"_s, sessionPath}});
    }
    QDBusObjectPath SelectSources(const QDBusObjectPath& session, const QVariantMap& options)
    {
        Q_UNUSED(session);
        selectOptions = options;
        return respond(options, 0, {});
    }
    QDBusObjectPath Start(const QDBusObjectPath& session, const QString& parentWindow, const QVariantMap& options)
    {
        Q_UNUSED(session);
        Q_UNUSED(parentWindow);
        if (startUnanswered)
            return QDBusObjectPath(PortalRequest::requestPath(message().service(), options.value(u"handle_token"_s).toString()));
        const uint code = selectOptions.contains(u"restore_token"_s) && startCodeAfterRestore ? *startCodeAfterRestore : startCode;
        QVariantMap results;
        if (code == 0) {
            QList<CastStreamEntry> streams;
            if (!shareNothing)
                streams.push_back({37u,
                                   {{u"position"_s, QVariant::fromValue(CastIntPair{0, 0})},
                                    {u"size"_s, QVariant::fromValue(CastIntPair{1280, 720})},
                                    {u"source_type"_s, 1u}}});
            results.insert(u"streams"_s, QVariant::fromValue(streams));
            if (!nextRestoreToken.isEmpty())
                results.insert(u"restore_token"_s, nextRestoreToken);
        }
        return respond(options, code, results);
    }
    QDBusUnixFileDescriptor OpenPipeWireRemote(const QDBusObjectPath& session, const QVariantMap& options)
    {
        Q_UNUSED(session);
        Q_UNUSED(options);
        const int fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        QDBusUnixFileDescriptor out(fd);
        ::close(fd);
        return out;
    }

    // The desktop ends the session on its own.
    void emitClosed()
    {
        QDBusMessage signal = QDBusMessage::createSignal(sessionPath, u"org.freedesktop.portal.Session"_s, u"Closed"_s);
        signal << QVariantMap();
        m_bus.send(signal);
    }

private:
    QDBusObjectPath respond(const QVariantMap& options, uint code, const QVariantMap& results)
    {
        const QString path = PortalRequest::requestPath(message().service(), options.value(u"handle_token"_s).toString());
        QDBusMessage signal = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        signal << code << results;
        m_bus.send(signal);
        return QDBusObjectPath(path);
    }

    QDBusConnection m_bus;
};

namespace {

const QString kCastGrantService = QString(PortalScreenCastSession::keychainService);
const QString kCastGrantAccount = QString(PortalScreenCastSession::keychainAccount);

struct ScreenCastRig {
    PrivateSessionBus bus;
    QDBusConnection portalConnection = bus.connect(u"portal"_s);
    QDBusConnection client = bus.connect(u"client"_s);
    ScreenCastPortalStandIn portal{portalConnection};
    MemoryKeychain keychain;

    // With `offerPortal` false the bus has no portal at all.
    ::testing::AssertionResult start(bool offerPortal = true)
    {
        if (!bus.isRunning())
            return ::testing::AssertionFailure() << "dbus-daemon could not be started";
        if (!offerPortal)
            return ::testing::AssertionSuccess();
        if (!portalConnection.registerObject(QString(PortalRequest::objectPath), &portal,
                                             QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties))
            return ::testing::AssertionFailure() << "the stand-in could not be registered";
        const auto reply = portalConnection.interface()->registerService(QString(PortalRequest::service));
        if (reply.value() != QDBusConnectionInterface::ServiceRegistered)
            return ::testing::AssertionFailure() << "the portal's name is taken";
        return ::testing::AssertionSuccess();
    }

    std::expected<PortalScreenCastSession::Started, ScreenCastError> cast(PortalScreenCastSession& session,
                                                                         PortalScreenCastSession::Options options = {})
    {
        std::optional<std::expected<PortalScreenCastSession::Started, ScreenCastError>> answer;
        session.start(options, [&answer](std::expected<PortalScreenCastSession::Started, ScreenCastError> result) {
            answer = std::move(result);
        });
        EXPECT_FALSE(answer.has_value()) << "answered from inside start()";
        QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
        if (!answer)
            return std::unexpected(ScreenCastError{ScreenCastError::Kind::request, {}, u"no answer"_s});
        return *answer;
    }

    std::optional<QByteArray> storedGrant() const
    {
        auto it = keychain.items.constFind({kCastGrantService, kCastGrantAccount});
        return it == keychain.items.constEnd() ? std::nullopt : std::optional(*it);
    }
};

} // namespace

// A whole negotiation: one monitor with the cursor mode the portal offers, the grant asked to
// persist from version 4 on, the stream and the PipeWire connection handed back, the session
// closed at the end.
TEST(PortalScreenCastSession, NegotiatesOneMonitorAndClosesItsSession)
{
    const struct {
        uint version;
        uint cursorModes;
        bool showCursor;
        std::optional<uint> cursorMode;
        bool persists;
    } cases[] = {
        {4, 3, true, 2, true},   // embedded: this portal has no metadata
        {4, 7, true, 4, true},   // metadata where offered
        {4, 7, false, 1, true},  // hidden
        {3, 3, true, 2, false},  // no grant to keep before version 4
        {2, 0, true, std::nullopt, false},  // no cursor modes at all: none asked for
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " modes " << c.cursorModes << " cursor " << c.showCursor);
        ScreenCastRig rig;
        ASSERT_TRUE(rig.start());
        rig.portal.portalVersion = c.version;
        rig.portal.cursorModes = c.cursorModes;
        auto session = std::make_unique<PortalScreenCastSession>(rig.client, rig.keychain);
        PortalScreenCastSession::Options options;
        options.showCursor = c.showCursor;
        const auto started = rig.cast(*session, options);
        ASSERT_TRUE(started.has_value()) << started.error().description().toStdString() << started.error().detail.toStdString();
        ASSERT_EQ(started->streams.size(), 1u);
        EXPECT_EQ(started->streams[0].nodeId, 37u);
        EXPECT_EQ(started->streams[0].position, QPoint(0, 0));
        EXPECT_EQ(started->streams[0].size, QSize(1280, 720));
        EXPECT_EQ(started->streams[0].sourceType, 1u);
        EXPECT_TRUE(started->pipeWireRemote.isValid());

        const QVariantMap& sent = rig.portal.selectOptions;
        EXPECT_EQ(sent.value(u"types"_s), QVariant(1u));
        EXPECT_EQ(sent.value(u"multiple"_s), QVariant(false));
        EXPECT_EQ(sent.contains(u"cursor_mode"_s), c.cursorMode.has_value());
        if (c.cursorMode)
            EXPECT_EQ(sent.value(u"cursor_mode"_s).toUInt(), *c.cursorMode);
        EXPECT_EQ(sent.value(u"persist_mode"_s), c.persists ? QVariant(2u) : QVariant());
        EXPECT_FALSE(sent.contains(u"restore_token"_s));
        EXPECT_EQ(rig.storedGrant().has_value(), c.persists);

        EXPECT_EQ(rig.portal.session.closeCalls, 0);
        session.reset();
        QTest::qWaitFor([&] { return rig.portal.session.closeCalls > 0; }, 5000);
        EXPECT_EQ(rig.portal.session.closeCalls, 1);
    }
}

// Windows are offered only when asked for and when the portal has them.
TEST(PortalScreenCastSession, OffersWindowsOnlyWhenAskedAndAvailable)
{
    const struct {
        uint sourceTypes;
        bool allowWindows;
        uint types;
    } cases[] = {{1, true, 1}, {3, false, 1}, {3, true, 3}, {7, true, 3}};
    for (const auto& c : cases) {
        ScreenCastRig rig;
        ASSERT_TRUE(rig.start());
        rig.portal.sourceTypes = c.sourceTypes;
        PortalScreenCastSession session(rig.client, rig.keychain);
        PortalScreenCastSession::Options options;
        options.allowWindows = c.allowWindows;
        ASSERT_TRUE(rig.cast(session, options).has_value());
        EXPECT_EQ(rig.portal.selectOptions.value(u"types"_s).toUInt(), c.types) << c.sourceTypes << " " << c.allowWindows;
    }
}

// The grant Start hands back is kept and sent with the next cast, which keeps the newer one.
TEST(PortalScreenCastSession, KeepsTheGrantAndSendsItNextTime)
{
    ScreenCastRig rig;
    ASSERT_TRUE(rig.start());
    {
        PortalScreenCastSession first(rig.client, rig.keychain);
        ASSERT_TRUE(rig.cast(first).has_value());
    }
    EXPECT_EQ(rig.storedGrant(), QByteArray("grant-1"));

    rig.portal.nextRestoreToken = u"grant-2"_s;
    PortalScreenCastSession second(rig.client, rig.keychain);
    ASSERT_TRUE(rig.cast(second).has_value());
    EXPECT_EQ(rig.portal.selectOptions.value(u"restore_token"_s).toString(), u"grant-1"_s);
    EXPECT_EQ(rig.portal.selectOptions.value(u"persist_mode"_s), QVariant(2u));
    EXPECT_EQ(rig.storedGrant(), QByteArray("grant-2"));
}

// A grant the portal refuses is dropped: that cast fails, the next one asks afresh and keeps the
// new grant.
TEST(PortalScreenCastSession, ARefusedGrantIsDropped)
{
    ScreenCastRig rig;
    ASSERT_TRUE(rig.start());
    rig.keychain.items.insert({kCastGrantService, kCastGrantAccount}, "stale");
    rig.portal.startCodeAfterRestore = 2;
    {
        PortalScreenCastSession refused(rig.client, rig.keychain);
        const auto started = rig.cast(refused);
        ASSERT_FALSE(started.has_value());
        EXPECT_EQ(started.error().kind, ScreenCastError::Kind::request);
        EXPECT_EQ(rig.portal.selectOptions.value(u"restore_token"_s).toString(), u"stale"_s);
    }
    EXPECT_FALSE(rig.storedGrant().has_value());

    PortalScreenCastSession afresh(rig.client, rig.keychain);
    ASSERT_TRUE(rig.cast(afresh).has_value());
    EXPECT_FALSE(rig.portal.selectOptions.contains(u"restore_token"_s));
    EXPECT_EQ(rig.storedGrant(), QByteArray("grant-1"));
}

// A keyring that cannot be read or written costs the grant, never the cast; that there is none is
// said once a run, not at every recording.
TEST(PortalScreenCastSession, AnUnavailableKeyringStillCasts)
{
    ScreenCastRig rig;
    ASSERT_TRUE(rig.start());
    rig.keychain.unavailable = true;
    const QtMessageCapture messages(u"dz.platform.screencast"_s);
    for (int recording = 0; recording < 3; ++recording) {
        PortalScreenCastSession session(rig.client, rig.keychain);
        ASSERT_TRUE(rig.cast(session).has_value());
        EXPECT_FALSE(rig.portal.selectOptions.contains(u"restore_token"_s));
    }
    EXPECT_LE(messages.messages().filter(u"No keychain is available"_s).size(), 1) << messages.messages().join(u'\n').toStdString();
}

// The desktop ending a started session is told once; a session closed by us hears nothing more.
TEST(PortalScreenCastSession, TellsWhenTheDesktopEndsTheSession)
{
    ScreenCastRig rig;
    ASSERT_TRUE(rig.start());
    PortalScreenCastSession session(rig.client, rig.keychain);
    int closedCalls = 0;
    session.setClosedHandler([&] { ++closedCalls; });
    ASSERT_TRUE(rig.cast(session).has_value());
    rig.portal.emitClosed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closedCalls > 0; }, 5000));
    rig.portal.emitClosed();
    QTest::qWait(50);
    EXPECT_EQ(closedCalls, 1);

    PortalScreenCastSession ours(rig.client, rig.keychain);
    ours.setClosedHandler([&] { ++closedCalls; });
    ASSERT_TRUE(rig.cast(ours).has_value());
    ours.close();
    rig.portal.emitClosed();
    QTest::qWait(50);
    EXPECT_EQ(closedCalls, 1);
}

// Each way a cast ends without a stream, with its text; a session made is closed again.
TEST(PortalScreenCastSession, FailuresAreErrorsWithTheirTexts)
{
    using Kind = ScreenCastError::Kind;
    const struct {
        const char* name;
        bool offerPortal;
        uint startCode;
        bool shareNothing;
        bool unanswered;
        Kind kind;
        QString description;
        int closeCalls;
    } cases[] = {
        {"no portal", false, 0, false, false, Kind::noPortal, u"The desktop offers no screen sharing portal."_s, 0},
        {"cancelled", true, 1, false, false, Kind::cancelled, u"Screen sharing was cancelled in the desktop's dialog."_s, 1},
        {"failed", true, 2, false, false, Kind::request, u"The desktop's screen sharing portal could not share the screen."_s, 1},
        {"no stream", true, 0, true, false, Kind::noStream, u"The desktop's screen sharing portal shared no screen."_s, 1},
        {"dialog unanswered", true, 0, false, true, Kind::unanswered, u"The desktop's screen sharing dialog got no answer."_s, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenCastRig rig;
        ASSERT_TRUE(rig.start(c.offerPortal));
        rig.portal.startCode = c.startCode;
        rig.portal.shareNothing = c.shareNothing;
        rig.portal.startUnanswered = c.unanswered;
        PortalScreenCastSession session(rig.client, rig.keychain);
        PortalScreenCastSession::Options options;
        options.dialogTimeout = std::chrono::milliseconds(300);
        const auto started = rig.cast(session, options);
        ASSERT_FALSE(started.has_value());
        EXPECT_EQ(started.error().kind, c.kind) << started.error().detail.toStdString();
        EXPECT_EQ(started.error().description(), c.description);
        QTest::qWaitFor([&] { return rig.portal.session.closeCalls >= c.closeCalls; }, 5000);
        EXPECT_EQ(rig.portal.session.closeCalls, c.closeCalls);
    }
}

// The factory's streams open at once and report a failed negotiation through the end handler,
// with the text the user reads and, where the user refused, the code that says so. A grant that
// shares an output which does not hold the area is not kept, whether new or restored.
TEST(PortalAreaFrameStreamFactory, ReportsAFailedNegotiationThroughTheEndHandler)
{
    using D = MediaDeviceError::Domain;
    const struct {
        const char* name;
        bool offerPortal;
        uint startCode;
        QRect area;
        QString description;
        D domain;
        int code;
        std::optional<QByteArray> keptBefore;
    } cases[] = {
        {"no portal", false, 0, {0, 0, 640, 360}, u"The desktop offers no screen sharing portal."_s, D::other, 0, std::nullopt},
        {"cancelled", true, 1, {0, 0, 640, 360}, u"Screen sharing was cancelled in the desktop's dialog."_s, D::screenCast,
         int(ScreenCastEnd::cancelled), std::nullopt},
        // The cast is DP-1 (logical 0,0 1280x720 at scale 1.5, the only display of that size);
        // the area lies on HDMI-1.
        {"area elsewhere", true, 0, {2000, 100, 640, 360}, u"The shared screen (DP-1) does not hold the recorded area."_s,
         D::other, 0, std::nullopt},
        {"area elsewhere, grant restored", true, 0, {2000, 100, 640, 360},
         u"The shared screen (DP-1) does not hold the recorded area."_s, D::other, 0, QByteArray("grant-1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenCastRig rig;
        ASSERT_TRUE(rig.start(c.offerPortal));
        rig.portal.startCode = c.startCode;
        if (c.keptBefore)
            rig.keychain.items.insert({kCastGrantService, kCastGrantAccount}, *c.keptBefore);
        auto topology = std::make_shared<FakeScreenGrabber>(ScreenTopology::fromMonitors(
            {{u"DP-1"_s, QRect(0, 0, 1920, 1080), {}, true}, {u"HDMI-1"_s, QRect(1920, 0, 2560, 1440), {}, false}}, 1.5));
        PortalAreaFrameStreamFactory factory(rig.client, topology, topology, rig.keychain);
        AreaFrameStreamConfiguration configuration;
        configuration.sourcePixels = c.area;
        configuration.outputSize = QSize(320, 180);
        auto stream = factory.open(configuration);
        ASSERT_TRUE(stream.has_value());
        std::optional<MediaDeviceError> ended;
        int frames = 0;
        ASSERT_TRUE((*stream)->start([&](ScreenFrame&&) { ++frames; }, [&](const MediaDeviceError& error) { ended = error; }).has_value());
        EXPECT_FALSE(ended.has_value()) << "ended from inside start()";
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended.has_value(); }, 10000));
        EXPECT_EQ(ended->description, c.description);
        EXPECT_EQ(ended->domain, c.domain);
        EXPECT_EQ(ended->code, c.code);
        EXPECT_EQ(frames, 0);
        (*stream)->stop();
        QCoreApplication::processEvents();
        EXPECT_FALSE(rig.storedGrant().has_value()) << "a grant is kept: " << rig.storedGrant()->toStdString();
    }
}

#include "PortalScreenCastSessionDBusTests.moc"
