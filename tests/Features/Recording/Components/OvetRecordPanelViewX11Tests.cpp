// The record panel on the test command's X server, pressed through XTest as a user would: the
// format, the speaker, a row of the mouse-effects menu and the record button.

#include "Features/Recording/Components/OvetRecordPanelView.h"

#include "Features/Recording/Components/OvetRecordPanelMenus.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include "support/FakeAudioSourceMonitor.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
namespace S = RecordingSettingKeys;

namespace {

struct Pointer {
    XTestInput input{qEnvironmentVariable("DISPLAY")};

    void click(QPoint global)
    {
        input.move(global);
        input.button(1, true);
        input.button(1, false);
    }
    void click(const QWidget* widget) { click(widget->mapToGlobal(widget->rect().center())); }
};

} // namespace

TEST(OvetRecordPanelViewX11, PressedControlsWriteTheSettingsAndRecord)
{
    DZ_REQUIRE_X11();
    Pointer pointer;
    ASSERT_TRUE(pointer.input.isConnected());
    UserDefaults defaults{QString()};
    RecordingToolbarState state(defaults);
    FakeAudioSourceMonitor sources;
    sources.set({}, true);  // a sound server runs: the audio tiles take clicks
    OvetRecordPanelDependencies dependencies(sources);
    dependencies.compositing = false;
    int records = 0;
    OvetRecordPanelView panel(state, [&] { ++records; }, dependencies);
    // Placed where asked, without the window manager's placement.
    panel.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    panel.setGeometry(QRect(QPoint(100, 100), panel.sizeHint()));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    pointer.click(panel.formatButtons().at(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return defaults.string(S::outputMode.name()) == u"gif"_s; }, 5000));
    pointer.click(panel.formatButtons().at(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return defaults.string(S::outputMode.name()) == u"video"_s; }, 5000));

    pointer.click(panel.speakerTile());
    EXPECT_TRUE(QTest::qWaitFor([&] { return defaults.boolValue(S::captureAudio.name()) == false; }, 5000));

    QMenu* effects = panel.mouseEffectsTile()->menu();
    pointer.click(panel.mouseEffectsTile());
    ASSERT_TRUE(QTest::qWaitFor([&] { return effects->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(effects));
    QAction* clicks = effects->actions().value(0);
    ASSERT_NE(clicks, nullptr);
    ASSERT_EQ(clicks->text(), u"Click effect"_s);
    pointer.click(effects->mapToGlobal(effects->actionGeometry(clicks).center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return defaults.boolValue(S::highlightClicks.name()) == true; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !effects->isVisible(); }, 5000));
    EXPECT_EQ(panel.mouseEffectsTile()->systemName(), u"cursorarrow.rays"_s);

    pointer.click(panel.recordButton());
    EXPECT_TRUE(QTest::qWaitFor([&] { return records == 1; }, 5000));
    state.setIsPreparingToRecord(true);
    pointer.click(panel.recordButton());
    // A click the button ignores leaves no event to wait for: a press on the speaker after it
    // shows the first one was handled.
    pointer.click(panel.speakerTile());
    EXPECT_TRUE(QTest::qWaitFor([&] { return defaults.boolValue(S::captureAudio.name()) == true; }, 5000));
    EXPECT_EQ(records, 1);
}

// A microphone chosen and then unplugged is not offered: the menu lists the system default and
// the connected microphones with none check-marked; nothing stored changes, the tile stays on.
TEST(OvetRecordPanelViewX11, AnUnpluggedChosenMicrophoneIsNotOffered)
{
    DZ_REQUIRE_X11();
    Pointer pointer;
    ASSERT_TRUE(pointer.input.isConnected());
    UserDefaults defaults{QString()};
    defaults.set(S::microphoneDeviceID, u"alsa_input.usb-headset"_s);
    defaults.set(S::captureMicrophone, true);
    RecordingToolbarState state(defaults);
    FakeAudioSourceMonitor sources;
    sources.set({{{u"alsa_input.pci-builtin"_s, u"Built-in Microphone"_s}}}, true);
    OvetRecordPanelDependencies dependencies(sources);
    dependencies.compositing = false;
    OvetRecordPanelView panel(state, [] {}, dependencies);
    panel.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    panel.setGeometry(QRect(QPoint(100, 100), panel.sizeHint()));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    QMenu* menu = panel.microphoneTile()->menu();
    pointer.click(panel.microphoneTile());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000));
    QStringList rows;
    for (const QAction* action : menu->actions())
        rows << (action->isSeparator() ? u"-"_s : action->text() + (action->isChecked() ? u" *"_s : QString()));
    EXPECT_EQ(rows, (QStringList{u"Do Not Use Microphone"_s, u"-"_s, u"System Default Microphone"_s, u"Built-in Microphone"_s}));
    menu->close();
    EXPECT_EQ(defaults.get(S::microphoneDeviceID), u"alsa_input.usb-headset"_s);
    EXPECT_TRUE(defaults.get(S::captureMicrophone));
    EXPECT_EQ(panel.microphoneTile()->systemName(), u"mic"_s);
}
