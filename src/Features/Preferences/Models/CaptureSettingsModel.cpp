#include "Features/Preferences/Models/CaptureSettingsModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureOutputNaming.h"
#include "Services/Capture/ImageFormatOption.h"
#include "Services/Configuration/VuroConfigurationColor.h"
#include "Services/Recording/KeystrokeOverlayPosition.h"
#include "Services/Recording/MouseHighlightConfiguration.h"
#include "Services/Recording/VideoFormat.h"
#include "Services/Recording/VideoQuality.h"
#include "Shared/Extensions/WholeNumberText.h"
#include "Shared/Extensions/SteppedBinding.h"
#include "Shared/Localization/Texts/CaptureKind.h"
#include "Shared/Localization/Texts/Microphone.h"
#include "Shared/Localization/Texts/Preferences.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"
#include "Shared/Localization/L10nCore.h"

#include <QLocale>
#include <QPointer>

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using Row = CaptureSettingRow;
using SettingKind = CaptureSettingKind;

const Row& rowOf(CaptureSetting setting) { return CaptureSettingsTable::row(setting); }
QString keyOf(CaptureSetting setting) { return rowOf(setting).key.toString(); }

// The two switches that only matter while another is on.
struct DependentPair {
    CaptureSetting leading;
    CaptureSetting dependent;
};
constexpr DependentPair kDependentPairs[] = {
    {CaptureSetting::autoDetectWindowUnderCursor, CaptureSetting::autoDetectElementUnderCursor},
    {CaptureSetting::showMagnifierByDefault, CaptureSetting::showMagnifierColorPanel},
};

// The description entries of the slider rows; a whole-number one shows `scale` times the value.
struct ValueText {
    CaptureSetting setting;
    std::string_view key;
    double scale;  // 0: seconds with one decimal
};
constexpr ValueText kValueTexts[] = {
    {CaptureSetting::mouseHighlightSize, "preferences-capture.highlight-size-description", 1},
    {CaptureSetting::mouseHighlightAnimDuration, "preferences-capture.animation-duration-description", 0},
    {CaptureSetting::mouseHighlightOpacity, "preferences-capture.opacity-description", 100},
    {CaptureSetting::keystrokeFontSize, "preferences-capture.font-size-description", 1},
    {CaptureSetting::keystrokeDisplayDuration, "preferences-capture.display-duration-description", 0},
};

QList<CaptureSettingsModel::PickerOption> textOptions(const QStringList& labels, const QStringList& values)
{
    QList<CaptureSettingsModel::PickerOption> options;
    for (qsizetype i = 0; i < values.size(); ++i)
        options.append({labels.at(i), values.at(i)});
    return options;
}

// The system-default row first, the listed devices, then the stored id when no row has it:
// unavailable once the devices are listed, without a name until then.
QList<RecordingMicrophoneDevice> completedDeviceList(QList<RecordingMicrophoneDevice> devices, const QString& storedID, bool listed)
{
    const QString systemDefault = rowOf(CaptureSetting::microphoneDeviceID).defaultText.toString();
    const auto hasID = [&devices](const QString& id) {
        return std::ranges::any_of(devices, [&id](const RecordingMicrophoneDevice& d) { return d.id == id; });
    };
    if (!hasID(systemDefault))
        devices.prepend({systemDefault, QString(), true, false});
    if (!hasID(storedID))
        devices.append({storedID, QString(), false, listed});
    return devices;
}

} // namespace

CaptureSettingsModel::CaptureSettingsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_windowDetection(flag(CaptureSetting::autoDetectWindowUnderCursor)),
      m_magnifierByDefault(flag(CaptureSetting::showMagnifierByDefault))
{
    connect(&m_deps.defaults, &UserDefaults::changed, this, &CaptureSettingsModel::storedValueChanged);
    m_microphoneDevices = completedDeviceList({}, text(CaptureSetting::microphoneDeviceID), false);
    refreshAccessibilityTrust();
}

QList<CaptureSettingsPane> CaptureSettingsModel::panes()
{
    return {Pane::general, Pane::dadevoviza, Pane::recording, Pane::ocr};
}

QString CaptureSettingsModel::title(Pane pane)
{
    switch (pane) {
    case Pane::general: return L10n::Preferences::generalTab();
    case Pane::dadevoviza: return L10n::CaptureKind::dadevoviza();
    case Pane::recording: return L10n::CaptureKind::recording();
    case Pane::ocr: return L10n::PreferencesCapture::ocrTab();
    }
    return {};
}

void CaptureSettingsModel::selectPane(Pane pane)
{
    if (pane == m_selectedPane)
        return;
    m_selectedPane = pane;
    emit selectedPaneChanged();
}

void CaptureSettingsModel::appear()
{
    refreshMicrophoneDevices();
    refreshNotificationAuthorization();
}

void CaptureSettingsModel::applicationBecameActive()
{
    refreshNotificationAuthorization();
    if (showsLivePassthroughHint())
        refreshAccessibilityTrust();
}

// --- Typed values

bool CaptureSettingsModel::flag(CaptureSetting setting) const
{
    return m_deps.defaults.boolValue(keyOf(setting)).value_or(rowOf(setting).defaultFlag);
}

qint64 CaptureSettingsModel::integer(CaptureSetting setting) const
{
    const QString key = keyOf(setting);
    if (const std::optional<qint64> stored = m_deps.defaults.integer(key))
        return *stored;
    // A whole number stored as a double (by hand, or by an older version) reads without loss.
    if (const std::optional<double> stored = m_deps.defaults.doubleValue(key))
        if (const std::optional<qint64> whole = truncatedWholeNumber(*stored); whole && double(*whole) == *stored)
            return *whole;
    return qint64(rowOf(setting).defaultNumber);
}

double CaptureSettingsModel::real(CaptureSetting setting) const
{
    return m_deps.defaults.doubleValue(keyOf(setting)).value_or(rowOf(setting).defaultNumber);
}

QString CaptureSettingsModel::text(CaptureSetting setting) const
{
    if (const std::optional<QString> stored = m_deps.defaults.string(keyOf(setting)))
        return *stored;
    return rowOf(setting).defaultText.toString();
}

void CaptureSettingsModel::setFlag(CaptureSetting setting, bool on)
{
    if (rowOf(setting).kind != SettingKind::boolean)
        return;
    if (setting == CaptureSetting::captureMicrophone && on) {
        handleMicrophoneEnable();
        return;
    }
    m_deps.defaults.set(keyOf(setting), on);
}

void CaptureSettingsModel::setInteger(CaptureSetting setting, qint64 value)
{
    if (rowOf(setting).kind == SettingKind::integer)
        m_deps.defaults.set(keyOf(setting), QVariant::fromValue<qlonglong>(value));
}

void CaptureSettingsModel::setText(CaptureSetting setting, const QString& value)
{
    // Typed a key at a time: the file is written once the preview has painted.
    if (rowOf(setting).kind == SettingKind::text)
        m_deps.defaults.setWithDeferredWrite(keyOf(setting), value);
}

void CaptureSettingsModel::setSliderValue(CaptureSetting setting, double value)
{
    const Row& row = rowOf(setting);
    if (!row.isSlider() || !std::isfinite(value))
        return;
    Binding<double> binding{[this, setting] { return real(setting); },
                            [this, setting](double v) { m_deps.defaults.set(keyOf(setting), v); }};
    stepped(std::move(binding), row.step, row.lower, row.upper).set(value);
}

bool CaptureSettingsModel::isEnabled(CaptureSetting setting) const
{
    for (const DependentPair& pair : kDependentPairs)
        if (pair.dependent == setting)
            return flag(pair.leading);
    return true;
}

void CaptureSettingsModel::storedValueChanged(const QString& key)
{
    // A leading switch that went off turns its dependent off; turning it on writes nothing.
    const auto follow = [&](bool& last, const DependentPair& pair) {
        if (key != rowOf(pair.leading).key)
            return;
        const bool now = flag(pair.leading);
        if (last && !now)
            m_deps.defaults.set(keyOf(pair.dependent), false);
        last = now;
    };
    follow(m_windowDetection, kDependentPairs[0]);
    follow(m_magnifierByDefault, kDependentPairs[1]);
    emit changed();
}

// --- Pickers

QList<CaptureSettingsModel::PickerOption> CaptureSettingsModel::options(CaptureSetting setting) const
{
    switch (setting) {
    case CaptureSetting::dadevovizaFormat: {
        QStringList values;
        for (const ImageFormatOptionInfo& info : kImageFormatOptions)
            values << info.raw.toString();
        return textOptions({u"PNG"_s, u"JPEG"_s, u"WebP"_s}, values);
    }
    case CaptureSetting::format:
        return textOptions({L10n::string(u"MOV"_s, u"MOV"_s, u"Capture settings pane: the QuickTime choice of the video format picker"_s),
                            L10n::string(u"MP4"_s, u"MP4"_s, u"Capture settings pane: the MPEG-4 choice of the video format picker"_s)},
                           allVideoFormatRaws());
    case CaptureSetting::quality:
        return textOptions({L10n::RecordingToolbar::qualityHigh(), L10n::RecordingToolbar::qualityMedium(),
                            L10n::RecordingToolbar::qualityLow()},
                           allVideoQualityRaws());
    case CaptureSetting::fps:
        return {{L10n::string(u"30 FPS"_s, u"30 FPS"_s, u"Capture settings pane: a choice of the recording frame rate picker"_s),
                 QVariant::fromValue<qlonglong>(30)},
                {L10n::string(u"60 FPS"_s, u"60 FPS"_s, u"Capture settings pane: a choice of the recording frame rate picker"_s),
                 QVariant::fromValue<qlonglong>(60)}};
    case CaptureSetting::mouseHighlightRippleCount: {
        QList<PickerOption> options;
        const Row& row = rowOf(setting);
        for (qint64 n = qint64(row.lower); n <= qint64(row.upper); ++n)
            options.append({QLocale().toString(n), QVariant::fromValue<qlonglong>(n)});
        return options;
    }
    case CaptureSetting::keystrokePosition: {
        QList<PickerOption> options;
        for (const auto& [position, raw] : kKeystrokeOverlayPositions)
            options.append({displayName(position), raw.toString()});
        return options;
    }
    case CaptureSetting::microphoneDeviceID: {
        QList<PickerOption> options;
        for (const RecordingMicrophoneDevice& device : m_microphoneDevices)
            options.append({microphoneLabel(device), device.id});
        return options;
    }
    default:
        return {};
    }
}

int CaptureSettingsModel::selectedOption(CaptureSetting setting) const
{
    const QList<PickerOption> choices = options(setting);
    const bool isInteger = rowOf(setting).kind == SettingKind::integer;
    for (int i = 0; i < choices.size(); ++i) {
        const QVariant& value = choices.at(i).value;
        if (isInteger ? value.toLongLong() == integer(setting) : value.toString() == text(setting))
            return i;
    }
    return -1;
}

void CaptureSettingsModel::chooseOption(CaptureSetting setting, int index)
{
    const QList<PickerOption> choices = options(setting);
    if (index < 0 || index >= choices.size())
        return;
    if (rowOf(setting).kind == SettingKind::integer)
        setInteger(setting, choices.at(index).value.toLongLong());
    else
        setText(setting, choices.at(index).value.toString());
}

// --- Value texts

QString CaptureSettingsModel::valueDescription(CaptureSetting setting) const
{
    for (const ValueText& entry : kValueTexts) {
        if (entry.setting != setting)
            continue;
        const L10n::Entry* description = L10n::entry(entry.key);
        if (!description)
            return {};
        const double value = real(setting);
        if (entry.scale == 0)
            return L10n::format(*description, {QString::asprintf("%.1f", value)});
        if (const std::optional<qint64> whole = truncatedWholeNumber(value * entry.scale))
            return L10n::format(*description, {*whole});
        // Not a whole number of 64 bits (not finite, or too large): the value as written.
        QString format = L10n::text(*description);
        format.replace(u"%d"_s, u"%@"_s);
        const L10n::Argument argument(QLocale::c().toString(value * entry.scale, 'g', 6));
        return L10n::formatted(format, std::span(&argument, 1));
    }
    return {};
}

// --- Colour and resets

QColor CaptureSettingsModel::mouseHighlightColor() const
{
    if (const std::optional<QString> stored = m_deps.defaults.string(keyOf(CaptureSetting::mouseHighlightColor)))
        if (const std::optional<QColor> color = VuroConfigurationColor::color(*stored))
            return *color;
    return MouseHighlightConfiguration::defaultHighlightColor();
}

void CaptureSettingsModel::setMouseHighlightColor(const QColor& color)
{
    if (!color.isValid())
        return;
    QColor opaque = color;
    opaque.setAlphaF(1.0);
    m_deps.defaults.set(keyOf(CaptureSetting::mouseHighlightColor), VuroConfigurationColor::storedText(opaque));
}

void CaptureSettingsModel::resetMouseHighlightDefaults()
{
    using S = CaptureSetting;
    for (const S setting : {S::mouseHighlightSize, S::mouseHighlightAnimDuration})
        m_deps.defaults.set(keyOf(setting), rowOf(setting).defaultNumber);
    setInteger(S::mouseHighlightRippleCount, qint64(rowOf(S::mouseHighlightRippleCount).defaultNumber));
    m_deps.defaults.set(keyOf(S::mouseHighlightOpacity), rowOf(S::mouseHighlightOpacity).defaultNumber);
    m_deps.defaults.remove(keyOf(S::mouseHighlightColor));
}

void CaptureSettingsModel::resetKeystrokeDefaults()
{
    using S = CaptureSetting;
    m_deps.defaults.set(keyOf(S::keystrokeFontSize), rowOf(S::keystrokeFontSize).defaultNumber);
    setText(S::keystrokePosition, rowOf(S::keystrokePosition).defaultText.toString());
    m_deps.defaults.set(keyOf(S::keystrokeDisplayDuration), rowOf(S::keystrokeDisplayDuration).defaultNumber);
}

// --- Notes and hints

bool CaptureSettingsModel::showsLivePassthroughHint() const
{
    return flag(CaptureSetting::livePassthrough) && !m_accessibilityGranted;
}

void CaptureSettingsModel::openAccessibilitySettings()
{
    if (m_deps.openAccessibilitySettings)
        m_deps.openAccessibilitySettings();
}

void CaptureSettingsModel::refreshAccessibilityTrust()
{
    if (!m_deps.accessibilityTrust)
        return;
    m_deps.accessibilityTrust([self = QPointer(this)](bool granted) {
        if (!self || self->m_accessibilityGranted == granted)
            return;
        self->m_accessibilityGranted = granted;
        emit self->changed();
    });
}

bool CaptureSettingsModel::showsDesktopCompositorNote() const
{
    return m_deps.isCompositing && !m_deps.isCompositing();
}

CaptureSettingsModel::FormatNote CaptureSettingsModel::formatNote() const
{
    const QString stored = text(CaptureSetting::dadevovizaFormat);
    if (stored == toRaw(ImageFormatOption::webp))
        return FormatNote::webpWarning;
    if (stored == toRaw(ImageFormatOption::jpeg))
        return FormatNote::jpegCutoutNote;
    return FormatNote::none;
}

CaptureSettingsModel::NotificationHint CaptureSettingsModel::notificationHint() const
{
    if (!flag(CaptureSetting::ocrSuccessNotification))
        return NotificationHint::none;
    switch (m_notificationAuthorization) {
    case SystemNotificationAuthorization::notDetermined: return NotificationHint::allow;
    case SystemNotificationAuthorization::denied: return NotificationHint::denied;
    case SystemNotificationAuthorization::unavailable:
    case SystemNotificationAuthorization::authorized: break;
    }
    return NotificationHint::none;
}

void CaptureSettingsModel::refreshNotificationAuthorization()
{
    if (!m_deps.notificationAuthorization)
        return;
    // Each answer is stored when it comes: the last to come decides.
    m_deps.notificationAuthorization([self = QPointer(this)](SystemNotificationAuthorization status) {
        if (!self || self->m_notificationAuthorization == status)
            return;
        self->m_notificationAuthorization = status;
        emit self->changed();
    });
}

void CaptureSettingsModel::allowNotifications()
{
    if (!m_deps.requestNotificationAuthorization)
        return;
    m_deps.requestNotificationAuthorization([self = QPointer(this)](bool) {
        if (self)
            self->refreshNotificationAuthorization();
    });
}

void CaptureSettingsModel::openNotificationSettings()
{
    if (m_deps.openNotificationSettings)
        m_deps.openNotificationSettings();
}

// --- Output naming

QString CaptureSettingsModel::previewTemplate(const QString& storedTemplate, CaptureOutputKind kind)
{
    return storedTemplate.trimmed().isEmpty() ? defaultTemplate(kind).toString() : storedTemplate;
}

QString CaptureSettingsModel::fileExtension(CaptureOutputKind kind) const
{
    if (kind == CaptureOutputKind::dadevoviza)
        return imageFormatForSetting(text(CaptureSetting::dadevovizaFormat)).fileExtension().toString();
    return toRaw(videoFormatFromRaw(text(CaptureSetting::format)).value_or(VideoFormat::mov)).toString();
}

QDateTime CaptureSettingsModel::previewDate() const
{
    return m_deps.now ? m_deps.now() : QDateTime::currentDateTime();
}

QString CaptureSettingsModel::filenamePreview(CaptureOutputKind kind) const
{
    return filenamePreview(kind, previewDate());
}

QString CaptureSettingsModel::filenamePreview(CaptureOutputKind kind, const QDateTime& date) const
{
    const CaptureSetting setting =
        kind == CaptureOutputKind::dadevoviza ? CaptureSetting::dadevovizaFileNameTemplate : CaptureSetting::recordingFileNameTemplate;
    const CaptureContext sample{.appName = u"Safari"_s, .windowTitle = std::nullopt};
    const QString base = CaptureOutputNaming::resolveTemplateBaseName(previewTemplate(text(setting), kind), kind, date, sample);
    return base + u'.' + fileExtension(kind);
}

void CaptureSettingsModel::resetOutputNamingDefaults()
{
    for (const CaptureSetting setting : {CaptureSetting::dadevovizaFileNameTemplate, CaptureSetting::recordingFileNameTemplate})
        setText(setting, rowOf(setting).defaultText.toString());
}

// --- The microphone

QString CaptureSettingsModel::microphoneLabel(const RecordingMicrophoneDevice& device)
{
    if (device.isSystemDefault)
        return L10n::Microphone::systemDefault();
    if (device.isUnavailable)
        return L10n::Microphone::unavailable();
    return device.name;
}

void CaptureSettingsModel::refreshMicrophoneDevices()
{
    if (!m_deps.listMicrophones)
        return;
    const QString stored = text(CaptureSetting::microphoneDeviceID);
    m_deps.listMicrophones(stored, [self = QPointer(this)](QList<RecordingMicrophoneDevice> devices) {
        if (self)
            self->setMicrophoneDevices(std::move(devices));
    });
}

void CaptureSettingsModel::setMicrophoneDevices(QList<RecordingMicrophoneDevice> devices)
{
    m_microphoneDevices = completedDeviceList(std::move(devices), text(CaptureSetting::microphoneDeviceID), true);
    emit changed();
}

void CaptureSettingsModel::handleMicrophoneEnable()
{
    if (!m_deps.microphoneAuthorization)
        return;
    // The answers outlive the pane: a grant stores the switch even once it has closed.
    UserDefaults* defaults = &m_deps.defaults;
    const QString key = keyOf(CaptureSetting::captureMicrophone);
    const auto request = m_deps.requestMicrophoneAccess;
    m_deps.microphoneAuthorization([self = QPointer(this), defaults, key, request](MicrophoneAuthorization status) {
        switch (status) {
        case MicrophoneAuthorization::restricted:
        case MicrophoneAuthorization::denied:
            if (self)
                self->setShowPermissionDeniedAlert(true);
            return;
        case MicrophoneAuthorization::notDetermined:
            if (!request) {
                if (self)
                    self->setShowPermissionDeniedAlert(true);
                return;
            }
            request([self, defaults, key](bool granted) {
                if (granted)
                    defaults->set(key, true);
                else if (self)
                    self->setShowPermissionDeniedAlert(true);
            });
            return;
        case MicrophoneAuthorization::authorized:
            break;
        }
        defaults->set(key, true);
    });
}

void CaptureSettingsModel::setShowPermissionDeniedAlert(bool shown)
{
    if (m_showPermissionDeniedAlert == shown)
        return;
    m_showPermissionDeniedAlert = shown;
    emit changed();
}

void CaptureSettingsModel::dismissPermissionDeniedAlert(bool openSettings)
{
    setShowPermissionDeniedAlert(false);
    if (openSettings)
        openMicrophoneSettings();
}

void CaptureSettingsModel::openMicrophoneSettings()
{
    if (m_deps.openMicrophoneSettings)
        m_deps.openMicrophoneSettings();
}
