#include "Platform/Wayland/PortalRequest.h"

#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// The Screenshot interface of a portal, answering as the test asks: at once (its Response sent
// before the call's reply), later on a request path of its own choosing, or never.
class PortalRequestStandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    enum class Mode { answerBeforeReply, answerLaterElsewhere, never };

    explicit PortalRequestStandIn(QDBusConnection bus) : m_bus(std::move(bus)) {}

    Mode mode = Mode::answerBeforeReply;
    uint code = 0;
    QVariantMap results{{u"uri"_s, u"file:///tmp/shot.png"_s}};
    QVariantMap seenOptions;
    QString seenSender;

public slots:
    QDBusObjectPath Screenshot(const QString& parentWindow, const QVariantMap& options)
    {
        Q_UNUSED(parentWindow);
        seenOptions = options;
        seenSender = message().service();
        const QString own = PortalRequest::requestPath(seenSender, options.value(u"handle_token"_s).toString());
        switch (mode) {
        case Mode::answerBeforeReply:
            respond(own);
            return QDBusObjectPath(own);
        case Mode::answerLaterElsewhere: {
            const QString other = u"/org/freedesktop/portal/desktop/request/elsewhere/r1"_s;
            QTimer::singleShot(50, this, [this, other] { respond(other); });
            return QDBusObjectPath(other);
        }
        case Mode::never: break;
        }
        return QDBusObjectPath(own);
    }

private:
    void respond(const QString& path)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
        signal << code << results;
        m_bus.send(signal);
    }

    QDBusConnection m_bus;
};

namespace {

struct PortalRequestRig {
    PrivateSessionBus bus;
    QDBusConnection portalConnection = bus.connect(u"portal"_s);
    QDBusConnection client = bus.connect(u"client"_s);
    PortalRequestStandIn standIn{portalConnection};

    ::testing::AssertionResult start()
    {
        if (!bus.isRunning())
            return ::testing::AssertionFailure() << "dbus-daemon could not be started";
        if (!portalConnection.registerObject(QString(PortalRequest::objectPath), &standIn, QDBusConnection::ExportAllSlots))
            return ::testing::AssertionFailure() << "the stand-in could not be registered";
        const auto reply = portalConnection.interface()->registerService(QString(PortalRequest::service));
        if (reply.value() != QDBusConnectionInterface::ServiceRegistered)
            return ::testing::AssertionFailure() << "the portal's name is taken";
        return ::testing::AssertionSuccess();
    }

    std::optional<std::expected<QVariantMap, PortalRequestError>> screenshot(std::chrono::milliseconds timeout = std::chrono::seconds(5),
                                                                          QObject* context = nullptr)
    {
        std::optional<std::expected<QVariantMap, PortalRequestError>> answer;
        QObject own;
        PortalRequest::call(client, u"org.freedesktop.portal.Screenshot"_s, u"Screenshot"_s, {QString()},
                            {{u"interactive"_s, false}}, timeout, context ? context : &own,
                            [&answer](std::expected<QVariantMap, PortalRequestError> result) { answer = std::move(result); });
        EXPECT_FALSE(answer.has_value()) << "answered from inside the call";
        QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
        return answer;
    }
};

}  // namespace

TEST(PortalRequest, RequestPathsFollowTheSendersUniqueName)
{
    EXPECT_EQ(PortalRequest::requestPath(u":1.42"_s, u"dz_1"_s), u"/org/freedesktop/portal/desktop/request/1_42/dz_1"_s);
    EXPECT_EQ(PortalRequest::requestPath(u":12.3"_s, u"t"_s), u"/org/freedesktop/portal/desktop/request/12_3/t"_s);
    const QString token = PortalRequest::newToken();
    EXPECT_NE(token, PortalRequest::newToken());
    for (const QChar c : token)
        EXPECT_TRUE(c.isLetterOrNumber() || c == u'_') << token.toStdString();
}

// A response that comes before the call's reply is not lost; the options carry the token the
// path is made of, beside the caller's own.
TEST(PortalRequest, AnAnswerBeforeTheReplyIsKept)
{
    PortalRequestRig rig;
    ASSERT_TRUE(rig.start());
    const auto answer = rig.screenshot();
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->has_value()) << answer->error().detail.toStdString();
    EXPECT_EQ((*answer)->value(u"uri"_s).toString(), u"file:///tmp/shot.png"_s);
    EXPECT_EQ(rig.standIn.seenOptions.value(u"interactive"_s), QVariant(false));
    EXPECT_TRUE(rig.standIn.seenOptions.value(u"handle_token"_s).toString().startsWith(u"dz_"_s));
    EXPECT_EQ(rig.standIn.seenSender, rig.client.baseService());
}

// A portal that answers on another path than the token's is followed there.
TEST(PortalRequest, AnAnswerOnThePortalsOwnPathIsFollowed)
{
    PortalRequestRig rig;
    ASSERT_TRUE(rig.start());
    rig.standIn.mode = PortalRequestStandIn::Mode::answerLaterElsewhere;
    const auto answer = rig.screenshot();
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->has_value()) << answer->error().detail.toStdString();
    EXPECT_EQ((*answer)->value(u"uri"_s).toString(), u"file:///tmp/shot.png"_s);
}

// Each way a request ends without results.
TEST(PortalRequest, RefusalsCancelsAndSilenceAreErrors)
{
    using Kind = PortalRequestError::Kind;
    {
        PortalRequestRig rig;
        ASSERT_TRUE(rig.start());
        rig.standIn.code = 1;
        const auto answer = rig.screenshot();
        ASSERT_TRUE(answer && !answer->has_value());
        EXPECT_EQ(answer->error().kind, Kind::cancelled);
        rig.standIn.code = 2;
        const auto failed = rig.screenshot();
        ASSERT_TRUE(failed && !failed->has_value());
        EXPECT_EQ(failed->error().kind, Kind::failed);
        EXPECT_EQ(failed->error().detail, u"response 2"_s);

        rig.standIn.mode = PortalRequestStandIn::Mode::never;
        const auto silent = rig.screenshot(std::chrono::milliseconds(300));
        ASSERT_TRUE(silent && !silent->has_value());
        EXPECT_EQ(silent->error().kind, Kind::timedOut);
    }
    {
        // No portal on the bus: the call itself fails.
        PrivateSessionBus bus;
        ASSERT_TRUE(bus.isRunning());
        QDBusConnection client = bus.connect(u"lonely"_s);
        std::optional<std::expected<QVariantMap, PortalRequestError>> answer;
        QObject context;
        PortalRequest::call(client, u"org.freedesktop.portal.Screenshot"_s, u"Screenshot"_s, {QString()}, {},
                            std::chrono::seconds(5), &context, [&answer](auto result) { answer = std::move(result); });
        ASSERT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000));
        ASSERT_FALSE(answer->has_value());
        EXPECT_EQ(answer->error().kind, Kind::callFailed);
        EXPECT_FALSE(answer->error().description().isEmpty());
    }
}

// A caller gone before the answer hears nothing.
TEST(PortalRequest, NoAnswerReachesAGoneCaller)
{
    PortalRequestRig rig;
    ASSERT_TRUE(rig.start());
    rig.standIn.mode = PortalRequestStandIn::Mode::answerLaterElsewhere;
    bool answered = false;
    {
        auto context = std::make_unique<QObject>();
        PortalRequest::call(rig.client, u"org.freedesktop.portal.Screenshot"_s, u"Screenshot"_s, {QString()}, {},
                            std::chrono::seconds(5), context.get(), [&answered](auto) { answered = true; });
    }
    QTest::qWait(300);
    EXPECT_FALSE(answered);
}

#include "PortalRequestDBusTests.moc"
