#include "Features/Recording/Components/OvetRecordPanelView.h"

#include "Features/Recording/Components/OvetPressableButtonStyle.h"
#include "Features/Recording/Components/OvetRecordPanelMenus.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Microphone.h"
#include "Shared/Localization/Texts/OvetRecord.h"
#include "Shared/Localization/Texts/RecordingToolbar.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
namespace Theme = OvetDadevovizaTheme;

namespace {

constexpr double kPanelCornerRadius = 8;
constexpr double kBusyOpacity = 0.6;
constexpr double kRadioDiameter = 16;
constexpr int kRadioSpacing = 6;
// How long a microphone choice waits for the sound server's first list.
constexpr int kMicrophoneAnswerMs = 2000;

QFont systemFont(const QFont& base, int pixelSize, QFont::Weight weight)
{
    QFont font = base;
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The full-width blue record button, 36 pt high.
class RecordButton final : public QAbstractButton {
public:
    explicit RecordButton(QWidget* parent) : QAbstractButton(parent)
    {
        setObjectName(u"recordButton"_s);
        setText(L10n::RecordingToolbar::record());
        setAccessibleName(L10n::RecordingToolbar::record());
        setAccessibleDescription(L10n::RecordingToolbar::startRecordingHint());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFocusPolicy(Qt::NoFocus);
    }
    QSize sizeHint() const override { return QSize(100, 36); }
    // The opacity the button is drawn at: 0.6 while busy, times the press look.
    double drawnOpacity() const { return (isEnabled() ? 1.0 : kBusyOpacity) * OvetPressableButtonStyle::labelOpacity(*this); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(drawnOpacity());
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::brandBlue());
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
        painter.setPen(Qt::white);
        painter.setFont(systemFont(font(), 14, QFont::Medium));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

bool hasMicrophone(const AudioSourceMonitor& sources)
{
    return std::ranges::any_of(sources.snapshot().sources, [](const AudioSource& source) { return !source.isMonitor; });
}

} // namespace

// MARK: - Dependencies

OvetRecordPanelDependencies OvetRecordPanelDependencies::desktop(AudioSourceMonitor& audioSources)
{
    OvetRecordPanelDependencies d(audioSources);
    // No desktop asks the user about microphones: one the sound server lists can be recorded.
    d.microphoneAuthorization = [&audioSources] {
        if (!audioSources.isConnected())
            return OvetCaptureAuthorization::notDetermined;
        return hasMicrophone(audioSources) ? OvetCaptureAuthorization::authorized : OvetCaptureAuthorization::denied;
    };
    // Not connected yet: the answer is the server's first list, or no server within the wait.
    d.requestMicrophoneAccess = [&audioSources](std::function<void(bool)> done) {
        audioSources.start();
        auto* wait = new QObject(&audioSources);
        const auto answer = [wait, &audioSources, done = std::move(done)] {
            if (wait->property("answered").toBool())
                return;
            wait->setProperty("answered", true);
            wait->deleteLater();
            done(audioSources.isConnected() && hasMicrophone(audioSources));
        };
        QObject::connect(&audioSources, &AudioSourceMonitor::sourcesChanged, wait, answer);
        QTimer::singleShot(kMicrophoneAnswerMs, wait, answer);
    };
    d.openPrivacySettings = &OvetPrivacySettings::open;
    return d;
}

// MARK: - Radio button

OvetRadioButton::OvetRadioButton(const QString& title, ColorScheme scheme, QWidget* parent) : QAbstractButton(parent), m_scheme(scheme)
{
    setText(title);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize OvetRadioButton::sizeHint() const
{
    const QFontMetrics metrics(systemFont(font(), 13, QFont::Normal));
    return QSize(int(kRadioDiameter) + kRadioSpacing + metrics.horizontalAdvance(text()) + 1,
                 std::max(int(kRadioDiameter), metrics.height()));
}

void OvetRadioButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // On whole pixels whatever the line height, so the ring stays crisp.
    const QRectF disc(0, std::floor((height() - kRadioDiameter) / 2.0), kRadioDiameter, kRadioDiameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    // The ring lies inside the disc's edge.
    const double ring = isChecked() ? 5 : 1;
    QColor ringColor = isChecked() ? Theme::brandBlue() : Theme::secondaryText(m_scheme);
    if (!isChecked())
        ringColor.setAlphaF(ringColor.alphaF() * 0.7f);
    painter.setPen(QPen(ringColor, ring));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    painter.setPen(Theme::icon(m_scheme));
    painter.setFont(systemFont(font(), 13, QFont::Normal));
    painter.drawText(QRectF(kRadioDiameter + kRadioSpacing, 0, width() - kRadioDiameter - kRadioSpacing, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

// MARK: - Panel

OvetRecordPanelView::OvetRecordPanelView(RecordingToolbarState& state, std::function<void()> onRecord,
                                         OvetRecordPanelDependencies dependencies, QWidget* parent)
    : QWidget(parent), m_state(state), m_onRecord(std::move(onRecord)), m_dependencies(std::move(dependencies))
{
    setObjectName(u"recordPanel"_s);
    setAccessibleName(L10n::OvetRecord::recordScreen());
    m_dependencies.audioSources.start();
    const ColorScheme scheme = m_dependencies.colorScheme;

    const QMargins shadow = shadowMargins();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(shadow + QMargins(16, 16, 16, 12));
    column->setSpacing(14);
    setFixedWidth(panelWidth + shadow.left() + shadow.right());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_recordButton = new RecordButton(this);
    connect(m_recordButton, &QAbstractButton::clicked, this, &OvetRecordPanelView::record);
    column->addWidget(m_recordButton);

    auto* formatRow = new QHBoxLayout;
    formatRow->setContentsMargins(4, 0, 4, 0);
    formatRow->setSpacing(18);
    auto* caption = new QLabel(L10n::RecordingToolbar::formatSection(), this);
    caption->setObjectName(u"formatCaption"_s);
    caption->setFont(systemFont(font(), 13, QFont::Normal));
    QPalette captionPalette = caption->palette();
    captionPalette.setColor(QPalette::WindowText, Theme::secondaryText(scheme));
    caption->setPalette(captionPalette);
    formatRow->addWidget(caption);
    for (RecordingOutputMode mode : kAllRecordingOutputModes) {
        auto* radio = new OvetRadioButton(displayName(mode), scheme, this);
        radio->setObjectName(u"format-"_s + toRaw(mode).toString());
        connect(radio, &QAbstractButton::clicked, this, [this, mode] { m_state.setOutputMode(mode); });
        m_formatButtons.append(radio);
        formatRow->addWidget(radio);
    }
    formatRow->addStretch(1);
    column->addLayout(formatRow);

    auto* deviceRow = new QHBoxLayout;
    deviceRow->setSpacing(0);
    m_speakerTile = new OvetDeviceTileLabel(scheme, this);
    m_speakerTile->setObjectName(u"speakerTile"_s);
    m_speakerTile->setAccessibleName(L10n::OvetRecord::speaker());
    connect(m_speakerTile, &QAbstractButton::clicked, this, [this] { m_state.setCaptureAudio(!m_state.captureAudio()); });
    m_microphoneTile = new OvetMicrophoneMenu(m_state, m_dependencies, this);
    m_cameraTile = new OvetCameraMenu(m_state, m_dependencies, this);
    m_mouseEffectsTile = new OvetMouseEffectsMenu(m_state, scheme, this);
    for (QWidget* tile : std::initializer_list<QWidget*>{m_speakerTile, m_microphoneTile, m_cameraTile, m_mouseEffectsTile})
        deviceRow->addWidget(tile, 1, Qt::AlignTop);
    column->addLayout(deviceRow);

    // Return presses the record button while the panel's window has the keyboard.
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &OvetRecordPanelView::record);
    }

    using S = RecordingToolbarState;
    for (auto signal : {&S::captureAudioChanged, &S::captureMicrophoneChanged, &S::captureCameraChanged, &S::highlightClicksChanged,
                        &S::highlightCursorChanged, &S::showKeystrokesChanged, &S::showCursorChanged, &S::isPreparingToRecordChanged,
                        &S::isStoppingChanged})
        connect(&m_state, signal, this, &OvetRecordPanelView::refresh);
    connect(&m_state, &S::outputModeChanged, this, &OvetRecordPanelView::refresh);
    connect(&m_state, &S::microphoneDeviceIDChanged, this, &OvetRecordPanelView::refresh);
    connect(&m_state, &S::cameraDeviceIDChanged, this, &OvetRecordPanelView::refresh);
    connect(&m_state, &S::captureModeChanged, this, &OvetRecordPanelView::refresh);
    connect(&m_dependencies.audioSources, &AudioSourceMonitor::sourcesChanged, this, &OvetRecordPanelView::refresh);
    refresh();
}

OvetRecordPanelView::~OvetRecordPanelView() = default;

QMargins OvetRecordPanelView::shadowMargins() const
{
    return Theme::ovetPanelChrome(kPanelCornerRadius, m_dependencies.colorScheme, m_dependencies.compositing).shadowMargins();
}

void OvetRecordPanelView::record()
{
    if (!m_recordButton->isEnabled() || !m_onRecord)
        return;
    m_onRecord();
}

void OvetRecordPanelView::refresh()
{
    m_recordButton->setEnabled(!m_state.isPreparingToRecord());
    m_recordButton->update();
    for (qsizetype i = 0; i < m_formatButtons.size(); ++i)
        m_formatButtons[i]->setSelected(kAllRecordingOutputModes[size_t(i)] == m_state.outputMode());

    const bool speakerOn = m_state.recordsSystemAudio();
    m_speakerTile->setContent(speakerOn ? u"speaker.wave.2"_s : u"speaker.slash"_s, L10n::OvetRecord::speaker(), speakerOn, false);
    m_speakerTile->setAccessibleDescription(speakerOn ? L10n::Common::on() : L10n::Common::off());
    m_microphoneTile->refresh();
    m_cameraTile->refresh();
    m_mouseEffectsTile->refresh();

    // A GIF has no sound, nor has a desktop without a sound server: the two audio tiles are dimmed
    // and take no clicks.
    const bool audio = recordsAudio(m_state.outputMode());
    const bool server = m_dependencies.audioSources.isConnected();
    m_speakerTile->setEnabled(audio && server);
    m_microphoneTile->setEnabled(audio && server);
    m_speakerTile->setToolTip(audio ? L10n::RecordingToolbar::systemAudio() : L10n::OvetRecord::notRecordedInGIF());
    m_microphoneTile->setToolTip(audio ? L10n::Microphone::chooseInput() : L10n::OvetRecord::notRecordedInGIF());
}

void OvetRecordPanelView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto chrome = Theme::ovetPanelChrome(kPanelCornerRadius, m_dependencies.colorScheme, m_dependencies.compositing);
    chrome.paint(painter, QRectF(rect().marginsRemoved(chrome.shadowMargins())));
}
