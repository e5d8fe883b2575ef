// The editor's toolbar, bottom bar and export overlay in a real window over a state as App wires
// it: real keys reach the window shortcuts (or a focused field keeps them), a real click outside
// closes the details popover, and one picture of the three is saved for a look.

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/VideoEditor/Components/VideoEditorBottomBar.h"
#include "Features/VideoEditor/Components/VideoEditorExportProgressOverlay.h"
#include "Features/VideoEditor/Components/VideoEditorToolbarView.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Diagnostics/DiagnosticError.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Styles/DesignTokens.h"
#include "support/CountingFileAccess.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"
#include "support/XTestInput.h"
#include "VideoEditorViewRig.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Evdev keycodes of the server's default keymap.
constexpr uint8_t kChromeEscapeKey = 9;
constexpr uint8_t kChromeIKey = 31;
constexpr uint8_t kChromeControlKey = 37;
constexpr uint8_t kChromeSKey = 39;
constexpr uint8_t kChromeShiftKey = 50;
constexpr uint8_t kChromeZKey = 52;
constexpr uint8_t kChromeBKey = 56;

struct ChromeCloud final : CloudManaging {
    bool isConfigured() const override { return true; }
    void reserveUpload(const QString&, ReserveCompletion) override {}
    void upload(const QString&, const std::optional<QString>&, const std::optional<CloudUploadReservation>&,
                UploadCompletion) override
    {
    }
    void deleteByKey(const QString&, DeleteCompletion) override {}
};

struct ChromeDialogs final : AnnotateWindowDialogs {
    AnnotateUnsavedChangesAnswer askUnsavedChanges(QWidget*) override { return AnnotateUnsavedChangesAnswer::cancel; }
    std::optional<QString> runSavePanel(QWidget*, const AnnotateSavePanelRequest&) override { return std::nullopt; }
    QStringList runOpenPanel(QWidget*, const AnnotateOpenPanelRequest&) override { return {}; }
    AnnotateAlertAnswer runAlert(QWidget*, const AnnotateAlertRequest&) override { return {}; }
    void showError(QWidget*, const QString&, const QString&) override {}
};

// A loaded editor state over a clip of the test's own, and a 1200-wide window with the toolbar at
// the top, the bottom bar at the bottom and the overlay over both.
struct ChromeScreenRig {
    explicit ChromeScreenRig(const QString& name = u"Recording.mp4"_s)
    {
        path = dir.filePath(name);
        const bool made = name.endsWith(u".gif"_s) ? TestVideos::writeColourChangeVideo(path, 0.5, 10)
                                                   : TestVideos::writeBinaryCounterVideo(path, 30, 30, QSize(320, 180));
        if (made)
            state = loadedVideoEditorState(path);
    }

    void show()
    {
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        toolbar = new VideoEditorToolbarView(*state, &window);
        column->addWidget(toolbar);
        other = new QLineEdit(&window);  // another text field of the window, without the focus
        other->setFocusPolicy(Qt::ClickFocus);
        column->addWidget(other);
        column->addStretch(1);
        bar = new VideoEditorBottomBar(
            {.cloud = cloud,
             .center = center,
             .fileAccess = fileAccess,
             .logger = logger,
             .dialogs = dialogs,
             .isUploadActionEnabled = [] { return true; },
             .copyText = {},
             .playSound = {},
             .setCloudURL = {},
             .showUploadError = {}},
            *state, u"Save"_s, [] {}, [this] { ++saves; }, [] {}, &window);
        column->addWidget(bar);
        overlay = new ExportProgressOverlay(*state, &window);
        window.setGeometry(200, 150, 1200, 500);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ASSERT_TRUE(input.isConnected());
    }

    // One key with the modifiers held, delivered before it returns.
    void press(uint8_t key, std::initializer_list<uint8_t> modifiers = {})
    {
        for (const uint8_t m : modifiers)
            input.keyState(m, true);
        input.key(key);
        for (auto m = std::rbegin(modifiers); m != std::rend(modifiers); ++m)
            input.keyState(*m, false);
        QTest::qWait(120);
    }

    // Waits until `done` holds (at most 3 s): XTest events arrive in order, so a key whose effect
    // shows also tells that every earlier key was handled.
    static bool settled(const std::function<bool()>& done) { return QTest::qWaitFor(done, 3000); }

    void click(QPoint global)
    {
        input.move(global);
        QTest::qWait(30);
        input.button(1, true);
        input.button(1, false);
        QTest::qWait(120);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<VideoEditorState> state;
    TestLogger logger;
    ChromeCloud cloud;
    NotificationCenter center;
    CountingFileAccess fileAccess;
    ChromeDialogs dialogs;
    int saves = 0;
    QWidget window;
    VideoEditorToolbarView* toolbar = nullptr;
    QLineEdit* other = nullptr;
    VideoEditorBottomBar* bar = nullptr;
    ExportProgressOverlay* overlay = nullptr;
    XTestInput input{qEnvironmentVariable("DISPLAY")};
};

#define CHROME_SCREEN_REQUIRE_CLIP(rig)                  \
    DZ_REQUIRE_X11();                                    \
    if (!TestVideos::available())                        \
        GTEST_SKIP() << "ffmpeg is not installed";       \
    ASSERT_TRUE((rig).state) << "the clip did not load"; \
    (rig).show();                                        \
    if (HasFatalFailure())                               \
        return;

} // namespace

TEST(VideoEditorChromeX11, UndoAndRedoKeysActOnlyWhileTheirButtonsCan)
{
    ChromeScreenRig rig;
    CHROME_SCREEN_REQUIRE_CLIP(rig);
    VideoEditorState& state = *rig.state;
    EXPECT_DOUBLE_EQ(rig.toolbar->undoOpacity(), 0.4);

    // Nothing to undo: Ctrl+Z and Ctrl+Shift+Z change nothing (and nothing complains).
    const int before = int(state.timeline().zoomSegments().size());
    rig.press(kChromeZKey, {kChromeControlKey});
    rig.press(kChromeZKey, {kChromeControlKey, kChromeShiftKey});
    rig.press(kChromeBKey, {kChromeControlKey});
    ASSERT_TRUE(rig.settled([&] { return state.isLeftSidebarVisible(); }));
    EXPECT_EQ(state.timeline().zoomSegments().size(), before);

    state.addZoom(0.5);
    ASSERT_EQ(state.timeline().zoomSegments().size(), before + 1);
    EXPECT_DOUBLE_EQ(rig.toolbar->undoOpacity(), 1.0);
    rig.press(kChromeZKey, {kChromeControlKey});
    EXPECT_TRUE(rig.settled([&] { return state.timeline().zoomSegments().size() == before; }));
    EXPECT_DOUBLE_EQ(rig.toolbar->undoOpacity(), 0.4);
    rig.press(kChromeZKey, {kChromeControlKey, kChromeShiftKey});
    EXPECT_TRUE(rig.settled([&] { return state.timeline().zoomSegments().size() == before + 1; }));
    EXPECT_DOUBLE_EQ(rig.toolbar->redoOpacity(), 0.4);
}

TEST(VideoEditorChromeX11, SidebarKeysToggleInAVideoEditorAndAreAbsentInAGIFEditor)
{
    for (const QString name : {u"Recording.mp4"_s, u"Loop.gif"_s}) {
        SCOPED_TRACE(name);
        ChromeScreenRig rig(name);
        CHROME_SCREEN_REQUIRE_CLIP(rig);
        const bool gif = name.endsWith(u".gif"_s);
        rig.press(kChromeBKey, {kChromeControlKey});
        rig.press(kChromeBKey, {kChromeControlKey, kChromeShiftKey});
        // Ctrl+S presses the bar's primary button (and tells that the keys before it arrived).
        rig.press(kChromeSKey, {kChromeControlKey});
        ASSERT_TRUE(rig.settled([&] { return rig.saves == 1; }));
        EXPECT_EQ(rig.state->isLeftSidebarVisible(), !gif);
        EXPECT_EQ(rig.state->isRightSidebarVisible(), !gif);
        if (!gif)
            EXPECT_TRUE(rig.toolbar->rightSidebarButton()->options().isSelected);
    }
}

TEST(VideoEditorChromeX11, IOpensTheDetailsAndAClickOutsideClosesThemAndClearsTheFlag)
{
    ChromeScreenRig rig;
    CHROME_SCREEN_REQUIRE_CLIP(rig);
    VideoEditorState& state = *rig.state;

    rig.press(kChromeIKey);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.toolbar->detailsPopover() && rig.toolbar->detailsPopover()->isVisible(); }, 3000));
    EXPECT_TRUE(state.isVideoInfoSidebarVisible());
    EXPECT_TRUE(rig.toolbar->infoButton()->options().isSelected);

    rig.click(rig.window.mapToGlobal(QPoint(1000, 300)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.toolbar->detailsPopover() == nullptr; }, 3000));
    EXPECT_FALSE(state.isVideoInfoSidebarVisible());
    EXPECT_FALSE(rig.toolbar->infoButton()->options().isSelected);
}

// With the details open, one real click on a sidebar toggle closes them and toggles its sidebar;
// one on the details button only closes them.
TEST(VideoEditorChromeX11, AClickOnAToggleWhileTheDetailsAreOpenClosesThemAndActs)
{
    ChromeScreenRig rig;
    CHROME_SCREEN_REQUIRE_CLIP(rig);
    VideoEditorState& state = *rig.state;
    const struct {
        const char* name;
        ToolbarButton* button;
        bool left, right;
    } cases[] = {
        {"left toggle", rig.toolbar->leftSidebarButton(), true, false},
        {"right toggle", rig.toolbar->rightSidebarButton(), true, true},
        {"details button", rig.toolbar->infoButton(), true, true},
        {"left toggle again", rig.toolbar->leftSidebarButton(), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rig.press(kChromeIKey);
        ASSERT_TRUE(rig.settled([&] { return rig.toolbar->detailsPopover() && rig.toolbar->detailsPopover()->isVisible(); }));
        rig.click(c.button->mapToGlobal(c.button->rect().center()));
        ASSERT_TRUE(rig.settled([&] { return rig.toolbar->detailsPopover() == nullptr; }));
        EXPECT_TRUE(rig.settled([&] { return state.isLeftSidebarVisible() == c.left && state.isRightSidebarVisible() == c.right; }))
            << state.isLeftSidebarVisible() << state.isRightSidebarVisible();
        // Nothing opens the details again afterwards.
        QTest::qWait(100);
        EXPECT_FALSE(state.isVideoInfoSidebarVisible());
        EXPECT_EQ(rig.toolbar->detailsPopover(), nullptr);
    }
}

TEST(VideoEditorChromeX11, AFocusedTextFieldKeepsTheIKey)
{
    ChromeScreenRig rig;
    CHROME_SCREEN_REQUIRE_CLIP(rig);
    VideoEditorState& state = *rig.state;

    rig.toolbar->renameButton()->click();
    QLineEdit* field = rig.toolbar->nameField();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }, 3000));
    field->end(false);
    rig.press(kChromeIKey);
    EXPECT_TRUE(rig.settled([&] { return field->text() == u"Recordingi"_s; })) << field->text();
    EXPECT_FALSE(state.isVideoInfoSidebarVisible());

    // Escape leaves the name as it was.
    rig.press(kChromeEscapeKey);
    EXPECT_TRUE(rig.settled([&] { return !state.isRenamingFile(); }));
    EXPECT_EQ(QFileInfo(state.sourceURL()).fileName(), u"Recording.mp4"_s);

    // A text field of the window other than the toolbar's keeps it too (as it keeps Ctrl+Z).
    QLineEdit* other = rig.other;
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 3000));
    rig.press(kChromeIKey);
    EXPECT_TRUE(rig.settled([&] { return other->text() == u"i"_s; })) << other->text();
    EXPECT_FALSE(state.isVideoInfoSidebarVisible());
}

TEST(VideoEditorChromeX11, ThePartsAsDrawn)
{
    ChromeScreenRig rig;
    CHROME_SCREEN_REQUIRE_CLIP(rig);
    const QString folder = QDir::temp().filePath(u"dz-video-editor-chrome"_s);
    QDir().mkpath(folder);
    rig.toolbar->startRename();
    rig.toolbar->nameField()->setText(u"  "_s);
    rig.toolbar->commitRename();
    QTest::qWait(100);
    EXPECT_TRUE(rig.window.grab().save(QDir(folder).filePath(u"chrome.png"_s)));

    rig.state->setExportProgress(0.427f);
    rig.state->setExportStatusMessage(u"Applying effects..."_s);
    rig.state->setExporting(true);
    QTest::qWait(300);
    const QImage shot = rig.window.grab().toImage();
    EXPECT_TRUE(shot.save(QDir(folder).filePath(u"overlay.png"_s)));
    // Dimmed beside the card, the window's own colour inside it.
    const QColor dimmed = shot.pixelColor(20, 250);
    EXPECT_LT(dimmed.lightness(), rig.window.palette().color(QPalette::Window).lightness() * 0.6);
    const QRect card = rig.overlay->cardRect();
    EXPECT_EQ(shot.pixelColor(card.left() + 4, card.center().y()), rig.window.palette().color(QPalette::Window));
}
