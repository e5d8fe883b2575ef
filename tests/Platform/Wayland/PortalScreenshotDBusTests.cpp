#include "Platform/Wayland/PortalScreenshot.h"

#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <time.h>

using namespace Qt::StringLiterals;

// A screenshot portal that answers each call with the address the test set.
class ScreenshotPortalStandIn : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    explicit ScreenshotPortalStandIn(QDBusConnection bus) : m_bus(std::move(bus)) {}

    QString uri;
    QVariantMap seenOptions;
    uint response = 0;
    // Written to `uri`'s file when answering, after the request started, as the KDE portal does.
    QImage writeOnAnswer;

public slots:
    QDBusObjectPath Screenshot(const QString&, const QVariantMap& options)
    {
        seenOptions = options;
        const QString path = PortalRequest::requestPath(message().service(), options.value(u"handle_token"_s).toString());
        timespec asked {};
        ::clock_gettime(CLOCK_REALTIME, &asked);
        QTimer::singleShot(10, this, [this, path, asked] {
            if (!writeOnAnswer.isNull()) {
                // The file's time is past the request's start: the coarse clock files take has passed it.
                QTest::qWaitFor([&] {
                    timespec now {};
                    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
                    return now.tv_sec > asked.tv_sec || (now.tv_sec == asked.tv_sec && now.tv_nsec > asked.tv_nsec);
                });
                writeOnAnswer.save(QUrl(uri).toLocalFile());
            }
            QDBusMessage signal = QDBusMessage::createSignal(path, u"org.freedesktop.portal.Request"_s, u"Response"_s);
            signal << response << QVariantMap{{u"uri"_s, uri}};
            m_bus.send(signal);
        });
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection m_bus;
};

namespace {

struct ScreenshotPortalRig {
    PrivateSessionBus bus;
    QDBusConnection portalConnection = bus.connect(u"screenshot-portal"_s);
    QDBusConnection client = bus.connect(u"screenshot-client"_s);
    ScreenshotPortalStandIn standIn{portalConnection};

    bool start()
    {
        return bus.isRunning()
            && portalConnection.registerObject(QString(PortalRequest::objectPath), &standIn, QDBusConnection::ExportAllSlots)
            && portalConnection.interface()->registerService(QString(PortalRequest::service)).value()
                   == QDBusConnectionInterface::ServiceRegistered;
    }

    std::optional<std::expected<PortalScreenshot::Result, PortalScreenshotError>> take()
    {
        std::optional<std::expected<PortalScreenshot::Result, PortalScreenshotError>> answer;
        QObject context;
        PortalScreenshot::take(client, &context, [&answer](auto result) { answer = std::move(result); });
        QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
        return answer;
    }
};

}  // namespace

// The picture the portal wrote comes back as it is, at its pixel size, asked without a dialog.
TEST(PortalScreenshot, ThePortalsFileComesBackAsItsPicture)
{
    ScreenshotPortalRig rig;
    ASSERT_TRUE(rig.start());
    QTemporaryDir dir;
    QImage written(30, 20, QImage::Format_RGB32);
    written.fill(QColor(10, 200, 30));
    written.setPixelColor(3, 4, QColor(250, 0, 0));
    const QString path = dir.filePath(u"Screenshot.png"_s);
    ASSERT_TRUE(written.save(path));
    rig.standIn.uri = QUrl::fromLocalFile(path).toString();

    const auto answer = rig.take();
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->has_value()) << answer->error().detail.toStdString();
    EXPECT_EQ((*answer)->path, path);
    EXPECT_EQ((*answer)->image.format(), QImage::Format_RGB32);
    EXPECT_EQ((*answer)->image, written);
    EXPECT_EQ(rig.standIn.seenOptions.value(u"interactive"_s), QVariant(false));
    EXPECT_EQ(rig.standIn.seenOptions.value(u"modal"_s), QVariant(false));
    EXPECT_TRUE(QFile::exists(path)) << "a file that was there before the request is left where it is";
}

// The copy the portal wrote for the request (KDE keeps each in ~/Pictures) is removed once read.
TEST(PortalScreenshot, TheCopyThePortalWroteForTheRequestIsRemovedOnceRead)
{
    ScreenshotPortalRig rig;
    ASSERT_TRUE(rig.start());
    QTemporaryDir dir;
    rig.standIn.writeOnAnswer = QImage(16, 8, QImage::Format_RGB32);
    rig.standIn.writeOnAnswer.fill(QColor(40, 90, 200));
    const QString path = dir.filePath(u"Screenshot_20270102_090000.png"_s);
    rig.standIn.uri = QUrl::fromLocalFile(path).toString();

    const auto answer = rig.take();
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->has_value()) << answer->error().detail.toStdString();
    EXPECT_EQ((*answer)->image, rig.standIn.writeOnAnswer);
    EXPECT_FALSE(QFile::exists(path));
}

// Asked without a dialog, a response 1 is the portal failing: the user cancelled nothing.
TEST(PortalScreenshot, AResponseOneWithoutADialogIsAFailureNotACancel)
{
    ScreenshotPortalRig rig;
    ASSERT_TRUE(rig.start());
    rig.standIn.response = 1;
    const auto answer = rig.take();
    ASSERT_TRUE(answer.has_value());
    ASSERT_FALSE(answer->has_value());
    EXPECT_EQ(answer->error().kind, PortalScreenshotError::Kind::request);
    EXPECT_EQ(answer->error().request.kind, PortalRequestError::Kind::failed);
}

// What the portal may name that is no picture to read: each refused, a pipe without blocking.
TEST(PortalScreenshot, AnswersThatAreNoReadablePictureAreRefused)
{
    using Kind = PortalScreenshotError::Kind;
    ScreenshotPortalRig rig;
    ASSERT_TRUE(rig.start());
    QTemporaryDir dir;
    const QString pipe = dir.filePath(u"pipe.png"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QFile text(dir.filePath(u"notes.png"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    const struct {
        QString uri;
        Kind kind;
    } cases[] = {
        {u"https://example.invalid/shot.png"_s, Kind::notAFile},
        {QString(), Kind::notAFile},
        {QUrl::fromLocalFile(dir.filePath(u"missing.png"_s)).toString(), Kind::unreadable},
        {QUrl::fromLocalFile(pipe).toString(), Kind::unreadable},
        {QUrl::fromLocalFile(dir.path()).toString(), Kind::unreadable},
        {QUrl::fromLocalFile(text.fileName()).toString(), Kind::notAnImage},
    };
    for (const auto& c : cases) {
        rig.standIn.uri = c.uri;
        const auto answer = rig.take();
        ASSERT_TRUE(answer.has_value()) << c.uri.toStdString();
        ASSERT_FALSE(answer->has_value()) << c.uri.toStdString();
        EXPECT_EQ(answer->error().kind, c.kind) << c.uri.toStdString();
        EXPECT_FALSE(answer->error().description().isEmpty());
    }

    QImage big(64, 64, QImage::Format_RGB32);
    big.fill(Qt::blue);
    const QString bigPath = dir.filePath(u"big.png"_s);
    ASSERT_TRUE(big.save(bigPath));
    const auto capped = PortalScreenshot::readImage(bigPath, 10);
    ASSERT_FALSE(capped.has_value());
    EXPECT_EQ(capped.error().kind, Kind::tooLarge);
}

#include "PortalScreenshotDBusTests.moc"
