#include "Platform/UserDefaults.h"
#include "Services/Notifications/OCRNotificationContent.h"
#include "Services/Notifications/OCRResultNotifier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(OCRResultNotifier, ToastUnlessNotificationsAreOnAndShown)
{
    const struct {
        const char* name;
        std::optional<bool> setting;
        bool notificationShown;
        bool posts;
        bool toasts;
    } cases[] = {
        {"setting absent", std::nullopt, true, false, true},
        {"setting off", false, true, false, true},
        {"setting on, shown", true, true, true, false},
        {"setting on, not shown", true, false, true, true},
    };
    for (const OCRCaptureOutcome& outcome : {OCRCaptureOutcome::copied(u"Hello"_s), OCRCaptureOutcome::noText(),
                                             OCRCaptureOutcome::failed(u"Rejected"_s)}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            UserDefaults defaults{QString()};
            if (c.setting)
                defaults.set(u"ocr.successNotificationEnabled"_s, *c.setting);
            QStringList posted;
            QList<std::pair<QString, bool>> toasts;
            OCRResultNotifier notifier({
                .defaults = defaults,
                .postNotification =
                    [&](const QString& title, const QString& body, std::function<void(bool)> done) {
                        posted.append(title + u'|' + body);
                        done(c.notificationShown);
                    },
                .showToast = [&](const QString& message, bool failure) { toasts.append({message, failure}); },
            });
            notifier.report(outcome);
            EXPECT_EQ(posted.size(), c.posts ? 1 : 0);
            if (c.posts)
                EXPECT_EQ(posted[0], OCRNotificationContent::title(outcome) + u'|' + OCRNotificationContent::body(outcome));
            ASSERT_EQ(toasts.size(), c.toasts ? 1 : 0);
            if (c.toasts) {
                EXPECT_EQ(toasts[0].first, OCRResultNotifier::toastMessage(outcome));
                EXPECT_EQ(toasts[0].second, outcome.kind != OCRCaptureOutcome::Kind::copied);
            }
        }
    }
    EXPECT_EQ(OCRResultNotifier::toastMessage(OCRCaptureOutcome::failed(u"Rejected"_s)),
              OCRNotificationContent::title(OCRCaptureOutcome::failed(u"Rejected"_s)) + u": Rejected"_s);
}

}  // namespace
