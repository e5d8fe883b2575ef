#include "App/Wiring/PostCaptureWiring.h"

#include "Features/Annotate/Models/CodableBackgroundStyle.h"
#include "Features/Annotate/Services/AnnotateCanvasPresetStore.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/Services/DadevovizaPresetAutoApplier.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Settings/HistorySettings.h"
#include "Features/PostCapture/PostCaptureActionHandler.h"
#include "support/KeptSettings.h"
#include "support/Session.h"

#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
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

// The default preset's session of a new screenshot, as the program wires it: with the history
// switched off (and no record of the file) nothing is written to the session store; with it on,
// the session is there.
TEST(PostCaptureWiring, APresetSessionIsStoredOnlyWhileTheHistoryKeepsSessions)
{
    DZ_REQUIRE_X11();
    installPostCaptureWiring();
    const PostCaptureWiringKeptActions keptActions;
    const KeptSettings kept(UserDefaults::shared(), {HistorySettingKeys::enabled.name(), QString(AnnotateCanvasPresetStore::presetsKey),
                                                     QString(AnnotateCanvasPresetStore::defaultPresetIdKey)});
    PreferencesManager& preferences = PreferencesManager::shared();
    for (const AfterCaptureAction action : {AfterCaptureAction::copyFile, AfterCaptureAction::showQuickAccess, AfterCaptureAction::openAnnotate})
        preferences.setAction(action, CaptureType::screenshot, false);
    AnnotateCanvasPresetStore& presets = AnnotateCanvasPresetStore::shared();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    AnnotateCanvasPreset preset{.id = QUuid::createUuid(), .name = u"Wiring Frame"_s,
                                .payload = DadevovizaPresetAutoApplier::emptyCanvasPresetPayload, .createdAt = now, .updatedAt = now};
    preset.payload.backgroundStyle = *CodableBackgroundStyle::fromBackgroundStyle(BackgroundStyle::solidColor(QColor(20, 120, 60)));
    preset.payload.padding = 16;
    preset.payload.shadowIntensity = 0;
    ASSERT_TRUE(presets.storeFirst(preset).has_value());
    ASSERT_TRUE(presets.saveDefaultPresetId(preset.id).has_value());

    QTemporaryDir dir;
    AnnotationSessionStore& sessions = AnnotationSessionStore::shared();
    const struct { bool history; bool stored; } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.history ? "history on" : "history off");
        UserDefaults::shared().set(HistorySettingKeys::enabled.name(), c.history);
        const QString path = dir.filePath(c.history ? u"kept-session.png"_s : u"no-session.png"_s);
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(QColor(200, 60, 40));
        ASSERT_TRUE(image.save(path, "png"));

        bool finished = false;
        PostCaptureActionHandler::shared().handleDadevovizaCapture(QUrl::fromLocalFile(path), false,
                                                                  [&](std::optional<QuickAccessItem>) { finished = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
        EXPECT_NE(QImage(path).size(), QSize(40, 30)) << "the preset did not frame the file";
        EXPECT_EQ(sessions.load(path).has_value(), c.stored);
        EXPECT_EQ(QFileInfo::exists(sessions.sessionDirectory(AnnotationSessionStore::pathHash(AnnotationSessionStore::normalizedPath(path)))),
                  c.stored);
        sessions.deleteSession(path);
        CaptureHistoryStore::shared().removeByFilePath(path);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !historyHolds(path); }, 10000));
    }
}
