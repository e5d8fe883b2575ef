#include "Features/Preferences/Components/CaptureSettingsView.h"

#include "Features/Preferences/Components/AfterCaptureMatrixView.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Components/PreferencesPreviewText.h"
#include "Shared/Components/BackingStoreSettler.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Microphone.h"
#include "Shared/Localization/Texts/Onboarding.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSlider>
#include <QTabBar>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using S = CaptureSetting;
using Pane = CaptureSettingsPane;

constexpr int kSliderSteps = 1000;
// The 11 point notes beside a 13 point body text.
constexpr double kNoteScale = 11.0 / 13.0;

// Templates and their previews are laid out again on every keystroke. Latin text then skips
// OpenType shaping (kerning is still applied); scripts that need shaping keep it.
QFont withoutShaping(QFont font)
{
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

QColor blue() { return QColor(0x00, 0x7a, 0xff); }
QColor placeholderColour(const QWidget* widget) { return widget->palette().color(QPalette::PlaceholderText); }

QLabel* smallLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * kNoteScale);
    label->setFont(font);
    return label;
}

QString objectNameOf(CaptureSetting setting)
{
    return CaptureSettingsTable::row(setting).key.toString();
}

} // namespace

CaptureSettingsView::CaptureSettingsView(CaptureSettingsModel& model, Slots paneSlots, QWidget* parent)
    : QWidget(parent), m_model(model), m_slots(std::move(paneSlots))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(20, 16, 20, 8);
    m_switch = new QTabBar(this);
    m_switch->setObjectName(u"captureSubPaneSwitch"_s);
    m_switch->setExpanding(false);
    m_switch->setDrawBase(false);
    m_switch->setMaximumWidth(560);
    for (const Pane pane : CaptureSettingsModel::panes())
        m_switch->addTab(CaptureSettingsModel::title(pane));
    bar->addStretch(1);
    bar->addWidget(m_switch);
    bar->addStretch(1);
    outer->addLayout(bar);

    m_pageHost = new QWidget(this);
    auto* hostLayout = new QVBoxLayout(m_pageHost);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_pageHost, 1);

    connect(m_switch, &QTabBar::currentChanged, this, [this](int index) {
        if (index >= 0 && index < CaptureSettingsModel::panes().size())
            m_model.selectPane(CaptureSettingsModel::panes().at(index));
    });
    connect(&m_model, &CaptureSettingsModel::selectedPaneChanged, this, &CaptureSettingsView::buildPage);
    connect(&m_model, &CaptureSettingsModel::changed, this, &CaptureSettingsView::refresh);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            m_model.applicationBecameActive();
    });
    buildPage();
}

void CaptureSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && !m_hasAppeared) {
        m_hasAppeared = true;
        m_model.appear();
    }
}

void CaptureSettingsView::buildPage()
{
    m_refreshers.clear();
    m_templateRefreshers.clear();
    m_sectionTitles.clear();
    if (m_alert)
        m_alert->deleteLater();
    delete m_page;

    {
        const QSignalBlocker blocker(m_switch);
        m_switch->setCurrentIndex(int(CaptureSettingsModel::panes().indexOf(m_model.selectedPane())));
    }
    m_page = new QWidget(m_pageHost);
    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(20, 8, 20, 20);
    switch (m_model.selectedPane()) {
    case Pane::general: buildGeneral(form); break;
    case Pane::dadevoviza: buildDadevoviza(form); break;
    case Pane::recording: buildRecording(form); break;
    case Pane::ocr: buildOcr(form); break;
    }
    form->addStretch(1);
    PreferencesPaneLayout::fillWithScrollingPage(m_page, content);
    m_pageHost->layout()->addWidget(m_page);
    refresh();
    m_page->show();
}

QVBoxLayout* CaptureSettingsView::section(QVBoxLayout* form, const QString& title)
{
    m_sectionTitles << title;
    return PreferencesPaneLayout::addGroup(form, title);
}

QWidget* CaptureSettingsView::row(const QString& icon, const QString& title, const QString& description, QWidget* control)
{
    // The control has no label of its own: the row's title names it.
    if (control && control->accessibleName().isEmpty())
        control->setAccessibleName(title);
    return PreferencesPaneLayout::settingRow(icon, title, description, control);
}

QWidget* CaptureSettingsView::toggle(CaptureSetting setting)
{
    auto* box = new QCheckBox;
    box->setObjectName(objectNameOf(setting));
    connect(box, &QCheckBox::toggled, this, [this, box, setting](bool on) {
        m_model.setFlag(setting, on);
        // The microphone switch shows on only once the setting is stored.
        const QSignalBlocker blocker(box);
        box->setChecked(m_model.flag(setting));
    });
    m_refreshers.push_back([this, box, setting] {
        const QSignalBlocker blocker(box);
        box->setChecked(m_model.flag(setting));
        box->setEnabled(m_model.isEnabled(setting));
    });
    return box;
}

QWidget* CaptureSettingsView::picker(CaptureSetting setting, int width)
{
    auto* combo = new QComboBox;
    combo->setObjectName(objectNameOf(setting));
    if (width > 0)
        combo->setFixedWidth(width);
    connect(combo, &QComboBox::activated, this, [this, setting](int index) { m_model.chooseOption(setting, index); });
    m_refreshers.push_back([this, combo, setting] {
        const QSignalBlocker blocker(combo);
        QStringList labels;
        for (const CaptureSettingsModel::PickerOption& option : m_model.options(setting))
            labels << option.label;
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        if (shown != labels) {
            combo->clear();
            combo->addItems(labels);
        }
        combo->setCurrentIndex(m_model.selectedOption(setting));
    });
    return combo;
}

QWidget* CaptureSettingsView::sliderRow(CaptureSetting setting, const QString& icon, const QString& title)
{
    const CaptureSettingRow& table = CaptureSettingsTable::row(setting);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(objectNameOf(setting));
    slider->setFixedWidth(140);
    slider->setRange(0, kSliderSteps);
    connect(slider, &QSlider::valueChanged, this, [this, setting, table](int position) {
        m_model.setSliderValue(setting, table.lower + (table.upper - table.lower) * position / kSliderSteps);
    });
    QWidget* line = row(icon, title, u" "_s, slider);
    auto* description = line->findChild<QLabel*>(u"settingRowDescription"_s);
    m_refreshers.push_back([this, slider, description, setting, table] {
        const double value = m_model.real(setting);
        // A stored value outside the range (or not a number) shows at the nearer end.
        double fraction = std::isfinite(value) ? (value - table.lower) / (table.upper - table.lower) : 0.0;
        fraction = std::clamp(fraction, 0.0, 1.0);
        const QSignalBlocker blocker(slider);
        slider->setValue(int(std::lround(fraction * kSliderSteps)));
        if (description)
            description->setText(m_model.valueDescription(setting));
    });
    return line;
}

QWidget* CaptureSettingsView::templateField(CaptureSetting setting)
{
    auto* field = new QLineEdit;
    field->setObjectName(objectNameOf(setting));
    field->setFixedWidth(260);
    field->setFont(withoutShaping(field->font()));
    // The field fills its corners with the page's colour, so a keystroke repaints the field
    // alone and not the row and group behind it.
    field->setBackgroundRole(QPalette::Window);
    field->setAutoFillBackground(true);
    BackingStoreSettler::attach(field);
    connect(field, &QLineEdit::textEdited, this, [this, setting](const QString& text) {
        // A keystroke changes this template alone: only what shows a template refreshes.
        const QScopedValueRollback typing(m_typingTemplate, true);
        m_model.setText(setting, text);
    });
    addTemplateRefresher([this, field, setting] {
        const QString stored = m_model.text(setting);
        if (field->text() != stored) {
            field->setText(stored);
            // Outside typing the start of the template shows.
            if (!field->hasFocus())
                field->setCursorPosition(0);
        }
    });
    return field;
}

QWidget* CaptureSettingsView::note(const QString& icon, const QColor& iconColor, const QString& message, const QColor& textColor,
                                   const QString& actionTitle, std::function<void()> action)
{
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(6);
    auto* symbol = new QLabel(box);
    symbol->setContentsMargins(0, 1, 0, 0);
    symbol->setPixmap(tintedSymbol(icon, 12, iconColor, devicePixelRatioF()));
    line->addWidget(symbol, 0, Qt::AlignTop);
    QLabel* text = smallLabel(message, box);
    text->setObjectName(u"noteMessage"_s);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, textColor);
    text->setPalette(palette);
    line->addWidget(text, 1, Qt::AlignTop);
    if (!actionTitle.isEmpty()) {
        line->addStretch(0);
        auto* button = new QPushButton(actionTitle, box);
        button->setObjectName(u"noteAction"_s);
        connect(button, &QPushButton::clicked, this, std::move(action));
        line->addWidget(button, 0, Qt::AlignTop);
    }
    return box;
}

QWidget* CaptureSettingsView::resetRow(const QString& title, const char* name, std::function<void()> action)
{
    auto* box = new QWidget;
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch(1);
    auto* button = new QPushButton(title, box);
    button->setObjectName(QString::fromLatin1(name));
    button->setFlat(true);
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * kNoteScale);
    button->setFont(font);
    setTextColour(button, placeholderColour(this));
    connect(button, &QPushButton::clicked, this, std::move(action));
    line->addWidget(button);
    return box;
}

void CaptureSettingsView::buildGeneral(QVBoxLayout* form)
{
    namespace T = L10n::PreferencesCapture;
    QVBoxLayout* apps = section(form, T::appWindowsSection());
    apps->addWidget(row(u"photo.on.rectangle"_s, T::includeInDadevovizasTitle(), T::includeInDadevovizasDescription(),
                        toggle(S::includeOwnAppInDadevovizas)));
    apps->addWidget(row(u"video"_s, T::includeInRecordingsTitle(), T::includeInRecordingsDescription(), toggle(S::includeOwnAppInRecordings)));

    QVBoxLayout* desktop = section(form, T::desktopSection());
    desktop->addWidget(row(u"eye.slash"_s, T::hideDesktopIconsTitle(), T::hideDesktopIconsDescription(), toggle(S::hideDesktopIcons)));
    desktop->addWidget(row(u"widget.small"_s, T::hideDesktopWidgetsTitle(), T::hideDesktopWidgetsDescription(), toggle(S::hideDesktopWidgets)));
    QWidget* compositorNote = note(u"exclamationmark.triangle.fill"_s, PreferencesPaneLayout::orange(), T::hideDesktopNeedsCompositorNote(),
                                   PreferencesPaneLayout::orange());
    compositorNote->setObjectName(u"desktopCompositorNote"_s);
    desktop->addWidget(compositorNote);
    m_refreshers.push_back([this, compositorNote] { compositorNote->setVisible(m_model.showsDesktopCompositorNote()); });

    QVBoxLayout* overlay = section(form, T::overlaySection());
    overlay->addWidget(row(u"macwindow"_s, T::showSelectionAreaOverlayTitle(), T::showSelectionAreaOverlayDescription(),
                           toggle(S::showSelectionAreaOverlay)));
    overlay->addWidget(row(u"viewfinder"_s, T::autoDetectWindowUnderCursorTitle(), T::autoDetectWindowUnderCursorDescription(),
                           toggle(S::autoDetectWindowUnderCursor)));
    overlay->addWidget(row(u"viewfinder.circle"_s, T::autoDetectElementUnderCursorTitle(), T::autoDetectElementUnderCursorDescription(),
                           toggle(S::autoDetectElementUnderCursor)));

    QVBoxLayout* magnifier = section(form, T::magnifierZoomSection());
    magnifier->addWidget(row(u"magnifyingglass"_s, T::showMagnifierByDefaultTitle(), T::showMagnifierByDefaultDescription(),
                             toggle(S::showMagnifierByDefault)));
    magnifier->addWidget(row(u"arrow.up.and.down"_s, T::reverseMagnifierZoomDirectionTitle(),
                             T::reverseMagnifierZoomDirectionDescription(), toggle(S::reverseMagnifierZoomDirection)));
    magnifier->addWidget(row(u"eyedropper"_s, T::showMagnifierColorPanelTitle(), T::showMagnifierColorPanelDescription(),
                             toggle(S::showMagnifierColorPanel)));

    QVBoxLayout* naming = section(form, T::outputNamingSection());
    naming->addWidget(row(u"textformat"_s, T::dadevovizaTemplateTitle(), T::dadevovizaTemplateDescription(),
                          templateField(S::dadevovizaFileNameTemplate)));
    naming->addWidget(row(u"textformat.abc"_s, T::recordingTemplateTitle(), T::recordingTemplateDescription(),
                          templateField(S::recordingFileNameTemplate)));
    QWidget* tokens = note(u"info.circle"_s, placeholderColour(this), T::availableTokens(), placeholderColour(this));
    tokens->layout()->setContentsMargins(0, 2, 0, 2);
    naming->addWidget(tokens);
    auto* previews = new QWidget;
    auto* previewLines = new QVBoxLayout(previews);
    previewLines->setContentsMargins(0, 2, 0, 0);
    previewLines->setSpacing(2);
    const auto previewLine = [previews](const QString& name) {
        auto* line = new PreferencesPreviewText(previews);
        line->setObjectName(name);
        line->setForegroundRole(QPalette::PlaceholderText);
        QFont font = withoutShaping(line->font());
        font.setPointSizeF(font.pointSizeF() * kNoteScale);
        line->setFont(font);
        return line;
    };
    PreferencesPreviewText* dadevovizaPreview = previewLine(u"dadevovizaPreview"_s);
    PreferencesPreviewText* recordingPreview = previewLine(u"recordingPreview"_s);
    previewLines->addWidget(dadevovizaPreview);
    previewLines->addWidget(recordingPreview);
    naming->addWidget(previews);
    addTemplateRefresher([this, dadevovizaPreview, recordingPreview] {
        const QDateTime date = m_model.previewDate();
        dadevovizaPreview->setText(T::dadevovizaPreview(m_model.filenamePreview(CaptureOutputKind::dadevoviza, date)));
        recordingPreview->setText(T::recordingPreview(m_model.filenamePreview(CaptureOutputKind::recording, date)));
    });
    naming->addWidget(resetRow(T::resetNamingDefaults(), "resetNamingDefaults", [this] { m_model.resetOutputNamingDefaults(); }));

    QVBoxLayout* after = section(form, T::afterCaptureSection());
    after->addWidget(new AfterCaptureMatrixView(m_model.afterCaptureManager()));
    QLabel* caption = smallLabel(T::removeBackground(), nullptr);
    caption->setForegroundRole(QPalette::PlaceholderText);
    after->addWidget(caption);
    after->addWidget(row(u"person.crop.rectangle"_s, T::autoCropSubjectTitle(), T::autoCropSubjectDescription(),
                         toggle(S::backgroundCutoutAutoCropEnabled)));
}

void CaptureSettingsView::buildDadevoviza(QVBoxLayout* form)
{
    namespace T = L10n::PreferencesCapture;
    QVBoxLayout* format = section(form, T::dadevovizaFormatSection());
    format->addWidget(row(u"cursorarrow"_s, T::showCursorTitle(), T::showCursorDescription(), toggle(S::dadevovizaShowCursor)));
    format->addWidget(row(u"shadow"_s, T::includeWindowShadowTitle(), T::includeWindowShadowDescription(),
                          toggle(S::captureIncludeWindowShadow)));
    format->addWidget(row(u"snowflake"_s, T::freezeAreaTitle(), T::freezeAreaDescription(), toggle(S::freezeAreaCapture)));
    format->addWidget(row(u"cursorarrow.rays"_s, T::livePassthroughTitle(), T::livePassthroughDescription(), toggle(S::livePassthrough)));
    QWidget* passthroughHint = note(u"exclamationmark.triangle.fill"_s, PreferencesPaneLayout::orange(), T::livePassthroughPermissionHint(),
                                    PreferencesPaneLayout::orange(), L10n::Common::openSettings(),
                                    [this] { m_model.openAccessibilitySettings(); });
    passthroughHint->setObjectName(u"livePassthroughHint"_s);
    format->addWidget(passthroughHint);
    format->addWidget(row(u"photo"_s, T::imageFormatTitle(), T::imageFormatDescription(), picker(S::dadevovizaFormat)));
    QWidget* webp = note(u"exclamationmark.triangle.fill"_s, PreferencesPaneLayout::orange(), T::webpWarning(), PreferencesPaneLayout::orange());
    webp->setObjectName(u"webpWarning"_s);
    format->addWidget(webp);
    QWidget* jpeg = note(u"info.circle.fill"_s, blue(), T::jpegCutoutNote(), placeholderColour(this));
    jpeg->setObjectName(u"jpegCutoutNote"_s);
    format->addWidget(jpeg);
    m_refreshers.push_back([this, passthroughHint, webp, jpeg] {
        passthroughHint->setVisible(m_model.showsLivePassthroughHint());
        webp->setVisible(m_model.formatNote() == CaptureSettingsModel::FormatNote::webpWarning);
        jpeg->setVisible(m_model.formatNote() == CaptureSettingsModel::FormatNote::jpegCutoutNote);
    });

    QVBoxLayout* preset = section(form, T::dadevovizaPresetSection());
    QWidget* presetPicker = m_slots.presetPicker ? m_slots.presetPicker() : nullptr;
    preset->addWidget(presetPicker ? presetPicker : new QWidget);

    QVBoxLayout* scrolling = section(form, T::scrollingCaptureSection());
    scrolling->addWidget(row(u"lightbulb"_s, T::showSessionHintsTitle(), T::showSessionHintsDescription(), toggle(S::scrollingCaptureShowHints)));
    QWidget* info = note(u"info.circle.fill"_s, blue(), T::scrollingCaptureInfo(), placeholderColour(this));
    info->setObjectName(u"scrollingCaptureInfo"_s);
    scrolling->addWidget(info);
}

void CaptureSettingsView::buildRecording(QVBoxLayout* form)
{
    namespace T = L10n::PreferencesCapture;
    QVBoxLayout* format = section(form, T::recordingFormatSection());
    format->addWidget(row(u"film"_s, T::videoFormatTitle(), T::videoFormatDescription(), picker(S::format)));

    QVBoxLayout* quality = section(form, T::recordingQualitySection());
    quality->addWidget(row(u"gauge.with.dots.needle.33percent"_s, T::frameRateTitle(), T::frameRateDescription(), picker(S::fps)));
    quality->addWidget(row(u"sparkles"_s, T::qualityTitle(), T::qualityDescription(), picker(S::quality)));

    QVBoxLayout* behavior = section(form, T::recordingBehaviorSection());
    behavior->addWidget(row(u"cursorarrow"_s, T::showCursorTitle(), T::recordingShowCursorDescription(), toggle(S::recordingShowCursor)));
    behavior->addWidget(row(u"rectangle.center.inset.filled"_s, T::recordingDimNonSelectedAreaTitle(),
                            T::recordingDimNonSelectedAreaDescription(), toggle(S::recordingDimNonSelectedArea)));
    behavior->addWidget(row(u"rectangle.dashed"_s, T::rememberLastAreaTitle(), T::rememberLastAreaDescription(), toggle(S::rememberLastArea)));

    QVBoxLayout* controls = section(form, T::recordingControlsSection());
    controls->addWidget(row(u"menubar.rectangle"_s, T::hoverBarVisibleTitle(), T::hoverBarVisibleDescription(),
                            toggle(S::recordingHoverBarVisible)));
    controls->addWidget(row(u"timer"_s, T::menuBarTimeTitle(), T::menuBarTimeDescription(), toggle(S::recordingShowTimeOnMenuBar)));

    QVBoxLayout* highlight = section(form, T::mouseHighlightSection());
    highlight->addWidget(sliderRow(S::mouseHighlightSize, u"cursorarrow.click.2"_s, T::highlightSizeTitle()));
    highlight->addWidget(sliderRow(S::mouseHighlightAnimDuration, u"timer"_s, T::animationDurationTitle()));
    highlight->addWidget(row(u"circle.grid.3x3"_s, T::rippleCountTitle(), T::rippleCountDescription(), picker(S::mouseHighlightRippleCount, 80)));
    auto* well = new QPushButton;
    well->setObjectName(objectNameOf(S::mouseHighlightColor));
    well->setFixedSize(44, 24);
    connect(well, &QPushButton::clicked, this, [this] {
        auto* dialog = new QColorDialog(m_model.mouseHighlightColor(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& color) { m_model.setMouseHighlightColor(color); });
        dialog->open();
    });
    m_refreshers.push_back([this, well] {
        well->setStyleSheet(u"QPushButton { background: %1; border: 1px solid palette(mid); border-radius: 4px; }"_s.arg(
            m_model.mouseHighlightColor().toRgb().name()));
    });
    highlight->addWidget(row(u"paintpalette"_s, T::highlightColorTitle(), T::highlightColorDescription(), well));
    highlight->addWidget(sliderRow(S::mouseHighlightOpacity, u"circle.lefthalf.filled"_s, T::opacityTitle()));
    highlight->addWidget(resetRow(L10n::Common::resetToDefault(), "resetMouseHighlight", [this] { m_model.resetMouseHighlightDefaults(); }));

    QVBoxLayout* keystrokes = section(form, T::keystrokeOverlaySection());
    keystrokes->addWidget(sliderRow(S::keystrokeFontSize, u"textformat.size"_s, T::fontSizeTitle()));
    keystrokes->addWidget(row(u"square.and.arrow.down.on.square"_s, T::positionTitle(), T::positionDescription(),
                              picker(S::keystrokePosition, 140)));
    keystrokes->addWidget(sliderRow(S::keystrokeDisplayDuration, u"clock"_s, T::displayDurationTitle()));
    keystrokes->addWidget(resetRow(L10n::Common::resetToDefault(), "resetKeystrokes", [this] { m_model.resetKeystrokeDefaults(); }));

    QVBoxLayout* audio = section(form, T::audioSection());
    audio->addWidget(row(u"speaker.wave.3.fill"_s, T::systemAudioTitle(), T::systemAudioDescription(), toggle(S::captureAudio)));
    audio->addWidget(row(u"mic.fill"_s, L10n::Onboarding::microphone(), T::microphoneDescription(), toggle(S::captureMicrophone)));
    audio->addWidget(row(u"mic.badge.plus"_s, T::microphoneInputTitle(), T::microphoneInputDescription(), picker(S::microphoneDeviceID, 220)));
}

void CaptureSettingsView::buildOcr(QVBoxLayout* form)
{
    namespace T = L10n::PreferencesCapture;
    if (QWidget* models = m_slots.ocrModelList ? m_slots.ocrModelList() : nullptr)
        form->addWidget(models);

    QVBoxLayout* notifications = section(form, T::ocrNotificationsSection());
    notifications->addWidget(row(u"bell.badge"_s, T::ocrSuccessNotificationTitle(), T::ocrSuccessNotificationDescription(),
                                 toggle(S::ocrSuccessNotification)));
    QWidget* allow = note(u"bell.badge.circle.fill"_s, palette().color(QPalette::Highlight), T::ocrNotificationAllowHint(),
                          placeholderColour(this), T::ocrNotificationAllowAction(), [this] { m_model.allowNotifications(); });
    allow->setObjectName(u"notificationAllowHint"_s);
    QWidget* denied = note(u"exclamationmark.triangle.fill"_s, PreferencesPaneLayout::orange(), T::ocrNotificationDeniedHint(),
                           PreferencesPaneLayout::orange(), L10n::Common::openSettings(), [this] { m_model.openNotificationSettings(); });
    denied->setObjectName(u"notificationDeniedHint"_s);
    notifications->addWidget(allow);
    notifications->addWidget(denied);
    m_refreshers.push_back([this, allow, denied] {
        allow->setVisible(m_model.notificationHint() == CaptureSettingsModel::NotificationHint::allow);
        denied->setVisible(m_model.notificationHint() == CaptureSettingsModel::NotificationHint::denied);
    });

    QVBoxLayout* actions = section(form, T::ocrTextActionsSection());
    actions->addWidget(row(u"link"_s, T::ocrLinkDetectionTitle(), T::ocrLinkDetectionDescription(), toggle(S::ocrLinkDetection)));
}

void CaptureSettingsView::addTemplateRefresher(const std::function<void()>& refresher)
{
    m_refreshers.push_back(refresher);
    m_templateRefreshers.push_back(refresher);
}

void CaptureSettingsView::refresh()
{
    for (const auto& refresher : m_typingTemplate ? m_templateRefreshers : m_refreshers)
        refresher();
    showAlertIfNeeded();
}

void CaptureSettingsView::showAlertIfNeeded()
{
    // The alert belongs to the Audio section: it waits for the Recording sub-pane.
    if (!m_model.showsPermissionDeniedAlert() || m_model.selectedPane() != Pane::recording || m_alert)
        return;
    // Refused only when the sound server lists no microphone: there is no permission to grant.
    auto* alert = new QMessageBox(QMessageBox::Warning, L10n::Microphone::notFoundTitle(), L10n::Microphone::notFoundMessage(),
                                  QMessageBox::NoButton, this);
    alert->setObjectName(u"microphoneAccessAlert"_s);
    alert->setTextFormat(Qt::PlainText);
    QPushButton* open = alert->addButton(L10n::Common::openSystemSettings(), QMessageBox::AcceptRole);
    alert->addButton(L10n::Common::cancel(), QMessageBox::RejectRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QMessageBox::finished, this, [this, alert, open] {
        m_model.dismissPermissionDeniedAlert(alert->clickedButton() == open);
    });
    m_alert = alert;
    alert->open();
}
