#include "Platform/Desktop/Keychain.h"

#include "support/PrivateSessionBus.h"
#include "support/Session.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

QString uniqueAccount() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
const QString kService = u"com.vuro.dadevoviza.test"_s;

} // namespace

TEST(KeychainDBus, ValueIsReadBackByARebuiltStore)
{
    DZ_REQUIRE_DBUS();
    const QString account = uniqueAccount();
    const QByteArray secret = "s3cr3t-\xc3\xa9";
    {
        SecretServiceKeychain store;
        SyncKeychain sync(store);
        ASSERT_TRUE(store.serviceAvailable()) << "the test command starts gnome-keyring-daemon";
        auto added = sync.add(kService, account, secret);
        ASSERT_TRUE(added.has_value()) << added.error().description().toStdString();
    }
    SecretServiceKeychain rebuilt;
    SyncKeychain sync(rebuilt);
    auto read = sync.read(kService, account);
    ASSERT_TRUE(read.has_value()) << read.error().description().toStdString();
    EXPECT_EQ(*read, secret);

    EXPECT_EQ(sync.add(kService, account, "other").error().code, KeychainErrorCode::duplicateItem);
    ASSERT_TRUE(sync.update(kService, account, "rotated").has_value());
    EXPECT_EQ(sync.read(kService, account).value(), QByteArray("rotated"));
    ASSERT_TRUE(sync.remove(kService, account).has_value());
    EXPECT_EQ(sync.read(kService, account).error().code, KeychainErrorCode::itemNotFound);
    EXPECT_EQ(sync.remove(kService, account).error().code, KeychainErrorCode::itemNotFound);
    EXPECT_EQ(sync.update(kService, account, "x").error().code, KeychainErrorCode::itemNotFound);
}

TEST(KeychainDBus, NoSecretServiceIsAClearError)
{
    DZ_REQUIRE_DBUS();
    // A private bus with no services and nothing to activate.
    QTemporaryDir dir;
    const QString config = dir.filePath(u"bus.conf"_s);
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">"
                "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                "<allow own=\"*\"/></policy></busconfig>")
                .arg(dir.path())
                .toUtf8());
    f.close();
    QProcess daemon;
    daemon.start(u"dbus-daemon"_s, {u"--config-file"_s + u'=' + config, u"--print-address"_s, u"--nofork"_s});
    ASSERT_TRUE(daemon.waitForStarted());
    ASSERT_TRUE(daemon.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, u"empty-bus"_s);
        ASSERT_TRUE(bus.isConnected());
        SecretServiceKeychain store(u"empty-bus"_s);
        EXPECT_FALSE(store.serviceAvailable());
        auto read = SyncKeychain(store).read(kService, uniqueAccount());
        ASSERT_FALSE(read.has_value());
        EXPECT_EQ(read.error().code, KeychainErrorCode::unavailable);
        EXPECT_TRUE(read.error().description().contains(u"Secret Service"_s));
    }
    QDBusConnection::disconnectFromBus(u"empty-bus"_s);
    daemon.terminate();
    daemon.waitForFinished();
}

// A locked keyring is told apart from an absent item: libsecret's lookup passes over a locked
// item, but the Secret Service still knows its attributes. A keyring of the test's own, on a bus of
// its own, since locking the session's would lock it under the tests beside this one.
TEST(KeychainDBus, ALockedItemIsToldApartFromAnAbsentOne)
{
    DZ_REQUIRE_DBUS();
    if (QStandardPaths::findExecutable(u"gnome-keyring-daemon"_s).isEmpty() || QStandardPaths::findExecutable(u"secret-tool"_s).isEmpty())
        GTEST_SKIP() << "gnome-keyring-daemon or secret-tool is not installed";
    PrivateSessionBus privateBus;
    ASSERT_TRUE(privateBus.isRunning());
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(u"run"_s));
    QFile::setPermissions(home.filePath(u"run"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, privateBus.address());
    environment.insert(u"HOME"_s, home.path());
    environment.insert(u"XDG_DATA_HOME"_s, home.filePath(u"data"_s));
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.filePath(u"run"_s));
    QProcess keyring;
    keyring.setProcessEnvironment(environment);
    keyring.start(u"gnome-keyring-daemon"_s, {u"--foreground"_s, u"--unlock"_s, u"--components=secrets"_s});
    ASSERT_TRUE(keyring.waitForStarted());
    keyring.write("\n");
    keyring.closeWriteChannel();
    QDBusConnection bus = privateBus.connect(u"locked-keyring-bus"_s);
    ASSERT_TRUE(bus.isConnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return bus.interface()->isServiceRegistered(u"org.freedesktop.secrets"_s).value(); }, 10000));

    const QString account = uniqueAccount();
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(u"secret-tool"_s, {u"store"_s, u"--label=test"_s, u"xdg:schema"_s, u"org.qt.keychain"_s, u"user"_s, account,
                                  u"server"_s, kService, u"type"_s, u"base64"_s});
    ASSERT_TRUE(tool.waitForStarted());
    tool.write("c2VjcmV0");
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(10000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();

    const auto locked = [&](const QString& who) {
        std::optional<bool> answer;
        SecretServiceKeychain::lockedItemExists(bus, kService, who, [&](bool found) { answer = found; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
        return answer.value_or(false);
    };
    EXPECT_FALSE(locked(account)) << "the keyring is open";
    QDBusMessage lock = QDBusMessage::createMethodCall(u"org.freedesktop.secrets"_s, u"/org/freedesktop/secrets"_s,
                                                       u"org.freedesktop.Secret.Service"_s, u"Lock"_s);
    lock << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(u"/org/freedesktop/secrets/collection/login"_s)});
    const QDBusMessage locking = bus.call(lock, QDBus::Block, 10000);
    ASSERT_EQ(locking.type(), QDBusMessage::ReplyMessage) << locking.errorMessage().toStdString();
    EXPECT_TRUE(locked(account));
    EXPECT_FALSE(locked(uniqueAccount())) << "no item of that account";

    keyring.terminate();
    keyring.waitForFinished(5000);
}
