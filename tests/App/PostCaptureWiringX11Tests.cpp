#include "App/Wiring/PostCaptureWiring.h"

#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "support/Session.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The after-capture matrix as it was, in the preferences and in the settings, put back when the
// test ends.
class PostCaptureWiringKeptActions {
public:
    PostCaptureWiringKeptActions()
        : m_matrix(PreferencesManager::shared().afterCaptureActions()),
          m_had(UserDefaults::shared().hasStoredValue(key())),
          m_value(UserDefaults::shared().value(key()))
    {
    }
    ~PostCaptureWiringKeptActions()
    {
        PreferencesManager::shared().setAfterCaptureActions(m_matrix);
        if (m_had)
            UserDefaults::shared().set(key(), m_value);
        else
            UserDefaults::shared().remove(key());
    }

private:
    static QString key() { return CaptureSettingKeys::afterCaptureActions.name(); }

    PreferencesManager::Matrix m_matrix;
    bool m_had;
    QVariant m_value;
};

bool historyHolds(const QString& path)
{
    const QList<CaptureHistoryRecord> records = CaptureHistoryStore::shared().records();
    return std::ranges::any_of(records, [&](const CaptureHistoryRecord& record) { return record.filePath == path; });
}

} // namespace

// The after-capture handler as the program wires it, over the process's preferences: with "copy"
// on for screenshots (and no card, no editor), a saved screenshot ends up on the clipboard as its
// file and its image, and in the history.
TEST(PostCaptureWiring, ASavedScreenshotIsCopiedWhenTheCopyActionIsOn)
{
    DZ_REQUIRE_X11();
    installPostCaptureWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    const PostCaptureWiringKeptActions kept;
    PreferencesManager& preferences = PreferencesManager::shared();
    preferences.setAction(AfterCaptureAction::copyFile, CaptureType::screenshot, true);
    preferences.setAction(AfterCaptureAction::showQuickAccess, CaptureType::screenshot, false);
    preferences.setAction(AfterCaptureAction::openAnnotate, CaptureType::screenshot, false);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"wired-shot.png"_s);
    QImage image(24, 16, QImage::Format_ARGB32);
    image.fill(QColor(30, 140, 90));
    ASSERT_TRUE(image.save(path, "png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    const QUrl url = QUrl::fromLocalFile(path);

    bool finished = false;
    PostCaptureActionHandler::shared().handleDadevovizaCapture(url, false, [&](std::optional<QuickAccessItem> item) {
        finished = true;
        EXPECT_FALSE(item.has_value()) << "a card was made with quick access off";
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));

    EXPECT_TRUE(ClipboardHelper::isReferencedByGeneralPasteboard(url));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->urls(), QList<QUrl>{url});
    EXPECT_EQ(copied->data(u"image/png"_s), png);

    ASSERT_TRUE(QTest::qWaitFor([&] { return historyHolds(path); }, 10000)) << "the capture is not in the history";
    CaptureHistoryStore::shared().removeByFilePath(path);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !historyHolds(path); }, 10000));
}
