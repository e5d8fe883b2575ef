// The Capture tab's widgets over their model (offscreen): the sections of each sub-pane in order,
// controls that write at once, and the notes, hints and alert each state shows.

#include "Features/Preferences/Components/AfterCaptureMatrixView.h"
#include "Features/Preferences/Components/CaptureSettingsView.h"
#include "Features/Preferences/Components/PreferencesPreviewText.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/PostCapture/CaptureDownloadSettings.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Microphone.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "support/TestLogger.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;
using CaptureModel = CaptureSettingsModel;

namespace {

struct Window {
    explicit Window(CaptureSettingsView::Slots paneSlots = {})
        : model(CaptureModel::Dependencies{
              .defaults = defaults,
              .afterCapture = manager,
              .accessibilityTrust = [](auto done) { done(false); },
              .openAccessibilitySettings = {},
              .notificationAuthorization = [this](auto done) { done(notification); },
              .requestNotificationAuthorization = {},
              .openNotificationSettings = {},
              .microphoneAuthorization = [](auto done) { done(CaptureModel::MicrophoneAuthorization::denied); },
              .requestMicrophoneAccess = {},
              .openMicrophoneSettings = {},
              .listMicrophones = {},
              .now = [] { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)); },
              .isCompositing = [this] { return compositing; },
          }),
          view(model, std::move(paneSlots))
    {
        view.resize(700, 900);
        view.show();
    }

    void select(CaptureSettingsPane pane) { view.paneSwitch()->setCurrentIndex(int(CaptureModel::panes().indexOf(pane))); }
    template <class W>
    W* control(const QString& key) const
    {
        return view.findChild<W*>(key);
    }
    bool shown(const char* name) const
    {
        QWidget* widget = view.findChild<QWidget*>(QString::fromLatin1(name));
        return widget && widget->isVisibleTo(&view);
    }

    UserDefaults defaults{QString()};
    TestLogger log;
    PreferencesManager manager{defaults, log};
    SystemNotificationAuthorization notification = SystemNotificationAuthorization::denied;
    bool compositing = true;
    CaptureModel model;
    CaptureSettingsView view;
};

} // namespace

TEST(CaptureSettingsView, EachSubPaneShowsItsSectionsInOrder)
{
    int presetPickers = 0;
    Window w({.presetPicker = [&] { ++presetPickers; auto* p = new QLabel(u"presets"_s); p->setObjectName(u"presetPicker"_s); return p; },
              .ocrModelList = [] { auto* l = new QLabel(u"models"_s); l->setObjectName(u"modelList"_s); return l; }});
    EXPECT_EQ(w.view.sectionTitles(), (QStringList{u"App Windows"_s, u"Desktop"_s, u"Overlay"_s, u"Magnifier Zoom"_s,
                                                   u"Output Naming"_s, u"After Capture"_s}));
    QStringList tabs;
    for (int i = 0; i < w.view.paneSwitch()->count(); ++i)
        tabs << w.view.paneSwitch()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{u"General"_s, u"Dezavovuru"_s, u"Recording"_s, u"OCR"_s}));

    w.select(CaptureSettingsPane::dadevoviza);
    EXPECT_EQ(w.view.sectionTitles(), (QStringList{u"Format"_s, u"Preset"_s, u"Scrolling Capture"_s}));
    EXPECT_TRUE(w.shown("presetPicker"));
    EXPECT_TRUE(w.shown("scrollingCaptureInfo"));
    EXPECT_EQ(w.control<QCheckBox>(u"dadevoviza.showCursor"_s) != nullptr, true);
    EXPECT_EQ(w.control<QCheckBox>(u"hideDesktopIcons"_s), nullptr) << "the General sections are gone";

    w.select(CaptureSettingsPane::recording);
    EXPECT_EQ(w.view.sectionTitles(), (QStringList{u"Recording Format"_s, u"Recording Quality"_s, u"Recording Behavior"_s,
                                                   u"Recording Controls"_s, u"Mouse Highlight"_s, u"Keystroke Overlay"_s,
                                                   u"Audio"_s}));
    w.select(CaptureSettingsPane::ocr);
    EXPECT_EQ(w.view.sectionTitles(), (QStringList{u"Notifications"_s, u"Text Actions"_s}));
    QWidget* list = w.control<QWidget>(u"modelList"_s);
    QWidget* notifications = w.control<QWidget>(u"ocr.successNotificationEnabled"_s);
    ASSERT_TRUE(list && notifications);
    EXPECT_LT(list->mapTo(&w.view, QPoint()).y(), notifications->mapTo(&w.view, QPoint()).y()) << "the model list comes first";

    w.select(CaptureSettingsPane::dadevoviza);
    EXPECT_EQ(presetPickers, 2) << "made anew each time its sub-pane is shown";
}

TEST(CaptureSettingsView, EmptySettingsShowEveryDefault)
{
    Window w;
    const auto checked = [&](const char* key) { return w.control<QCheckBox>(QString::fromLatin1(key))->isChecked(); };
    EXPECT_FALSE(checked("dadevoviza.includeOwnApp"));
    EXPECT_TRUE(checked("dadevoviza.showSelectionAreaOverlay"));
    EXPECT_TRUE(checked("dadevoviza.autoDetectWindowUnderCursor"));
    EXPECT_FALSE(checked("dadevoviza.autoDetectElementUnderCursor"));
    EXPECT_TRUE(checked("backgroundCutout.autoCropEnabled"));
    EXPECT_EQ(w.control<QCheckBox>(u"backgroundCutout.autoCropEnabled"_s)->text(), QString()) << "no label of its own";
    EXPECT_EQ(w.control<QCheckBox>(u"backgroundCutout.autoCropEnabled"_s)->accessibleName(), u"Auto-Crop Subject"_s);
    EXPECT_EQ(w.control<QLineEdit>(u"dadevoviza.fileNameTemplate"_s)->text(), u"dadevoviza-{dateCompact}-{timeCompact}"_s);
    EXPECT_EQ(w.control<PreferencesPreviewText>(u"dadevovizaPreview"_s)->text(), u"Dezavovuru preview: dadevoviza-20260102-030405.png"_s);
    EXPECT_EQ(w.control<PreferencesPreviewText>(u"recordingPreview"_s)->text(), u"Recording preview: recording-20260102-030405.mp4"_s);

    w.select(CaptureSettingsPane::recording);
    EXPECT_EQ(w.control<QComboBox>(u"recording.format"_s)->currentText(), u"MP4"_s);
    EXPECT_EQ(w.control<QComboBox>(u"recording.fps"_s)->currentText(), u"30 FPS"_s);
    EXPECT_EQ(w.control<QComboBox>(u"recording.quality"_s)->currentText(), u"High"_s);
    EXPECT_EQ(w.control<QComboBox>(u"recording.microphoneDeviceID"_s)->currentText(), u"System Default Microphone"_s);
    EXPECT_TRUE(checked("recording.captureAudio"));
    EXPECT_FALSE(checked("recording.captureMicrophone"));
    EXPECT_FALSE(checked("recording.rememberLastArea"));
    EXPECT_TRUE(checked("recording.hoverBarVisible"));
    EXPECT_TRUE(w.defaults.storedKeys().isEmpty()) << "showing writes nothing";
}

// The downloads' save-panel setting is read, never written: the pane has no switch for it.
TEST(CaptureSettingsView, TheDownloadSavePanelSettingHasNoSwitch)
{
    Window w;
    EXPECT_EQ(w.control<QCheckBox>(u"download.asksForLocation"_s), nullptr);
}

TEST(CaptureSettingsView, TypingATemplateStoresItAndThePreviewFollows)
{
    Window w;
    QLineEdit* field = w.control<QLineEdit>(u"dadevoviza.fileNameTemplate"_s);
    field->selectAll();
    QTest::keyClicks(field, u"{appName}/shot"_s);
    EXPECT_EQ(w.defaults.string(u"dadevoviza.fileNameTemplate"_s), u"{appName}/shot"_s);
    EXPECT_EQ(w.control<PreferencesPreviewText>(u"dadevovizaPreview"_s)->text(), u"Dezavovuru preview: Safari/shot.png"_s);
    EXPECT_EQ(field->cursorPosition(), field->text().size()) << "the field is not rewritten under the cursor";

    QTest::mouseClick(w.control<QPushButton>(u"resetNamingDefaults"_s), Qt::LeftButton);
    EXPECT_EQ(field->text(), u"dadevoviza-{dateCompact}-{timeCompact}"_s);
    EXPECT_EQ(w.defaults.string(u"recording.fileNameTemplate"_s), u"recording-{dateCompact}-{timeCompact}"_s);
}

// Typing costs the field's and the previews' paint only: nothing behind them is drawn again.
TEST(CaptureSettingsView, AKeystrokeRepaintsTheFieldAndThePreviewsAlone)
{
    Window w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.view));
    QLineEdit* field = w.control<QLineEdit>(u"dadevoviza.fileNameTemplate"_s);
    field->setFocus();
    QTest::qWait(50);

    struct PaintLog : QObject {
        QList<QObject*> painted;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted << watched;
            return false;
        }
    } log;
    qApp->installEventFilter(&log);
    QTest::keyClick(field, Qt::Key_X);
    QTest::qWait(50);
    qApp->removeEventFilter(&log);

    ASSERT_TRUE(log.painted.contains(field));
    for (QObject* painted : std::as_const(log.painted))
        EXPECT_TRUE(painted == field || qobject_cast<PreferencesPreviewText*>(painted))
            << painted->metaObject()->className() << " " << painted->objectName().toStdString();
}

TEST(CaptureSettingsView, DependentSwitchIsDisabledWhileItsLeadingOneIsOff)
{
    Window w;
    QCheckBox* window = w.control<QCheckBox>(u"dadevoviza.autoDetectWindowUnderCursor"_s);
    QCheckBox* element = w.control<QCheckBox>(u"dadevoviza.autoDetectElementUnderCursor"_s);
    element->click();
    EXPECT_TRUE(element->isChecked());
    window->click();
    EXPECT_FALSE(element->isChecked());
    EXPECT_FALSE(element->isEnabled());
    window->click();
    EXPECT_TRUE(element->isEnabled());
    EXPECT_FALSE(element->isChecked());
}

TEST(CaptureSettingsView, NotesAndHintsPerState)
{
    Window w;
    w.select(CaptureSettingsPane::dadevoviza);
    EXPECT_TRUE(w.shown("livePassthroughHint")) << "untrusted with hover passthrough on";
    w.control<QCheckBox>(u"dadevoviza.livePassthrough"_s)->click();
    EXPECT_FALSE(w.shown("livePassthroughHint"));

    QComboBox* format = w.control<QComboBox>(u"dadevoviza.format"_s);
    struct Case {
        int option;
        bool webp, jpeg;
    };
    for (const Case c : {Case{2, true, false}, Case{1, false, true}, Case{0, false, false}}) {
        format->activated(c.option);
        EXPECT_EQ(w.shown("webpWarning"), c.webp) << c.option;
        EXPECT_EQ(w.shown("jpegCutoutNote"), c.jpeg) << c.option;
    }

    w.select(CaptureSettingsPane::ocr);
    w.model.appear();
    EXPECT_FALSE(w.shown("notificationDeniedHint")) << "the success notification is off";
    w.control<QCheckBox>(u"ocr.successNotificationEnabled"_s)->click();
    EXPECT_TRUE(w.shown("notificationDeniedHint"));
    EXPECT_FALSE(w.shown("notificationAllowHint"));
}

// Without a compositing manager the desktop switches cannot leave anything out, and the pane says so.
TEST(CaptureSettingsView, TheDesktopSwitchesSayTheyNeedACompositingManager)
{
    for (const bool compositing : {true, false}) {
        Window w;
        w.compositing = compositing;
        w.select(CaptureSettingsPane::dadevoviza);
        w.select(CaptureSettingsPane::general);
        EXPECT_EQ(w.shown("desktopCompositorNote"), !compositing) << compositing;
        if (QWidget* note = w.view.findChild<QWidget*>(u"desktopCompositorNote"_s); note && !compositing) {
            const QList<QLabel*> labels = note->findChildren<QLabel*>();
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
                return l->text() == L10n::PreferencesCapture::hideDesktopNeedsCompositorNote();
            }));
        }
    }
}

TEST(CaptureSettingsView, SlidersWriteStepsAndRepeatTheirValue)
{
    Window w;
    // A stored value outside the range is shown, and stays stored, until the slider moves.
    w.defaults.set(u"recording.keystroke.fontSize"_s, 250.0);
    w.select(CaptureSettingsPane::recording);
    EXPECT_EQ(w.defaults.doubleValue(u"recording.keystroke.fontSize"_s), 250.0);
    QSlider* fontSize = w.control<QSlider>(u"recording.keystroke.fontSize"_s);
    EXPECT_EQ(fontSize->value(), fontSize->maximum());
    EXPECT_EQ(fontSize->parentWidget()->findChild<QLabel*>(u"settingRowDescription"_s)->text(), u"Badge text size (250pt)"_s);

    QSlider* size = w.control<QSlider>(u"recording.mouseHighlight.size"_s);
    ASSERT_TRUE(size);
    QLabel* description = size->parentWidget()->findChild<QLabel*>(u"settingRowDescription"_s);
    EXPECT_EQ(description->text(), u"Diameter of ripple effect (50px)"_s);
    size->setValue(size->maximum() * 3 / 10);  // 51 of 30…100
    EXPECT_EQ(w.defaults.doubleValue(u"recording.mouseHighlight.size"_s), 52.0);
    EXPECT_EQ(description->text(), u"Diameter of ripple effect (52px)"_s);

    w.defaults.set(u"recording.mouseHighlight.size"_s, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(description->text(), u"Diameter of ripple effect (nanpx)"_s);

    QPushButton* reset = w.control<QPushButton>(u"resetMouseHighlight"_s);
    w.model.setMouseHighlightColor(Qt::red);
    reset->click();
    EXPECT_FALSE(w.defaults.hasStoredValue(u"recording.mouseHighlight.color"_s));
    EXPECT_EQ(description->text(), u"Diameter of ripple effect (50px)"_s);
}

TEST(CaptureSettingsView, MicrophoneAlertBelongsToTheRecordingSubPane)
{
    Window w;
    w.select(CaptureSettingsPane::recording);
    QCheckBox* microphone = w.control<QCheckBox>(u"recording.captureMicrophone"_s);
    microphone->click();
    EXPECT_FALSE(microphone->isChecked()) << "access denied: the switch stays off";
    auto* alert = w.view.findChild<QMessageBox*>(u"microphoneAccessAlert"_s);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), u"No Microphone Found"_s);
    EXPECT_EQ(alert->text(), u"Dezavovuru V found no microphone. Connect one, or check the input devices in the sound settings of your system."_s);

    // Leaving the sub-pane closes it; the flag stays and it comes back with the sub-pane.
    w.select(CaptureSettingsPane::general);
    QTest::qWaitFor([&] { return w.view.findChild<QMessageBox*>(u"microphoneAccessAlert"_s) == nullptr; });
    EXPECT_TRUE(w.model.showsPermissionDeniedAlert());
    w.select(CaptureSettingsPane::recording);
    alert = w.view.findChild<QMessageBox*>(u"microphoneAccessAlert"_s);
    ASSERT_TRUE(alert);
    for (QAbstractButton* button : alert->buttons())
        if (button->text() == L10n::Common::cancel())
            button->click();
    EXPECT_FALSE(w.model.showsPermissionDeniedAlert());
    EXPECT_FALSE(w.defaults.boolValue(u"recording.captureMicrophone"_s).value_or(false));
}

TEST(AfterCaptureMatrixView, CellsReadAndWriteTheManagersTable)
{
    UserDefaults defaults{QString()};
    TestLogger log;
    PreferencesManager manager(defaults, log);
    AfterCaptureMatrixView grid(manager);
    for (const AfterCaptureAction action : kAfterCaptureActions)
        for (const CaptureType type : kCaptureTypes) {
            QCheckBox* cell = grid.cell(action, type);
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->isChecked(), action == AfterCaptureAction::save);
            EXPECT_EQ(cell->isEnabled(), !(action == AfterCaptureAction::openAnnotate && type == CaptureType::recording));
        }
    EXPECT_EQ(grid.cell(AfterCaptureAction::showQuickAccess, CaptureType::recording)->accessibleName(),
              u"Show Quick Access Overlay for Recording"_s);

    grid.cell(AfterCaptureAction::openAnnotate, CaptureType::screenshot)->click();
    EXPECT_TRUE(manager.isActionEnabled(AfterCaptureAction::openAnnotate, CaptureType::screenshot));
    EXPECT_FALSE(manager.isActionEnabled(AfterCaptureAction::openAnnotate, CaptureType::recording));
    QTest::mouseClick(grid.cell(AfterCaptureAction::openAnnotate, CaptureType::recording), Qt::LeftButton);
    EXPECT_FALSE(manager.isActionEnabled(AfterCaptureAction::openAnnotate, CaptureType::recording)) << "the disabled cell takes no input";

    // A table set elsewhere (an import) shows at once, the disabled cell included.
    PreferencesManager::Matrix imported = manager.afterCaptureActions();
    imported[AfterCaptureAction::openAnnotate][CaptureType::recording] = true;
    imported[AfterCaptureAction::save][CaptureType::screenshot] = false;
    manager.setAfterCaptureActions(imported);
    EXPECT_TRUE(grid.cell(AfterCaptureAction::openAnnotate, CaptureType::recording)->isChecked());
    EXPECT_FALSE(grid.cell(AfterCaptureAction::save, CaptureType::screenshot)->isChecked());

    // A whole column off is kept, and read back by a new manager.
    for (const AfterCaptureAction action : kAfterCaptureActions)
        if (grid.cell(action, CaptureType::screenshot)->isChecked())
            grid.cell(action, CaptureType::screenshot)->click();
    PreferencesManager reread(defaults, log);
    for (const AfterCaptureAction action : kAfterCaptureActions)
        EXPECT_FALSE(reread.isActionEnabled(action, CaptureType::screenshot));
}
