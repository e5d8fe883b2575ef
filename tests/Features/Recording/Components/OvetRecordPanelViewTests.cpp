// The record panel and its menus offscreen: every control writes the toolbar state (and so the
// settings), the GIF gating, the busy record button, the device menus with their access answers.

#include "Features/Recording/Components/OvetRecordPanelView.h"

#include "Features/Recording/Components/OvetRecordPanelMenus.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include "support/FakeAudioSourceMonitor.h"
#include "support/HoverEvents.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
namespace S = RecordingSettingKeys;

namespace {

struct Texts {
    QString title;
    bool checked;
    bool operator==(const Texts&) const = default;
};

void PrintTo(const Texts& t, std::ostream* os)
{
    *os << (t.checked ? "[x] " : "[ ] ") << t.title.toStdString();
}

// The rows of a menu as it opens, separators as "-".
QList<Texts> rows(QMenu& menu)
{
    emit menu.aboutToShow();
    QList<Texts> out;
    for (QAction* action : menu.actions())
        out.append(action->isSeparator() ? Texts{u"-"_s, false} : Texts{action->text(), action->isChecked()});
    return out;
}

QAction* row(QMenu& menu, const QString& title)
{
    emit menu.aboutToShow();
    for (QAction* action : menu.actions())
        if (action->text() == title)
            return action;
    ADD_FAILURE() << "no row " << title.toStdString();
    return nullptr;
}

struct PanelFixture : ::testing::Test {
    UserDefaults defaults{QString()};
    RecordingToolbarState state{defaults};
    FakeAudioSourceMonitor sources;
    int records = 0;
    QStringList openedSettings;
    OvetCaptureAuthorization microphoneStatus = OvetCaptureAuthorization::authorized;
    OvetCaptureAuthorization cameraStatus = OvetCaptureAuthorization::authorized;
    QList<std::function<void(bool)>> microphoneRequests;
    std::unique_ptr<OvetRecordPanelView> panel;

    void SetUp() override
    {
        sources.set({{{u"desk"_s, u"Desk Mic"_s}, {u"speakers.monitor"_s, u"Monitor of Speakers"_s, true}, {u"usb"_s, u"USB Mic"_s}},
                     u"desk"_s});
        OvetRecordPanelDependencies d(sources);
        d.cameraRows = [](const QString& selected) {
            QList<OvetCameraMenuRow> cameras{{u"system-default"_s, u"System Default Camera"_s}, {u"/dev/video0"_s, u"Webcam"_s}};
            if (selected == u"/dev/video9"_s)
                cameras.append({selected, u"Unavailable"_s, true});
            return cameras;
        };
        d.microphoneAuthorization = [this] { return microphoneStatus; };
        d.cameraAuthorization = [this] { return cameraStatus; };
        d.requestMicrophoneAccess = [this](std::function<void(bool)> answer) { microphoneRequests.append(std::move(answer)); };
        d.openPrivacySettings = [this](QStringView anchor) { openedSettings.append(anchor.toString()); };
        panel = std::make_unique<OvetRecordPanelView>(state, [this] { ++records; }, d);
        panel->resize(panel->sizeHint());
    }

    // Return goes to the panel's window while it has the keyboard.
    void activate()
    {
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    }

    OvetRadioButton* format(const char* raw) const { return panel->findChild<OvetRadioButton*>(u"format-"_s + QLatin1StringView(raw)); }
};

} // namespace

TEST_F(PanelFixture, SwitchesWriteTheSettingsAndTheRecordButtonCallsOnRecord)
{
    EXPECT_EQ(sources.starts, 1) << "the panel starts the source monitor";
    ASSERT_EQ(panel->formatButtons().size(), 2);
    EXPECT_EQ(panel->formatButtons()[0]->text(), u"MP4"_s);
    EXPECT_EQ(panel->formatButtons()[1]->text(), u"GIF"_s);
    EXPECT_TRUE(format("video")->isSelected());
    EXPECT_FALSE(format("gif")->isSelected());

    QTest::mouseClick(format("gif"), Qt::LeftButton);
    EXPECT_EQ(defaults.string(S::outputMode.name()), u"gif"_s);
    EXPECT_TRUE(format("gif")->isSelected());
    EXPECT_FALSE(format("video")->isSelected());
    QTest::mouseClick(format("video"), Qt::LeftButton);
    QTest::mouseClick(format("video"), Qt::LeftButton);
    EXPECT_EQ(defaults.string(S::outputMode.name()), u"video"_s);
    EXPECT_TRUE(format("video")->isSelected()) << "pressing the chosen one keeps it chosen";

    QTest::mouseClick(panel->speakerTile(), Qt::LeftButton);
    EXPECT_EQ(defaults.boolValue(S::captureAudio.name()), false);
    EXPECT_EQ(panel->speakerTile()->systemName(), u"speaker.slash"_s);
    QTest::mouseClick(panel->speakerTile(), Qt::LeftButton);
    EXPECT_EQ(defaults.boolValue(S::captureAudio.name()), true);
    EXPECT_EQ(panel->speakerTile()->systemName(), u"speaker.wave.2"_s);
    EXPECT_EQ(panel->speakerTile()->accessibleDescription(), u"On"_s);

    QMenu& effects = *panel->mouseEffectsTile()->menu();
    EXPECT_EQ(rows(effects), (QList<Texts>{{u"Click effect"_s, false}, {u"Highlight effect"_s, false}, {u"-"_s, false},
                                          {u"Show Keystrokes"_s, false}, {u"Show Cursor"_s, true}}));
    row(effects, u"Show Keystrokes"_s)->trigger();
    row(effects, u"Show Cursor"_s)->trigger();
    EXPECT_EQ(defaults.boolValue(S::showKeystrokes.name()), true);
    EXPECT_EQ(defaults.boolValue(S::showCursor.name()), false);
    EXPECT_EQ(panel->mouseEffectsTile()->systemName(), u"cursorarrow.slash"_s) << "keystrokes and cursor do not light the tile";
    EXPECT_FALSE(panel->mouseEffectsTile()->isOn());
    row(effects, u"Highlight effect"_s)->trigger();
    EXPECT_EQ(defaults.boolValue(S::highlightCursor.name()), true);
    EXPECT_EQ(panel->mouseEffectsTile()->systemName(), u"cursorarrow.rays"_s);
    row(effects, u"Click effect"_s)->trigger();
    EXPECT_EQ(defaults.boolValue(S::highlightClicks.name()), true);
    EXPECT_EQ(rows(effects)[0], (Texts{u"Click effect"_s, true}));

    QTest::mouseClick(panel->recordButton(), Qt::LeftButton);
    EXPECT_EQ(records, 1);
    activate();
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_EQ(records, 2);
}

TEST_F(PanelFixture, ABusyRecordButtonIgnoresClicksAndReturn)
{
    activate();
    state.setIsPreparingToRecord(true);
    EXPECT_FALSE(panel->recordButton()->isEnabled());
    QTest::mouseClick(panel->recordButton(), Qt::LeftButton);
    QTest::keyClick(panel.get(), Qt::Key_Return);
    EXPECT_EQ(records, 0);
    EXPECT_TRUE(panel->speakerTile()->isEnabled()) << "the other controls stay usable";
    state.setIsPreparingToRecord(false);
    QTest::keyClick(panel.get(), Qt::Key_Enter);
    EXPECT_EQ(records, 1);
}

TEST_F(PanelFixture, GIFOutputDimsTheAudioTilesAndKeepsTheirChoices)
{
    state.setCaptureMicrophone(true);
    QTest::mouseClick(format("gif"), Qt::LeftButton);
    for (OvetDeviceTileLabel* tile : {panel->speakerTile(), static_cast<OvetDeviceTileLabel*>(panel->microphoneTile())}) {
        EXPECT_FALSE(tile->isEnabled()) << tile->objectName().toStdString();
        EXPECT_EQ(tile->toolTip(), u"Not recorded in GIF"_s);
        EXPECT_FALSE(tile->isOn());
        sendEnter(tile);
        EXPECT_FALSE(tile->showsHoverFill()) << "a disabled tile shows no hover fill";
    }
    EXPECT_EQ(panel->speakerTile()->systemName(), u"speaker.slash"_s);
    EXPECT_EQ(panel->microphoneTile()->systemName(), u"mic.slash"_s);
    QTest::mouseClick(panel->speakerTile(), Qt::LeftButton);
    EXPECT_TRUE(state.captureAudio()) << "a disabled tile takes no click";
    EXPECT_TRUE(panel->cameraTile()->isEnabled());
    EXPECT_TRUE(panel->mouseEffectsTile()->isEnabled());

    QTest::mouseClick(format("video"), Qt::LeftButton);
    EXPECT_EQ(panel->speakerTile()->systemName(), u"speaker.wave.2"_s);
    EXPECT_EQ(panel->microphoneTile()->systemName(), u"mic"_s);
    EXPECT_EQ(panel->speakerTile()->toolTip(), u"System Audio"_s);
    EXPECT_EQ(panel->microphoneTile()->toolTip(), u"Choose a microphone input"_s);
    sendEnter(panel->speakerTile());
    EXPECT_TRUE(panel->speakerTile()->showsHoverFill());
    sendLeave(panel->speakerTile());
    EXPECT_FALSE(panel->speakerTile()->showsHoverFill());
}

TEST_F(PanelFixture, MicrophoneMenuListsTheServersMicrophonesAndChoosesOne)
{
    state.setMicrophoneDeviceID(u"usb"_s);
    QMenu& menu = *panel->microphoneTile()->menu();
    EXPECT_EQ(rows(menu), (QList<Texts>{{u"Do Not Use Microphone"_s, true}, {u"-"_s, false}, {u"System Default Microphone"_s, false},
                                       {u"Desk Mic"_s, false}, {u"USB Mic"_s, false}}))
        << "a device id kept while capture is off checks no device row";

    row(menu, u"USB Mic"_s)->trigger();
    EXPECT_EQ(defaults.string(S::microphoneDeviceID.name()), u"usb"_s);
    EXPECT_EQ(defaults.boolValue(S::captureMicrophone.name()), true);
    EXPECT_EQ(panel->microphoneTile()->systemName(), u"mic"_s);
    EXPECT_EQ(rows(menu)[4], (Texts{u"USB Mic"_s, true}));

    row(menu, u"Do Not Use Microphone"_s)->trigger();
    EXPECT_EQ(defaults.boolValue(S::captureMicrophone.name()), false);
    EXPECT_EQ(state.microphoneDeviceID(), u"usb"_s) << "the id is kept";

    // Unplugged while chosen: the menu drops it and checks no row, nothing is rewritten, the tile stays on.
    state.setCaptureMicrophone(true);
    sources.set({{{u"desk"_s, u"Desk Mic"_s}}, u"desk"_s});
    EXPECT_EQ(rows(menu), (QList<Texts>{{u"Do Not Use Microphone"_s, false}, {u"-"_s, false}, {u"System Default Microphone"_s, false},
                                       {u"Desk Mic"_s, false}}));
    EXPECT_EQ(state.microphoneDeviceID(), u"usb"_s);
    EXPECT_EQ(panel->microphoneTile()->systemName(), u"mic"_s);

    row(menu, u"System Default Microphone"_s)->trigger();
    EXPECT_EQ(defaults.string(S::microphoneDeviceID.name()), u"system-default"_s);
}

TEST_F(PanelFixture, AnOpenMenuFollowsTheSoundServer)
{
    QMenu& menu = *panel->microphoneTile()->menu();
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    sources.set({{{u"new"_s, u"New Mic"_s}}, u"new"_s});
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QList<QAction*> actions = menu.actions();
        return actions.size() == 4 && actions.last()->text() == u"New Mic"_s;
    }, 5000));
    menu.hide();
}

TEST_F(PanelFixture, WithoutASoundServerTheAudioTilesAreDimmed)
{
    sources.set({}, false);
    for (OvetDeviceTileLabel* tile : {panel->speakerTile(), static_cast<OvetDeviceTileLabel*>(panel->microphoneTile())})
        EXPECT_FALSE(tile->isEnabled()) << tile->objectName().toStdString();
    QTest::mouseClick(panel->speakerTile(), Qt::LeftButton);
    EXPECT_TRUE(state.captureAudio()) << "a disabled tile takes no click";
    EXPECT_TRUE(panel->cameraTile()->isEnabled());

    sources.set({{{u"desk"_s, u"Desk Mic"_s}}, u"desk"_s});
    EXPECT_TRUE(panel->speakerTile()->isEnabled());
    EXPECT_TRUE(panel->microphoneTile()->isEnabled());
}

TEST_F(PanelFixture, RefusedAccessShowsTheAlertAndStoresNothing)
{
    QMenu& microphones = *panel->microphoneTile()->menu();
    microphoneStatus = OvetCaptureAuthorization::denied;
    row(microphones, u"Desk Mic"_s)->trigger();
    EXPECT_FALSE(defaults.hasStoredValue(S::microphoneDeviceID.name()));
    EXPECT_FALSE(defaults.hasStoredValue(S::captureMicrophone.name()));
    QMessageBox* alert = panel->microphoneTile()->permissionDeniedAlert();
    ASSERT_NE(alert, nullptr);
    // The sound server lists no microphone: that is what the user is told, not a permission.
    EXPECT_EQ(alert->windowTitle(), u"No Microphone Found"_s);
    EXPECT_EQ(alert->text(), u"Dezavovuru V found no microphone. Connect one, or check the input devices in the sound settings of your system."_s);
    row(microphones, u"USB Mic"_s)->trigger();
    EXPECT_EQ(panel->microphoneTile()->permissionDeniedAlert(), alert) << "one alert at a time";
    QPushButton* open = nullptr;
    for (QAbstractButton* button : alert->buttons())
        if (button->text() == u"Open System Settings"_s)
            open = qobject_cast<QPushButton*>(button);
    ASSERT_NE(open, nullptr);
    open->click();
    EXPECT_EQ(openedSettings, QStringList{u"Privacy_Microphone"_s});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->microphoneTile()->permissionDeniedAlert(); }, 5000));

    // Not asked yet: each choice waits for its own answer.
    microphoneStatus = OvetCaptureAuthorization::notDetermined;
    row(microphones, u"USB Mic"_s)->trigger();
    row(microphones, u"Desk Mic"_s)->trigger();
    ASSERT_EQ(microphoneRequests.size(), 2);
    EXPECT_FALSE(defaults.hasStoredValue(S::captureMicrophone.name()));
    microphoneRequests[0](true);
    EXPECT_EQ(defaults.string(S::microphoneDeviceID.name()), u"usb"_s);
    EXPECT_EQ(defaults.boolValue(S::captureMicrophone.name()), true);
    microphoneRequests[1](false);
    EXPECT_EQ(defaults.string(S::microphoneDeviceID.name()), u"usb"_s);
    ASSERT_NE(panel->microphoneTile()->permissionDeniedAlert(), nullptr);
    panel->microphoneTile()->permissionDeniedAlert()->reject();

    // Camera access denied: "Camera Access Required", the camera list's pane.
    QMenu& cameras = *panel->cameraTile()->menu();
    cameraStatus = OvetCaptureAuthorization::restricted;
    row(cameras, u"Webcam"_s)->trigger();
    EXPECT_FALSE(defaults.hasStoredValue(S::cameraDeviceID.name()));
    EXPECT_FALSE(defaults.hasStoredValue(S::captureCamera.name()));
    QMessageBox* cameraAlert = panel->cameraTile()->permissionDeniedAlert();
    ASSERT_NE(cameraAlert, nullptr);
    EXPECT_EQ(cameraAlert->windowTitle(), u"Camera Access Required"_s);
    cameraAlert->buttons().first()->click();
    EXPECT_EQ(openedSettings.last(), u"Privacy_Camera"_s);
}

TEST_F(PanelFixture, CameraMenuChoosesTheBubblesCamera)
{
    QMenu& menu = *panel->cameraTile()->menu();
    state.setCameraDeviceID(u"/dev/video9"_s);
    EXPECT_EQ(rows(menu), (QList<Texts>{{u"Do Not Use Camera"_s, true}, {u"-"_s, false}, {u"System Default Camera"_s, false},
                                       {u"Webcam"_s, false}}))
        << "an unplugged camera is not offered";
    EXPECT_EQ(panel->cameraTile()->toolTip(), u"Camera off"_s);
    row(menu, u"Webcam"_s)->trigger();
    EXPECT_EQ(defaults.string(S::cameraDeviceID.name()), u"/dev/video0"_s);
    EXPECT_EQ(defaults.boolValue(S::captureCamera.name()), true);
    EXPECT_EQ(panel->cameraTile()->systemName(), u"video"_s);
    EXPECT_EQ(panel->cameraTile()->toolTip(), u"Camera on"_s);
    row(menu, u"Do Not Use Camera"_s)->trigger();
    EXPECT_EQ(defaults.boolValue(S::captureCamera.name()), false);
    EXPECT_EQ(state.cameraDeviceID(), u"/dev/video0"_s);
    row(menu, u"Webcam"_s)->trigger();
    EXPECT_TRUE(state.captureCamera()) << "choosing the same camera only switches it on again";
}

TEST_F(PanelFixture, TilesShareTheRowAndShowTheirWholeCaption)
{
    panel->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    EXPECT_EQ(panel->width(), OvetRecordPanelView::panelWidth + panel->shadowMargins().left() + panel->shadowMargins().right());
    for (OvetDeviceTileLabel* tile : panel->findChildren<OvetDeviceTileLabel*>()) {
        const QFontMetrics caption([&] { QFont f = tile->font(); f.setPixelSize(11); return f; }());
        EXPECT_GE(tile->width(), caption.horizontalAdvance(tile->text())) << tile->objectName().toStdString();
    }
}

// The radio's disc is white in both schemes; the unselected ring is the scheme's secondary text
// at 0.7 over it, the selected one brand blue, 5 wide around a white centre.
TEST(OvetRadioButton, AWhiteDiscWithTheSchemesRing)
{
    const auto over = [](const QColor& top, const QColor& under) {
        const double a = top.alphaF();
        return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a), top.greenF() * a + under.greenF() * (1 - a),
                                top.blueF() * a + under.blueF() * (1 - a));
    };
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 && std::abs(a.blue() - b.blue()) <= 12;
    };
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const bool selected : {false, true}) {
            OvetRadioButton radio(u"MP4"_s, scheme);
            radio.setSelected(selected);
            radio.resize(radio.sizeHint());
            const QImage shot = radio.grab().toImage();
            const int cy = (radio.height() - 16) / 2 + 8;  // the disc is 16 across, centred on whole pixels
            QColor ring = OvetDadevovizaTheme::secondaryText(scheme);
            ring.setAlphaF(ring.alphaF() * 0.7f);
            const QColor expectedRing = selected ? OvetDadevovizaTheme::brandBlue() : over(ring, Qt::white);
            const QColor edge = shot.pixelColor(selected ? 2 : 0, cy);
            const QColor centre = shot.pixelColor(8, cy);
            SCOPED_TRACE(testing::Message() << (scheme == ColorScheme::dark ? "dark" : "light") << (selected ? " selected" : ""));
            EXPECT_TRUE(near(edge, expectedRing)) << edge.name().toStdString() << " for " << expectedRing.name().toStdString();
            EXPECT_TRUE(near(centre, Qt::white)) << centre.name().toStdString();
            if (!selected)
                EXPECT_TRUE(near(shot.pixelColor(3, cy), Qt::white)) << "a 1 wide ring";
        }
}

TEST(OvetPrivacySettings, RunsTheFirstInstalledSettingsProgram)
{
    const auto installed = [](QStringList names) {
        return [names](const QString& name) { return names.contains(name) ? u"/usr/bin/"_s + name : QString(); };
    };
    const struct {
        const char* what;
        QStringView anchor;
        QStringList installed;
        std::optional<QStringList> argv;
    } cases[] = {
        {"GNOME sound", OvetPrivacySettings::microphoneAnchor, {u"gnome-control-center"_s, u"pavucontrol"_s},
         QStringList{u"/usr/bin/gnome-control-center"_s, u"sound"_s}},
        {"KDE", OvetPrivacySettings::microphoneAnchor, {u"systemsettings"_s}, QStringList{u"/usr/bin/systemsettings"_s, u"kcm_pulseaudio"_s}},
        {"pavucontrol's input tab", OvetPrivacySettings::microphoneAnchor, {u"pavucontrol"_s},
         QStringList{u"/usr/bin/pavucontrol"_s, u"--tab=4"_s}},
        {"nothing installed", OvetPrivacySettings::microphoneAnchor, {}, std::nullopt},
        {"GNOME camera", OvetPrivacySettings::cameraAnchor, {u"gnome-control-center"_s},
         QStringList{u"/usr/bin/gnome-control-center"_s, u"camera"_s}},
        {"no camera pane elsewhere", OvetPrivacySettings::cameraAnchor, {u"systemsettings"_s}, std::nullopt},
        {"an unknown anchor", u"Privacy_Accessibility; rm -rf ~", {u"gnome-control-center"_s}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OvetPrivacySettings::command(c.anchor, installed(c.installed)), c.argv) << c.what;
}

TEST(OvetRecordPanelDependencies, MicrophoneAccessIsAMicrophoneTheServerLists)
{
    FakeAudioSourceMonitor sources;
    const OvetRecordPanelDependencies d = OvetRecordPanelDependencies::desktop(sources);
    EXPECT_EQ(d.microphoneAuthorization(), OvetCaptureAuthorization::notDetermined) << "no list yet";
    std::optional<bool> granted;
    d.requestMicrophoneAccess([&](bool answer) { granted = answer; });
    EXPECT_FALSE(granted) << "the request waits for the server";
    sources.set({{{u"mic"_s, u"Mic"_s}}, u"mic"_s});
    EXPECT_EQ(granted, true);
    EXPECT_EQ(d.microphoneAuthorization(), OvetCaptureAuthorization::authorized);
    sources.set({{{u"speakers.monitor"_s, u"Monitor"_s, true}}, u"speakers.monitor"_s});
    EXPECT_EQ(d.microphoneAuthorization(), OvetCaptureAuthorization::denied) << "a monitor is no microphone";

    FakeAudioSourceMonitor silent;
    const OvetRecordPanelDependencies none = OvetRecordPanelDependencies::desktop(silent);
    std::optional<bool> refused;
    none.requestMicrophoneAccess([&](bool answer) { refused = answer; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return refused.has_value(); }, 10000)) << "no server answers within the wait";
    EXPECT_EQ(refused, false);
}
