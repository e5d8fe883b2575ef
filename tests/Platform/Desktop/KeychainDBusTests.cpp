#include "Platform/Desktop/Keychain.h"

#include "support/Session.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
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
