#include "Features/Capture/OCRCaptureOutput.h"

#include "Platform/Desktop/DesktopNotifier.h"
#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Notifications/OCRResultNotifier.h"
#include "Services/Notifications/SystemNotificationService.h"
#include "Services/Sound/SoundManager.h"
#include "support/TestLogger.h"
#include "support/TestToasts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class RecordingSoundPlayer : public SoundPlayer {
public:
    QStringList played;
    bool preload(const QString&) override { return true; }
    bool play(const QString& eventID) override
    {
        played.append(eventID);
        return true;
    }
};

// A desktop without a notification server: every post is refused at once.
class NoNotificationServer : public DesktopNotifier {
public:
    void checkAvailable(std::function<void(bool)> done) override { done(false); }
    void post(const DesktopNotification&, std::function<void(PostResult)> done) override
    {
        done(std::unexpected(DesktopNotificationError{DesktopNotificationErrorCode::unavailable, u"no server"_s}));
    }
};

QList<QMap<QString, QString>> entries(const QStringList& log, const QString& message)
{
    QList<QMap<QString, QString>> out;
    const QString marker = u" "_s + message + u" {"_s;
    for (const QString& l : log) {
        const qsizetype at = l.indexOf(marker);
        if (at < 0)
            continue;
        QMap<QString, QString> details;
        const QString body = l.sliced(at + marker.size()).chopped(1);
        static const QRegularExpression pair(u"(?:^|, )([A-Za-z]+)=((?:(?!, [A-Za-z]+=).)*)"_s);
        for (auto it = pair.globalMatch(body); it.hasNext();) {
            const auto m = it.next();
            details.insert(m.captured(1), m.captured(2));
        }
        out.append(details);
    }
    return out;
}

std::vector<QRCodeDetection> codes(const QStringList& payloads)
{
    std::vector<QRCodeDetection> out;
    for (const QString& p : payloads)
        out.push_back({p, QRectF(0.1, 0.1, 0.2, 0.2), {}});
    return out;
}

const QString kBefore = u"held before the run"_s;
const QString kQRWarning = u"QR code detected, but Dezavovuru V can only copy text-based QR content."_s;
const QString kNoText = u"No text found in the selected area"_s;

TEST(OCRCaptureOutputX11, ClipboardReportToastSoundAndLogByOutcome)
{
    const struct {
        const char* name;
        std::optional<QString> text;
        QStringList payloads;
        int unsupported;
        bool notificationsOn;
        std::optional<QString> clipboard;  // none: the clipboard keeps what it held
        QString logMessage;
        QString chars;  // copied runs only
        QString progressMessage;
        AppToastStyle progressStyle;
        int progressMs;
        QString notifierToast;  // empty: none
        QStringList sounds;
    } cases[] = {
        {"text contains the payload", u"Total: 42"_s, {u"42"_s}, 0, false, u"Total: 42"_s, u"OCR text copied to clipboard"_s, u"9"_s,
         u"Copied to clipboard"_s, AppToastStyle::success, 2000, {}, {}},
        {"text and a payload", u"Invoice"_s, {u"ABC-123"_s}, 0, false, u"Invoice\n\nQR Codes:\nABC-123"_s,
         u"OCR text copied to clipboard"_s, u"26"_s, u"Copied to clipboard"_s, AppToastStyle::success, 2000, {}, {}},
        {"containment is case-sensitive", u"hello world"_s, {u"Hello"_s}, 0, false, u"hello world\n\nQR Codes:\nHello"_s,
         u"OCR text copied to clipboard"_s, u"28"_s, u"Copied to clipboard"_s, AppToastStyle::success, 2000, {}, {}},
        {"a lone payload has no title", std::nullopt, {u"ABC-123"_s}, 0, false, u"ABC-123"_s, u"OCR text copied to clipboard"_s,
         u"7"_s, u"Copied to clipboard"_s, AppToastStyle::success, 2000, {}, {}},
        {"repeated payloads count once", std::nullopt, {u"A1"_s, u"B2"_s, u"A1"_s}, 0, false, u"QR Codes:\nA1\nB2"_s,
         u"OCR text copied to clipboard"_s, u"15"_s, u"Copied to clipboard"_s, AppToastStyle::success, 2000, {}, {}},
        {"notifications on: the success sound", u"Total: 42"_s, {}, 0, true, u"Total: 42"_s, u"OCR text copied to clipboard"_s,
         u"9"_s, u"Copied to clipboard"_s, AppToastStyle::success, 2000, u"Copied to clipboard"_s, {u"complete"_s}},
        {"blank text", u" \n\t "_s, {}, 0, false, std::nullopt, u"OCR capture failed: no text or QR payload found"_s, {}, kNoText,
         AppToastStyle::warning, 2500, kNoText, {u"dialog-error"_s}},
        {"blank payload", std::nullopt, {u"   "_s}, 0, false, std::nullopt, u"OCR capture failed: no text or QR payload found"_s, {},
         kNoText, AppToastStyle::warning, 2500, kNoText, {u"dialog-error"_s}},
        {"unsupported code only", std::nullopt, {}, 1, false, std::nullopt, u"OCR QR capture found unsupported QR payloads"_s, {},
         kQRWarning, AppToastStyle::warning, 2500, kQRWarning, {u"dialog-error"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        defaults.set(u"playSounds"_s, true);
        defaults.set(u"ocr.successNotificationEnabled"_s, c.notificationsOn);
        TestLogger log;
        TestToasts progressToasts, notifierToasts;
        NoNotificationServer desktop;
        SystemNotificationService notifications(desktop, log.logger());
        OCRResultNotifier notifier({.defaults = defaults, .notificationService = notifications, .toasts = notifierToasts});
        auto player = std::make_shared<RecordingSoundPlayer>();
        SoundManager sounds(defaults, player);
        std::optional<bool> processing;
        QList<QList<OCRWebLink>> prompts;
        const auto start = OCRCaptureOutput::Clock::time_point(10s);
        OCRCaptureOutput output({
            .defaults = defaults,
            .logger = log.logger(),
            .toasts = progressToasts,
            .notifier = notifier,
            .sounds = sounds,
            .showLinkPrompt = [&](const QList<OCRWebLink>& links) { prompts.append(links); },
            .setProcessing = [&](bool on) { processing = on; },
            .now = [&] { return start + 50ms; },
        });
        QGuiApplication::clipboard()->setText(kBefore, QClipboard::Clipboard);
        const auto progress = progressToasts.manager.show(u"Capturing..."_s, AppToastStyle::info, AppToastPosition::topCenter,
                                                          std::nullopt, AppToastVariant::regular, AppToastIconMode::spinner);
        ASSERT_TRUE(progress);

        QRCodeDetectionResult qr;
        qr.detections = codes(c.payloads);
        qr.unsupportedPayloadCount = c.unsupported;
        output.finish({c.text, qr, progress, u"12.5"_s, start + 20ms, start});

        EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), c.clipboard.value_or(kBefore));
        EXPECT_EQ(processing, false);
        ASSERT_NE(progressToasts.shown(), nullptr);
        EXPECT_EQ(progressToasts.shownMessage(), c.progressMessage);
        EXPECT_EQ(progressToasts.shown()->style, c.progressStyle);
        EXPECT_EQ(progressToasts.shown()->variant, AppToastVariant::compact);
        EXPECT_EQ(progressToasts.manager.activePosition(), AppToastPosition::topCenter) << "the toast keeps its position";
        EXPECT_EQ(progressToasts.dismissMilliseconds(), c.progressMs);
        EXPECT_EQ(notifierToasts.shownMessage(), c.notifierToast);
        EXPECT_EQ(player->played, c.sounds);
        EXPECT_TRUE(prompts.isEmpty());

        const auto logged = entries(log.lines(), c.logMessage);
        ASSERT_EQ(logged.size(), 1);
        QMap<QString, QString> expected{{u"captureMs"_s, u"12.5"_s}, {u"processingMs"_s, u"30.0"_s}, {u"totalMs"_s, u"50.0"_s}};
        if (c.clipboard) {
            expected.insert(u"chars"_s, c.chars);
            expected.insert(u"qrCount"_s, QString::number(c.payloads.size()));
            expected.insert(u"unsupportedQRCount"_s, QString::number(c.unsupported));
        } else if (c.unsupported > 0) {
            expected.insert(u"unsupportedQRCount"_s, QString::number(c.unsupported));
        }
        EXPECT_EQ(logged[0], expected);
    }
}

TEST(OCRCaptureOutputX11, WebLinksOfTheClipboardTextAreOffered)
{
    const struct {
        const char* name;
        std::optional<QString> text;
        QStringList payloads;
        std::optional<bool> linkDetection;
        QList<OCRWebLink> offered;  // empty: no prompt
    } cases[] = {
        {"the first three of four", u"a https://one.test b http://two.test/x c https://three.test d https://four.test"_s, {},
         std::nullopt, {QUrl(u"https://one.test"_s), QUrl(u"http://two.test/x"_s), QUrl(u"https://three.test"_s)}},
        {"detection off", u"a https://one.test"_s, {}, false, {}},
        {"a link from a QR code", std::nullopt, {u"https://qr.test/page"_s}, true, {QUrl(u"https://qr.test/page"_s)}},
        {"no web link", u"file:///etc/passwd and mailto:a@b.test"_s, {}, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaults defaults{QString()};
        if (c.linkDetection)
            defaults.set(u"ocr.linkDetectionEnabled"_s, *c.linkDetection);
        TestLogger log;
        TestToasts toasts;
        NoNotificationServer desktop;
        SystemNotificationService notifications(desktop, log.logger());
        OCRResultNotifier notifier({.defaults = defaults, .notificationService = notifications, .toasts = toasts});
        SoundManager sounds(defaults, std::make_shared<RecordingSoundPlayer>());
        QList<QList<OCRWebLink>> prompts;
        OCRCaptureOutput output({.defaults = defaults, .logger = log.logger(), .toasts = toasts, .notifier = notifier, .sounds = sounds,
                                 .showLinkPrompt = [&](const QList<OCRWebLink>& links) { prompts.append(links); }, .setProcessing = {}});
        QRCodeDetectionResult qr;
        qr.detections = codes(c.payloads);
        output.finish({c.text, qr, std::nullopt, u"1.0"_s, {}, {}});
        if (c.offered.isEmpty()) {
            EXPECT_TRUE(prompts.isEmpty());
        } else {
            ASSERT_EQ(prompts.size(), 1);
            EXPECT_EQ(prompts[0], c.offered);
        }
    }
}

} // namespace
