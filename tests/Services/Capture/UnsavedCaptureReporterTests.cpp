#include "Services/Capture/UnsavedCaptureReporter.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the user is told of a capture that could not be saved: a toast always, a notification only
// while no window of ours shows; the picture is offered to the clipboard every time.
TEST(UnsavedCaptureReporter, ToastsAlwaysNotifiesWhenNothingOfOursShowsAndCopiesThePicture)
{
    const CaptureError error = CaptureError::saveFailed(u"Could not create the save folder: Not a directory"_s);
    const QString reason = u"Failed to save screenshot: Could not create the save folder: Not a directory"_s;
    struct Case {
        const char* name;
        std::optional<QString> keptAt;
        bool ownWindowShown;
        bool copyWorks;
        QString message;
        bool notified;
    };
    const Case cases[] = {
        {"kept, nothing of ours on screen", u"/tmp/Captures/shot.png"_s, false, true,
         reason + u"\nIt was kept as the temporary file /tmp/Captures/shot.png and copied to the clipboard."_s, true},
        {"kept, a window of ours on screen, the clipboard refused", u"/tmp/Captures/shot.png"_s, true, false,
         reason + u"\nIt was kept as the temporary file /tmp/Captures/shot.png."_s, false},
        {"no file, on the clipboard", std::nullopt, false, true, reason + u"\nIt was copied to the clipboard."_s, true},
        {"no file, the clipboard refused", std::nullopt, true, false, reason, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList toasts;
        QList<std::optional<QString>> toastFiles;
        QList<std::pair<QString, QString>> notifications;
        int copies = 0;
        const UnsavedCaptureReporter reporter({
            .showErrorToast =
                [&](const QString& message, const std::optional<QString>& keptAt) {
                    toasts << message;
                    toastFiles << keptAt;
                },
            .postNotification = [&](const QString& title, const QString& body) { notifications.append({title, body}); },
            .isOwnWindowVisible = [&] { return c.ownWindowShown; },
            .copyImage =
                [&](const QImage& image) {
                    EXPECT_EQ(image.size(), QSize(4, 3));
                    ++copies;
                    return c.copyWorks;
                },
        });
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        reporter.report(UnsavedCapture{image, error, c.keptAt});
        EXPECT_EQ(toasts, QStringList{c.message});
        EXPECT_EQ(toastFiles, QList<std::optional<QString>>{c.keptAt});
        EXPECT_EQ(copies, 1);
        if (c.notified) {
            ASSERT_EQ(notifications.size(), 1);
            EXPECT_EQ(notifications.front().first, u"Screenshot Not Saved"_s);
            EXPECT_EQ(notifications.front().second, c.message);
        } else {
            EXPECT_TRUE(notifications.isEmpty());
        }
    }
}

}  // namespace
