#include "Services/Notifications/OCRResultNotifier.h"

#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "support/FakeNotificationServer.h"
#include "support/PrivateSessionBus.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/TestToasts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct Expected {
    QString title;  // empty: nothing is posted
    QString body;
    std::optional<AppToastStyle> toastStyle;  // none: no toast
    QString toastMessage;
};

TEST(OCRResultNotifierDBus, NotificationOrToastBySettingDeliveryAndOutcome)
{
    DZ_REQUIRE_DBUS();
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning());
    QDBusConnection serverBus = bus.connect(u"ocr-notification-server"_s);
    ASSERT_TRUE(bus.connect(u"ocr-notification-client"_s).isConnected());
    FakeNotificationServer server;
    ASSERT_TRUE(serverBus.registerObject(u"/org/freedesktop/Notifications"_s, &server, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(serverBus.registerService(u"org.freedesktop.Notifications"_s));
    FreedesktopNotifier desktop(u"ocr-notification-client"_s);
    TestLogger log;
    SystemNotificationService service(desktop, log.logger());

    const QString longText = QString(u"word "_s).repeated(100);  // 500 characters
    const QString exact200 = QString(200, u'x');
    const auto copied = OCRCaptureOutcome::copied(u"Total:\n42\r\n\r\nEUR"_s);
    const auto failed = OCRCaptureOutcome::failed(u"The image could not be read."_s);
    const auto blankFailure = OCRCaptureOutcome::failed(u" \n\t"_s);
    const auto noText = OCRCaptureOutcome::noText();
    const auto qr = OCRCaptureOutcome::qrTextOnlyUnsupported();
    const QString qrWarning = u"QR code detected, but Dezavovuru V can only copy text-based QR content."_s;
    const QString noTextBody = u"Dezavovuru V could not find readable text in the selected area."_s;

    const struct {
        const char* name;
        std::optional<QVariant> setting;
        bool serverRefuses;
        OCRCaptureOutcome outcome;
        Expected expected;
    } cases[] = {
        // Off (absent, false, not a Boolean): the toast alone; a copy shows nothing.
        {"absent, copied", std::nullopt, false, copied, {}},
        {"off, copied", QVariant(false), false, copied, {}},
        {"not a Boolean, copied", QVariant(u"yes"_s), false, copied, {}},
        {"absent, failed", std::nullopt, false, failed, {{}, {}, AppToastStyle::error, u"The image could not be read."_s}},
        {"off, blank failure", QVariant(false), false, blankFailure, {}},
        {"off, no text", QVariant(false), false, noText, {{}, {}, AppToastStyle::warning, u"No text found in the selected area"_s}},
        {"off, QR only", QVariant(false), false, qr, {{}, {}, AppToastStyle::warning, qrWarning}},
        // On and delivered: the notification alone.
        {"on, copied", QVariant(true), false, copied, {u"Text has been copied"_s, u"Total: 42 EUR"_s, std::nullopt, {}}},
        {"on, long copy", QVariant(true), false, OCRCaptureOutcome::copied(longText),
         {u"Text has been copied"_s, longText.left(199) + u'\u2026', std::nullopt, {}}},
        {"on, 200 characters", QVariant(true), false, OCRCaptureOutcome::copied(exact200),
         {u"Text has been copied"_s, exact200, std::nullopt, {}}},
        {"on, failed", QVariant(true), false, failed,
         {u"OCR Failed"_s, u"Dezavovuru V could not recognize text from the selected area."_s, std::nullopt, {}}},
        {"on, no text", QVariant(true), false, noText, {u"No Text Detected"_s, noTextBody, std::nullopt, {}}},
        {"on, QR only", QVariant(true), false, qr, {u"No Text Detected"_s, qrWarning, std::nullopt, {}}},
        // On but refused: the toast, a copy confirming itself.
        {"on, refused, copied", QVariant(true), true, copied, {u"Text has been copied"_s, u"Total: 42 EUR"_s, AppToastStyle::success, u"Copied to clipboard"_s}},
        {"on, refused, failed", QVariant(true), true, failed,
         {u"OCR Failed"_s, u"Dezavovuru V could not recognize text from the selected area."_s, AppToastStyle::error, u"The image could not be read."_s}},
        {"on, refused, no text", QVariant(true), true, noText,
         {u"No Text Detected"_s, noTextBody, AppToastStyle::warning, u"No text found in the selected area"_s}},
        {"on, refused, QR only", QVariant(true), true, qr, {u"No Text Detected"_s, qrWarning, AppToastStyle::warning, qrWarning}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.shown.clear();
        server.refuse = c.serverRefuses;
        UserDefaults defaults{QString()};
        if (c.setting)
            defaults.set(u"ocr.successNotificationEnabled"_s, *c.setting);
        TestToasts toasts;
        OCRResultNotifier notifier({.defaults = defaults, .notificationService = service, .toasts = toasts});

        notifier.report(c.outcome);
        if (!c.expected.title.isEmpty()) {
            EXPECT_EQ(toasts.shown(), nullptr) << "the toast waits for the notification's answer";
            // The service's replies come in order: once a later post is answered, the report's has been.
            std::optional<bool> probe;
            service.post(u"probe"_s, QString(), [&](bool) { probe = true; });
            ASSERT_TRUE(QTest::qWaitFor([&] { return probe.has_value(); }, 10000));
            if (!c.serverRefuses) {
                ASSERT_EQ(server.shown.size(), 2);
                EXPECT_EQ(server.shown[0].summary, c.expected.title);
                EXPECT_EQ(server.shown[0].body, c.expected.body);
            }
        } else {
            EXPECT_TRUE(server.shown.isEmpty());
        }
        if (!c.expected.toastStyle) {
            EXPECT_EQ(toasts.shown(), nullptr);
            continue;
        }
        ASSERT_NE(toasts.shown(), nullptr);
        EXPECT_EQ(toasts.shown()->style, *c.expected.toastStyle);
        EXPECT_EQ(toasts.shownMessage(), c.expected.toastMessage);
        EXPECT_EQ(toasts.dismissMilliseconds(), 2500);
        EXPECT_EQ(toasts.manager.activePosition(), AppToastPosition::bottomCenter);
    }
}

TEST(OCRResultNotifier, IsEnabledOnlyForTrue)
{
    const struct {
        std::optional<QVariant> value;
        bool enabled;
    } cases[] = {{std::nullopt, false}, {QVariant(false), false}, {QVariant(true), true}, {QVariant(u"true"_s), false}, {QVariant(1), false}};
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        if (c.value)
            defaults.set(u"ocr.successNotificationEnabled"_s, *c.value);
        EXPECT_EQ(OCRResultNotifier::isEnabled(defaults), c.enabled) << (c.value ? c.value->toString().toStdString() : "absent");
    }
}

}  // namespace
