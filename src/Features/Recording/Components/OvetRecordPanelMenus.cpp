#include "Features/Recording/Components/OvetRecordPanelMenus.h"

#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Services/Recording/RecordingMicrophoneDeviceProvider.h"
#include "Shared/Localization/Texts/Camera.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Microphone.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QEnterEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
namespace Theme = OvetDadevovizaTheme;

namespace {

// Runs `granted` when the device may be used: at once when authorised (or when nothing says),
// after the answer when it was never asked; `denied` otherwise. Neither runs once `context` is gone.
void withDeviceAccess(QObject* context, const std::function<OvetCaptureAuthorization()>& authorization,
                      const std::function<void(std::function<void(bool)>)>& requestAccess, std::function<void()> granted,
                      std::function<void()> denied)
{
    const auto status = authorization ? authorization() : OvetCaptureAuthorization::authorized;
    if (status == OvetCaptureAuthorization::authorized)
        return granted();
    if (status == OvetCaptureAuthorization::notDetermined && requestAccess) {
        // Each choice waits for its own answer and applies its own device.
        requestAccess([context = QPointer(context), granted = std::move(granted), denied = std::move(denied)](bool yes) {
            if (context)
                yes ? granted() : denied();
        });
        return;
    }
    denied();
}

constexpr double kGlyphBoxWidth = 44;
constexpr double kGlyphBoxHeight = 28;
constexpr double kGlyphSize = 16;
constexpr double kChevronSize = 8;
constexpr double kChevronSpacing = 2;
constexpr double kCaptionSpacing = 4;
constexpr double kGlyphBoxRadius = 6;

QFont captionFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(11);
    font.setWeight(QFont::Normal);
    return font;
}

// One checkable row of a device menu; a check mark while it is the choice.
QAction* addChoice(QMenu& menu, const QString& title, bool isSelected)
{
    QAction* action = menu.addAction(title);
    action->setCheckable(true);
    action->setChecked(isSelected);
    return action;
}

QMessageBox* accessAlert(QWidget* over, const QString& title, const QString& message, const QString& objectName,
                         std::function<void()> openSettings)
{
    auto* alert = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::NoButton, over->window());
    alert->setObjectName(objectName);
    alert->setTextFormat(Qt::PlainText);
    // Above the floating toolbar it belongs to.
    alert->setWindowFlag(Qt::WindowStaysOnTopHint);
    QPushButton* open = alert->addButton(L10n::Common::openSystemSettings(), QMessageBox::AcceptRole);
    alert->addButton(L10n::Common::cancel(), QMessageBox::RejectRole);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(alert, &QMessageBox::finished, alert, [alert, open, openSettings = std::move(openSettings)] {
        if (alert->clickedButton() == open && openSettings)
            openSettings();
    });
    alert->open();
    return alert;
}

} // namespace

// MARK: - Tile

OvetDeviceTileLabel::OvetDeviceTileLabel(ColorScheme scheme, QWidget* parent) : QAbstractButton(parent), m_scheme(scheme)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
}

void OvetDeviceTileLabel::setContent(const QString& systemName, const QString& title, bool isOn, bool showsChevron)
{
    const bool resized = title != text();
    m_systemName = systemName;
    m_isOn = isOn;
    m_showsChevron = showsChevron;
    setText(title);
    if (resized)
        updateGeometry();
    update();
}

QSize OvetDeviceTileLabel::sizeHint() const
{
    const QFontMetrics metrics(captionFont(font()));
    const int width = std::max(int(kGlyphBoxWidth), metrics.horizontalAdvance(text()) + 2);
    return QSize(width, int(kGlyphBoxHeight + kCaptionSpacing) + metrics.height());
}

QSize OvetDeviceTileLabel::minimumSizeHint() const
{
    return sizeHint();
}

void OvetDeviceTileLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : disabledOpacity);
    const QRectF box((width() - kGlyphBoxWidth) / 2, 0, kGlyphBoxWidth, kGlyphBoxHeight);
    if (showsHoverFill()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::hoverBackground(m_scheme));
        painter.drawRoundedRect(box, kGlyphBoxRadius, kGlyphBoxRadius);
    }
    const qreal ratio = devicePixelRatioF();
    const QColor secondary = Theme::secondaryText(m_scheme);
    const double rowWidth = kGlyphSize + (m_showsChevron ? kChevronSpacing + kChevronSize : 0);
    const double left = box.center().x() - rowWidth / 2;
    drawCentred(painter, tintedSymbol(m_systemName, int(kGlyphSize), m_isOn ? Theme::icon(m_scheme) : secondary, ratio),
                QRectF(left, box.center().y() - kGlyphSize / 2, kGlyphSize, kGlyphSize));
    if (m_showsChevron)
        drawCentred(painter, tintedSymbol(u"chevron.down"_s, int(kChevronSize), secondary, ratio),
                    QRectF(left + kGlyphSize + kChevronSpacing, box.center().y() - kChevronSize / 2, kChevronSize, kChevronSize));
    painter.setFont(captionFont(font()));
    painter.setPen(secondary);
    painter.drawText(QRectF(0, kGlyphBoxHeight + kCaptionSpacing, width(), height() - kGlyphBoxHeight - kCaptionSpacing),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
}

void OvetDeviceTileLabel::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void OvetDeviceTileLabel::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// MARK: - Menu tile

OvetDeviceMenuTile::OvetDeviceMenuTile(ColorScheme scheme, QWidget* parent) : OvetDeviceTileLabel(scheme, parent), m_menu(new QMenu(this))
{
    connect(m_menu, &QMenu::aboutToShow, this, &OvetDeviceMenuTile::rebuild);
    connect(this, &QAbstractButton::clicked, this, [this] { m_menu->popup(mapToGlobal(QPoint(0, height()))); });
}

void OvetDeviceMenuTile::refreshOpenMenu()
{
    // Later: a change made by one of the menu's own rows arrives while that row is still emitting.
    if (m_menu->isVisible())
        QMetaObject::invokeMethod(this, [this] {
            if (m_menu->isVisible())
                rebuild();
        }, Qt::QueuedConnection);
}

void OvetDeviceMenuTile::rebuild()
{
    m_menu->clear();
    buildMenu(*m_menu);
}

// MARK: - Microphone

OvetMicrophoneMenu::OvetMicrophoneMenu(RecordingToolbarState& state, const OvetRecordPanelDependencies& dependencies, QWidget* parent)
    : OvetDeviceMenuTile(dependencies.colorScheme, parent), m_state(state), m_dependencies(dependencies)
{
    setObjectName(u"microphoneTile"_s);
    menu()->setObjectName(u"microphoneMenu"_s);
    setAccessibleName(L10n::Microphone::options());
    connect(&dependencies.audioSources, &AudioSourceMonitor::sourcesChanged, this, &OvetMicrophoneMenu::refreshOpenMenu);
    refresh();
}

void OvetMicrophoneMenu::refresh()
{
    const bool on = m_state.recordsMicrophone();
    setContent(on ? u"mic"_s : u"mic.slash"_s, L10n::RecordingToolbar::microphoneInput(), on, true);
    refreshOpenMenu();
}

void OvetMicrophoneMenu::buildMenu(QMenu& menu)
{
    const bool capturing = m_state.captureMicrophone();
    connect(addChoice(menu, L10n::Microphone::doNotUse(), !capturing), &QAction::triggered, this,
            [this] { m_state.setCaptureMicrophone(false); });
    menu.addSeparator();
    const QString chosen = m_state.microphoneDeviceID();
    // A stored microphone that is unplugged is not offered (the settings' picker keeps it as
    // "Unavailable"): no row is then check-marked.
    for (const RecordingMicrophoneDevice& device :
         RecordingMicrophoneDeviceProvider::availableDevices(chosen, m_dependencies.audioSources)) {
        if (device.isUnavailable)
            continue;
        QAction* row = addChoice(menu, device.displayName(), capturing && chosen == device.id);
        row->setData(device.id);
        connect(row, &QAction::triggered, this, [this, id = device.id] { select(id); });
    }
}

void OvetMicrophoneMenu::select(const QString& deviceID)
{
    withDeviceAccess(this, m_dependencies.microphoneAuthorization, m_dependencies.requestMicrophoneAccess,
                     [this, deviceID] { enable(deviceID); }, [this] { showPermissionDeniedAlert(); });
}

void OvetMicrophoneMenu::enable(const QString& deviceID)
{
    m_state.setMicrophoneDeviceID(deviceID);
    m_state.setCaptureMicrophone(true);
}

void OvetMicrophoneMenu::showPermissionDeniedAlert()
{
    if (m_alert)
        return;
    m_alert = accessAlert(this, L10n::Microphone::accessRequiredTitle(), L10n::Microphone::preferencesMessage(),
                          u"microphoneAccessAlert"_s, [open = m_dependencies.openPrivacySettings] {
                              if (open)
                                  open(OvetPrivacySettings::microphoneAnchor);
                          });
}

// MARK: - Camera

OvetCameraMenu::OvetCameraMenu(RecordingToolbarState& state, const OvetRecordPanelDependencies& dependencies, QWidget* parent)
    : OvetDeviceMenuTile(dependencies.colorScheme, parent), m_state(state), m_dependencies(dependencies)
{
    setObjectName(u"cameraTile"_s);
    menu()->setObjectName(u"cameraMenu"_s);
    setAccessibleName(L10n::Camera::options());
    refresh();
}

void OvetCameraMenu::refresh()
{
    const bool on = m_state.captureCamera();
    setContent(on ? u"video"_s : u"video.slash"_s, L10n::OvetRecord::camera(), on, true);
    setToolTip(on ? L10n::Camera::on() : L10n::Camera::off());
    refreshOpenMenu();
}

void OvetCameraMenu::buildMenu(QMenu& menu)
{
    const bool capturing = m_state.captureCamera();
    connect(addChoice(menu, L10n::Camera::doNotUse(), !capturing), &QAction::triggered, this,
            [this] { m_state.setCaptureCamera(false); });
    menu.addSeparator();
    const QString chosen = m_state.cameraDeviceID();
    const QList<OvetCameraMenuRow> rows = m_dependencies.cameraRows ? m_dependencies.cameraRows(chosen) : QList<OvetCameraMenuRow>();
    for (const OvetCameraMenuRow& camera : rows) {
        if (camera.isUnavailable)
            continue;
        QAction* row = addChoice(menu, camera.title, capturing && chosen == camera.id);
        row->setData(camera.id);
        connect(row, &QAction::triggered, this, [this, id = camera.id] { select(id); });
    }
}

void OvetCameraMenu::select(const QString& deviceID)
{
    withDeviceAccess(this, m_dependencies.cameraAuthorization, m_dependencies.requestCameraAccess,
                     [this, deviceID] { enable(deviceID); }, [this] { showPermissionDeniedAlert(); });
}

void OvetCameraMenu::enable(const QString& deviceID)
{
    m_state.setCameraDeviceID(deviceID);
    m_state.setCaptureCamera(true);
}

void OvetCameraMenu::showPermissionDeniedAlert()
{
    if (m_alert)
        return;
    m_alert = accessAlert(this, L10n::Camera::accessRequiredTitle(), L10n::Camera::preferencesMessage(), u"cameraAccessAlert"_s,
                          [open = m_dependencies.openPrivacySettings] {
                              if (open)
                                  open(OvetPrivacySettings::cameraAnchor);
                          });
}

// MARK: - Mouse effects

OvetMouseEffectsMenu::OvetMouseEffectsMenu(RecordingToolbarState& state, ColorScheme scheme, QWidget* parent)
    : OvetDeviceMenuTile(scheme, parent), m_state(state)
{
    setObjectName(u"mouseEffectsTile"_s);
    menu()->setObjectName(u"mouseEffectsMenu"_s);
    setToolTip(L10n::OvetRecord::mouseEffects());
    refresh();
}

void OvetMouseEffectsMenu::refresh()
{
    // Only the two pointer effects light the tile; keystrokes and the cursor do not.
    const bool on = m_state.hasMouseEffects();
    setContent(on ? u"cursorarrow.rays"_s : u"cursorarrow.slash"_s, L10n::OvetRecord::mouseEffects(), on, true);
    refreshOpenMenu();
}

void OvetMouseEffectsMenu::buildMenu(QMenu& menu)
{
    const auto toggle = [this, &menu](const QString& title, bool value, void (RecordingToolbarState::*set)(bool)) {
        RecordingToolbarState* state = &m_state;
        connect(addChoice(menu, title, value), &QAction::triggered, this, [state, set](bool checked) { (state->*set)(checked); });
    };
    toggle(L10n::OvetRecord::clickEffect(), m_state.highlightClicks(), &RecordingToolbarState::setHighlightClicks);
    toggle(L10n::OvetRecord::highlightEffect(), m_state.highlightCursor(), &RecordingToolbarState::setHighlightCursor);
    menu.addSeparator();
    toggle(L10n::RecordingToolbar::showKeystrokes(), m_state.showKeystrokes(), &RecordingToolbarState::setShowKeystrokes);
    toggle(L10n::RecordingToolbar::showCursor(), m_state.showCursor(), &RecordingToolbarState::setShowCursor);
}

// MARK: - Privacy settings

std::optional<QStringList> OvetPrivacySettings::command(QStringView anchor, const std::function<QString(const QString&)>& findExecutable)
{
    QList<QStringList> candidates;
    if (anchor == microphoneAnchor)
        candidates = {{u"gnome-control-center"_s, u"sound"_s}, {u"systemsettings"_s, u"kcm_pulseaudio"_s}, {u"pavucontrol"_s, u"--tab=4"_s}};
    else if (anchor == cameraAnchor)
        candidates = {{u"gnome-control-center"_s, u"camera"_s}};
    for (QStringList argv : candidates) {
        const QString program = findExecutable(argv.first());
        if (program.isEmpty())
            continue;
        argv[0] = program;
        return argv;
    }
    return std::nullopt;
}

void OvetPrivacySettings::open(QStringView anchor)
{
    const std::optional<QStringList> argv = command(anchor, [](const QString& name) { return QStandardPaths::findExecutable(name); });
    if (argv)
        QProcess::startDetached(argv->first(), argv->mid(1));
}
