#include "Platform/Desktop/SessionBusNameProbe.h"

#include "Platform/Desktop/DBusApplicationInstance.h"
#include "Platform/Core/LaunchNames.h"
#include "support/PrivateSessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Answer = SessionBusNameProbe::Answer;

namespace {

std::string busAddress()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address ? address : "";
}

// "%XX" for every byte of `text`.
std::string escapedAll(const std::string& text)
{
    std::string out;
    for (const unsigned char c : text) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02x", c);
        out += hex;
    }
    return out;
}

// One D-Bus message as a bus sends it: the reply to call `replySerial` carrying one boolean, an
// error reply, or a signal with no reply serial.
std::string reply(char endian, uint8_t type, uint32_t replySerial, bool value)
{
    const bool big = endian == 'B';
    const auto u32 = [big](std::string& out, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * (big ? 3 - i : i))) & 0xff);
    };
    const auto pad = [](std::string& out, std::size_t n) {
        while (out.size() % n)
            out += '\0';
    };
    std::string out{endian, char(type), '\0', '\1'};
    const bool withBody = type == 2;
    u32(out, withBody ? 4 : 0);
    u32(out, 77);
    u32(out, 0);
    // SENDER, then REPLY_SERIAL (not for a signal), then SIGNATURE "b" for a boolean reply.
    pad(out, 8);
    out += std::string{'\7', '\1', 's', '\0'};
    u32(out, 20);
    out += "org.freedesktop.DBus";
    out += '\0';
    if (type != 4) {
        pad(out, 8);
        out += std::string{'\5', '\1', 'u', '\0'};
        u32(out, replySerial);
    }
    if (withBody) {
        pad(out, 8);
        out += std::string{'\x08', '\1', 'g', '\0', '\1', 'b', '\0'};
    }
    const uint32_t fields = uint32_t(out.size() - 16);
    std::string length;
    u32(length, fields);
    out.replace(12, 4, length);
    pad(out, 8);
    if (withBody)
        u32(out, value ? 1 : 0);
    return out;
}

// A server on an abstract socket that reads the client's authentication line, answers `greeting`,
// then waits for BEGIN and sends `messages` (or stays silent when empty).
class ScriptedBus {
public:
    ScriptedBus(std::string greeting, std::string messages)
    {
        m_name = "dz-probe-test-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count);
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, m_name.data(), m_name.size());
        const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + m_name.size());
        EXPECT_EQ(::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        EXPECT_EQ(::listen(m_listener, 1), 0);
        m_thread = std::thread([this, greeting = std::move(greeting), messages = std::move(messages)] {
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                return;
            std::string in;
            char chunk[512];
            const auto readUntil = [&](const std::string& marker) {
                while (in.find(marker) == std::string::npos) {
                    const ssize_t got = ::read(client, chunk, sizeof chunk);
                    if (got <= 0)
                        return false;
                    in.append(chunk, std::size_t(got));
                }
                return true;
            };
            if (readUntil("\r\n")) {
                m_authLine = in.substr(0, in.find("\r\n"));
                in.erase(0, in.find("\r\n") + 2);
                [[maybe_unused]] const ssize_t greeted = ::write(client, greeting.data(), greeting.size());
                if (readUntil("BEGIN\r\n") && !messages.empty()) {
                    [[maybe_unused]] const ssize_t sent = ::write(client, messages.data(), messages.size());
                }
            }
            // Held open until the client gives up or is done.
            while (::read(client, chunk, sizeof chunk) > 0) {
            }
            ::close(client);
        });
    }

    ~ScriptedBus()
    {
        ::shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        ::close(m_listener);
    }

    std::string address() const { return "unix:abstract=" + m_name + ",guid=0123"; }
    const std::string& authLine() const { return m_authLine; }

private:
    static inline int s_count = 0;
    std::string m_name;
    int m_listener = -1;
    std::thread m_thread;
    std::string m_authLine;
};

} // namespace

TEST(SessionBusNameProbe, TellsWhetherANameHasAnOwnerOnTheSessionBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const std::string address = busAddress();
    if (!bus.isConnected() || address.empty())
        GTEST_SKIP() << "no session bus";
    const QString name = u"com.vuro.dadevoviza.probe%1"_s.arg(::getpid());
    const std::string probed = name.toStdString();

    EXPECT_EQ(SessionBusNameProbe::ask(address, probed, 5s), Answer::free);
    ASSERT_TRUE(bus.registerService(name));
    EXPECT_EQ(SessionBusNameProbe::ask(address, probed, 5s), Answer::owned);

    // The entries of a list are tried in order: one with nothing behind it, one of a transport the
    // probe does not read, before the bus; the path written with every byte escaped.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string missing = "unix:path=" + QDir(folder.path()).filePath(u"none"_s).toStdString();
    EXPECT_EQ(SessionBusNameProbe::ask(missing + ";tcp:host=127.0.0.1,port=1;" + address, probed, 5s), Answer::owned);
    if (address.starts_with("unix:path=")) {
        const std::string busPath = address.substr(10, address.find(',') - 10);
        EXPECT_EQ(SessionBusNameProbe::ask("unix:path=" + escapedAll(busPath), probed, 5s), Answer::owned);
    }

    ASSERT_TRUE(bus.unregisterService(name));
    EXPECT_EQ(SessionBusNameProbe::ask(address, probed, 5s), Answer::free);
}

TEST(SessionBusNameProbe, AnAddressWithNothingBehindItIsNoBusAndOneItCannotReadIsUnknown)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string missing = "unix:path=" + QDir(folder.path()).filePath(u"none"_s).toStdString();
    const struct {
        std::string address;
        Answer answer;
    } cases[] = {
        {missing, Answer::noBus},
        {missing + ";unix:abstract=dz-probe-none-" + std::to_string(::getpid()), Answer::noBus},
        {"", Answer::unknown},
        {"tcp:host=127.0.0.1,port=1", Answer::unknown},
        {missing + ";autolaunch:", Answer::unknown},
        {"unix:tmpdir=/tmp", Answer::unknown},
        {"unix:path=/tmp/%zz", Answer::unknown},
        {"unix:path=" + std::string(200, 'a'), Answer::unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SessionBusNameProbe::ask(c.address, "com.vuro.dadevoviza", 2s), c.answer) << c.address;
}

TEST(SessionBusNameProbe, ReadsOnlyTheAnswerToItsQuestionAndGivesUpOnAnyOther)
{
    const std::string ok = "OK 0123456789abcdef0123456789abcdef\r\n";
    std::string oversized = reply('l', 2, 2, true);
    oversized[4] = oversized[5] = oversized[6] = '\x7f';
    const struct {
        const char* what;
        std::string greeting, messages;
        Answer answer;
    } cases[] = {
        // Hello's reply and the NameAcquired signal come first; the answer in either byte order.
        {"owned", ok, reply('l', 2, 1, false) + reply('l', 4, 0, false) + reply('l', 2, 2, true), Answer::owned},
        {"free, big-endian", ok, reply('B', 2, 1, false) + reply('B', 2, 2, false), Answer::free},
        {"refused login", "REJECTED EXTERNAL\r\n", "", Answer::unknown},
        {"error reply", ok, reply('l', 2, 1, false) + reply('l', 3, 2, false), Answer::unknown},
        {"a length past any answer", ok, oversized, Answer::unknown},
        {"no answer in time", ok, "", Answer::unknown},
    };
    for (const auto& c : cases) {
        ScriptedBus server(c.greeting, c.messages);
        EXPECT_EQ(SessionBusNameProbe::ask(server.address(), "com.vuro.dadevoviza", 300ms), c.answer) << c.what;
        // EXTERNAL as this user: the id's decimal digits, hex-encoded.
        std::string uid;
        for (const char digit : std::to_string(::geteuid())) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", unsigned(digit));
            uid += hex;
        }
        EXPECT_EQ(server.authLine(), std::string(1, '\0') + "AUTH EXTERNAL " + uid) << c.what;
    }
}

TEST(SessionBusNameProbe, TheSessionAddressComesFromTheEnvironmentElseTheRuntimeFolder)
{
    const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString runtime = QDir(folder.path()).filePath(u"run time"_s);
    ASSERT_TRUE(QDir().mkpath(runtime));

    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    EXPECT_EQ(SessionBusNameProbe::sessionAddress(), "unix:path=/run/user/1000/bus");

    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(SessionBusNameProbe::sessionAddress(), "") << "no socket in the runtime folder";
    QFile plain(runtime + u"/bus"_s);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(SessionBusNameProbe::sessionAddress(), "") << "a file that is no socket";
    ASSERT_TRUE(QFile::remove(runtime + u"/bus"_s));

    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(runtime + u"/bus"_s);
    ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string expected = "unix:path=" + QString::fromUtf8(path).replace(u" "_s, u"%20"_s).toStdString();
    EXPECT_EQ(SessionBusNameProbe::sessionAddress(), expected);
    ::close(listener);

    if (savedAddress.isNull())
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

// The bus dbus-launch started for a display, from the file it keeps for that display: named as
// dbus-launch names it, read only from a regular file of this user's of a few kilobytes.
TEST(SessionBusNameProbe, TheAutolaunchedAddressComesFromTheFileDbusLaunchKeepsForTheDisplay)
{
    QString machine;
    for (const QString& path : {u"/var/lib/dbus/machine-id"_s, u"/etc/machine-id"_s}) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && machine.isEmpty())
            machine = QString::fromLatin1(file.readAll()).trimmed();
    }
    if (machine.size() != 32)
        GTEST_SKIP() << "this machine has no D-Bus machine id";
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath(u".dbus/session-bus"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto save = [&](const QString& display, const QByteArray& text) {
        QFile file(folder + u'/' + machine + u'-' + display);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
    };
    const QByteArray saved = "# This file allows processes on the machine ...\n"
                             "DBUS_SESSION_BUS_ADDRESS='unix:path=/tmp/dbus-AbC,guid=0123'\n"
                             "DBUS_SESSION_BUS_PID=4242\nDBUS_SESSION_BUS_WINDOWID=8388609\n";
    const struct {
        const char* display;
        const char* file; // the file's display part
    } names[] = {{":7", "7"}, {":7.0", "7"}, {"localhost:7.1", "7"}, {"localhost.localdomain:7", "7"}, {"box:7.0", "box_7"}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.display);
        ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        ASSERT_TRUE(save(QString::fromLatin1(n.file), saved));
        qputenv("DISPLAY", n.display);
        EXPECT_EQ(SessionBusNameProbe::autolaunchedAddress(), "unix:path=/tmp/dbus-AbC,guid=0123");
    }

    qputenv("DISPLAY", ":7");
    ASSERT_TRUE(save(u"7"_s, "DBUS_SESSION_BUS_ADDRESS=unquoted\n"));
    EXPECT_EQ(SessionBusNameProbe::autolaunchedAddress(), "") << "no address line";
    ASSERT_TRUE(save(u"7"_s, saved + QByteArray(9000, '#')));
    EXPECT_EQ(SessionBusNameProbe::autolaunchedAddress(), "") << "larger than a saved address";
    ASSERT_TRUE(save(u"7"_s, saved));
    ASSERT_EQ(::chown(QFile::encodeName(folder + u'/' + machine + u"-7"_s).constData(), 65534, 65534), 0);
    EXPECT_EQ(SessionBusNameProbe::autolaunchedAddress(), "") << "another user's file";
    ASSERT_TRUE(QFile::remove(folder + u'/' + machine + u"-7"_s));
    ASSERT_TRUE(save(u"8"_s, saved));
    ASSERT_TRUE(QFile::link(folder + u'/' + machine + u"-8"_s, folder + u'/' + machine + u"-7"_s));
    EXPECT_EQ(SessionBusNameProbe::autolaunchedAddress(), "") << "a link";
    ASSERT_TRUE(QFile::remove(folder + u'/' + machine + u"-7"_s));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + u'/' + machine + u"-7"_s).constData(), 0600), 0);
    EXPECT_EQ(SessionBusNameProbe::autolaunchedAddress(), "") << "a FIFO, read without blocking";
    ASSERT_TRUE(QFile::remove(folder + u'/' + machine + u"-7"_s));
    ASSERT_TRUE(save(u"7"_s, saved));
    qunsetenv("DISPLAY");
    EXPECT_EQ(SessionBusNameProbe::autolaunchedAddress(), "") << "no display";

    qputenv("HOME", savedHome);
    if (savedDisplay.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", savedDisplay);
}

// The launcher's own hand-over to a real instance, on a bus of the test's own: an action or a
// plain activation is delivered on the connection that asked; an installed production start first
// asks the instance to make way, which only a development copy grants (it gives the name up and is
// handed nothing); without an owner nothing is sent.
TEST(SessionBusNameProbe, HandsAnActionOrAnActivationToTheOwnerOfTheName)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    using SessionBusNameProbe::HandOver;
    const LaunchIdentity production{.production = true, .spared = false};
    const LaunchIdentity development{.production = false, .spared = false};
    const struct {
        const char* name;
        std::optional<LaunchIdentity> owner;
        std::optional<std::string_view> action;
        bool production;
        HandOver handOver;
        bool ownerYields;
    } cases[] = {
        {"action", development, "captureFullscreen", false, HandOver::delivered, false},
        {"activation", development, std::nullopt, false, HandOver::delivered, false},
        {"no owner", std::nullopt, "captureFullscreen", false, HandOver::notOwned, false},
        {"production start, production owner", production, "captureArea", true, HandOver::delivered, false},
        {"production start, development owner", development, "captureArea", true, HandOver::madeWay, true},
    };
    int round = 0;
    for (const auto& c : cases) {
        std::optional<DBusApplicationInstance> owner;
        std::optional<QSignalSpy> actions, activations, yields;
        if (c.owner) {
            owner.emplace(bus.connect(u"owner%1"_s.arg(++round)));
            owner->setIdentity(*c.owner);
            ASSERT_EQ(owner->claim(), ApplicationInstance::Claim::primary) << c.name;
            actions.emplace(&*owner, &ApplicationInstance::actionRequested);
            activations.emplace(&*owner, &ApplicationInstance::activateRequested);
            yields.emplace(&*owner, &ApplicationInstance::yieldRequested);
        }
        const SessionBusNameProbe::ApplicationCall call{LaunchNames::instanceObjectPath, LaunchNames::applicationInterface, c.action,
            c.production ? std::optional<std::string_view>(LaunchNames::yieldActionName) : std::nullopt};
        // The instance answers on this thread, so the blocking hand-over runs on another.
        QFuture<SessionBusNameProbe::HandOverResult> done = QtConcurrent::run([address = bus.address().toStdString(), call] {
            return SessionBusNameProbe::askAndHandOver(address, LaunchNames::instanceServiceName, call, 5s, 5s);
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return done.isFinished(); }, 15000)) << c.name;
        EXPECT_EQ(done.result().answer, c.owner ? Answer::owned : Answer::free) << c.name;
        EXPECT_EQ(done.result().handOver, c.handOver) << c.name;
        if (!owner)
            continue;
        const bool delivered = c.handOver == HandOver::delivered;
        EXPECT_TRUE(QTest::qWaitFor([&] { return actions->size() + activations->size() + yields->size() > 0; }, 5000)) << c.name;
        EXPECT_EQ(actions->size(), delivered && c.action ? 1 : 0) << c.name;
        if (!actions->isEmpty())
            EXPECT_EQ(actions->first().at(0).toString().toStdString(), *c.action) << c.name;
        EXPECT_EQ(activations->size(), delivered && !c.action ? 1 : 0) << c.name;
        EXPECT_EQ(yields->size(), c.ownerYields ? 1 : 0) << c.name;
    }
}
