#include "Features/Preferences/Components/HistorySettingsView.h"

#include "Features/History/HistoryBackdropView.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"
#include "Shared/Styles/TextColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kThumbnailRadius = 8;
constexpr int kLabelGap = 6;
constexpr int kLabelPointSize = 10;

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QFont labelFont(const QWidget* widget)
{
    QFont font = widget->font();
    font.setPointSize(kLabelPointSize);
    return font;
}

// A control in a frame of `width`, at its trailing edge.
QWidget* trailing(QWidget* control, int width)
{
    auto* frame = new QWidget;
    frame->setFixedWidth(width);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(control);
    return frame;
}

QLabel* secondaryLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

}  // namespace

// MARK: Background style choice

HistoryBackgroundStyleThumbnail::HistoryBackgroundStyleThumbnail(HistoryBackgroundStyle style, QWidget* parent)
    : QAbstractButton(parent), m_style(style)
{
    setText(PreferencesHistorySettingsModel::backgroundStyleLabel(style));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void HistoryBackgroundStyleThumbnail::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QColor HistoryBackgroundStyleThumbnail::borderColor() const
{
    if (m_selected)
        return palette().color(QPalette::Highlight);
    return isDark(palette()) ? QColor::fromRgbF(1, 1, 1, 0.08) : QColor::fromRgbF(0, 0, 0, 0.06);
}

QSize HistoryBackgroundStyleThumbnail::sizeHint() const
{
    const QFontMetrics metrics(labelFont(this));
    // Room for the shadow below the miniature.
    return {std::max(thumbnailSize.width() + 4, metrics.horizontalAdvance(text()) + 4),
            thumbnailSize.height() + 3 + kLabelGap + metrics.height()};
}

void HistoryBackgroundStyleThumbnail::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(QPointF((width() - thumbnailSize.width()) / 2.0, 1), QSizeF(thumbnailSize));
    QPainterPath shape;
    shape.addRoundedRect(frame, kThumbnailRadius, kThumbnailRadius);

    // Shadow: black at 15 %, radius 2, one point down.
    for (int i = 2; i >= 1; --i) {
        QPainterPath blur;
        blur.addRoundedRect(frame.translated(0, 1).adjusted(-i, -i, i, i), kThumbnailRadius + i, kThumbnailRadius + i);
        p.fillPath(blur, QColor::fromRgbF(0, 0, 0, 0.15 / (i + 1)));
    }

    p.save();
    p.setClipPath(shape);
    HistoryBackdropLook look;
    look.style = m_style;
    look.cornerRadius = kThumbnailRadius;
    look.compact = true;
    look.scheme = isDark(palette()) ? ColorScheme::dark : ColorScheme::light;
    p.translate(frame.topLeft());
    paintHistoryBackdrop(p, QRectF(QPointF(0, 0), frame.size()), look);
    p.restore();

    const double lineWidth = m_selected ? 2 : 1;
    p.setPen(QPen(borderColor(), lineWidth));
    p.setBrush(Qt::NoBrush);
    const double inset = lineWidth / 2;
    p.drawRoundedRect(frame.adjusted(inset, inset, -inset, -inset), kThumbnailRadius, kThumbnailRadius);

    p.setFont(labelFont(this));
    p.setPen(palette().color(m_selected ? QPalette::Highlight : QPalette::WindowText));
    const QRectF label(0, frame.bottom() + 3 + kLabelGap, width(), QFontMetrics(p.font()).height());
    p.drawText(label, Qt::AlignHCenter | Qt::AlignTop, text());
}

HistoryBackgroundStylePicker::HistoryBackgroundStylePicker(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(14);
    for (const auto& info : kHistoryBackgroundStyles) {
        auto* thumbnail = new HistoryBackgroundStyleThumbnail(info.style, this);
        thumbnail->setObjectName(u"backgroundStyle-"_s + info.raw.toString());
        m_thumbnails[info.style] = thumbnail;
        row->addWidget(thumbnail, 0, Qt::AlignVCenter);
        connect(thumbnail, &QAbstractButton::clicked, this, [this, style = info.style] { emit chosen(style); });
    }
}

void HistoryBackgroundStylePicker::setSelection(HistoryBackgroundStyle style)
{
    for (auto& [s, thumbnail] : m_thumbnails)
        thumbnail->setSelected(s == style);
}

HistoryBackgroundStyleThumbnail* HistoryBackgroundStylePicker::thumbnail(HistoryBackgroundStyle style) const
{
    return m_thumbnails.at(style);
}

// MARK: Pane

int HistorySettingsView::sliderScale(HistorySettingsSlider which)
{
    // The scale moves in hundredths, so its positions are whole percentages.
    return which == HistorySettingsSlider::panelSize ? 100 : 1;
}

HistorySettingsView::HistorySettingsView(PreferencesHistorySettingsModel& model, PreferencesAlertPresenter alert, QWidget* parent)
    : QWidget(parent), m_model(model), m_alert(std::move(alert))
{
    using namespace PreferencesPaneLayout;
    namespace T = L10n::PreferencesHistory;
    using Model = PreferencesHistorySettingsModel;

    auto* content = new QWidget;
    auto* form = new QVBoxLayout(content);
    form->setContentsMargins(20, 20, 20, 20);

    m_enabled = new QCheckBox(content);
    m_enabled->setObjectName(u"floatingPanelEnabled"_s);
    m_position = new QComboBox(content);
    m_position->setObjectName(u"panelPosition"_s);
    for (const HistoryPanelPosition position : Model::positionOptions)
        m_position->addItem(Model::positionLabel(position), QVariant::fromValue(int(position)));
    m_filter = new QComboBox(content);
    m_filter->setObjectName(u"defaultFilter"_s);
    for (const std::optional<CaptureHistoryType>& filter : Model::filterOptions())
        m_filter->addItem(Model::filterLabel(filter));
    m_style = new HistoryBackgroundStylePicker(content);
    m_style->setObjectName(u"backgroundStyle"_s);

    QVBoxLayout* panel = addGroup(form, T::floatingPanelSection());
    panel->addWidget(settingRow(u"rectangle.stack.badge.person.crop"_s, T::floatingPanelTitle(), T::floatingPanelDescription(), m_enabled));
    panel->addWidget(settingRow(u"arrow.up.and.down"_s, T::panelPositionTitle(), T::panelPositionDescription(), trailing(m_position, 140)));

    QVBoxLayout* display = addGroup(form, T::displaySection());
    display->addWidget(settingRow(u"line.3.horizontal.decrease.circle"_s, T::defaultFilterTitle(), T::defaultFilterDescription(),
                                  trailing(m_filter, 140)));
    display->addWidget(settingRow(u"macwindow"_s, T::backgroundStyleTitle(), T::backgroundStyleDescription(), trailing(m_style, 190)));
    display->addWidget(settingRow(u"arrow.up.left.and.arrow.down.right"_s, T::panelSizeTitle(), T::panelSizeDescription(),
                                  sliderControl(HistorySettingsSlider::panelSize, 44, true)));
    display->addWidget(settingRow(u"number"_s, T::maxItemsTitle(), T::maxItemsDescription(),
                                  sliderControl(HistorySettingsSlider::maxDisplayedItems, 28, false)));

    QVBoxLayout* retention = addGroup(form, T::retentionSection());
    QWidget* retentionRow = settingRow(u"clock.arrow.circlepath"_s, T::retentionDaysTitle(), u" "_s,
                                       sliderControl(HistorySettingsSlider::retentionDays, 28, false));
    m_retentionDescription = retentionRow->findChild<QLabel*>(u"settingRowDescription"_s);
    retention->addWidget(retentionRow);
    retention->addWidget(settingRow(u"archivebox"_s, T::maxCountTitle(), T::maxCountDescription(),
                                    sliderControl(HistorySettingsSlider::maxCount, 36, false)));

    QVBoxLayout* storage = addGroup(form, T::storageSection());
    auto* open = new QPushButton(T::openCaptureStorageButton(), content);
    open->setObjectName(u"openCaptureStorage"_s);
    QWidget* storageRow = settingRow(u"externaldrive.fill"_s, T::captureStorageTitle(), u" "_s, open);
    m_storageSize = storageRow->findChild<QLabel*>(u"settingRowDescription"_s);
    storage->addWidget(storageRow);
    auto* clear = new QPushButton(T::clearHistoryButton(), content);
    clear->setObjectName(u"clearHistory"_s);
    setTextColour(clear, QColor(0xFF, 0x3B, 0x30));
    storage->addWidget(settingRow(u"trash"_s, T::clearHistoryTitle(), T::clearHistoryDescription(), clear));
    form->addStretch(1);

    fillWithScrollingPage(this, content);

    connect(m_enabled, &QCheckBox::toggled, &m_model, &Model::setFloatingPanelEnabled);
    connect(m_position, &QComboBox::activated, this, [this](int index) {
        m_model.choosePosition(Model::positionOptions.at(std::size_t(index)));
    });
    connect(m_filter, &QComboBox::activated, this, [this](int index) {
        m_model.chooseDefaultFilter(Model::filterOptions().at(std::size_t(index)));
    });
    connect(m_style, &HistoryBackgroundStylePicker::chosen, &m_model, &Model::chooseBackgroundStyle);
    connect(open, &QPushButton::clicked, &m_model, &Model::revealStorage);
    connect(clear, &QPushButton::clicked, &m_model, &Model::requestClearHistory);
    connect(&m_model, &Model::changed, this, &HistorySettingsView::refresh);
    connect(&m_model, &Model::clearConfirmationRequested, this, &HistorySettingsView::confirmClear, Qt::QueuedConnection);
    connect(&m_model, &Model::keptAlertRequested, this, &HistorySettingsView::showKeptAlert, Qt::QueuedConnection);
    refresh();
}

QWidget* HistorySettingsView::sliderControl(HistorySettingsSlider which, int labelWidth, bool sizeLetters)
{
    const HistorySettingsSliderSpec& spec = PreferencesHistorySettingsModel::spec(which);
    const int scale = sliderScale(which);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(u"slider-%1"_s.arg(int(which)));
    slider->setFixedWidth(120);
    slider->setRange(int(std::lround(spec.lower * scale)), int(std::lround(spec.upper * scale)));
    slider->setSingleStep(std::max(1, int(std::lround(spec.step * scale))));
    slider->setPageStep(slider->singleStep());
    auto* value = secondaryLabel(QString(), nullptr);
    value->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    value->setFixedWidth(labelWidth);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_sliders[which] = slider;
    m_valueLabels[which] = value;
    connect(slider, &QSlider::valueChanged, this, [this, which, scale](int position) {
        m_model.moveSlider(which, double(position) / scale);
    });

    auto* control = new QWidget;
    auto* row = new QHBoxLayout(control);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addStretch(1);
    if (sizeLetters) {
        auto* small = secondaryLabel(L10n::PreferencesHistory::panelSizeSmall(), control);
        auto* large = secondaryLabel(L10n::PreferencesHistory::panelSizeLarge(), control);
        row->addWidget(small);
        row->addWidget(slider);
        row->addWidget(large);
        row->addWidget(value);
    } else {
        row->addWidget(value);
        row->addWidget(slider);
    }
    control->setFixedWidth(220);
    return control;
}

void HistorySettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        m_model.appear();
}

void HistorySettingsView::refresh()
{
    using Model = PreferencesHistorySettingsModel;
    {
        const QSignalBlocker blocker(m_enabled);
        m_enabled->setChecked(m_model.isFloatingPanelEnabled());
    }
    {
        const std::optional<HistoryPanelPosition> chosen = m_model.chosenPosition();
        const auto at = chosen ? std::ranges::find(Model::positionOptions, *chosen) : Model::positionOptions.end();
        m_position->setCurrentIndex(at == Model::positionOptions.end() ? -1 : int(at - Model::positionOptions.begin()));
    }
    {
        const auto& options = Model::filterOptions();
        const auto at = std::ranges::find(options, m_model.defaultFilter());
        m_filter->setCurrentIndex(at == options.end() ? -1 : int(at - options.begin()));
    }
    m_style->setSelection(m_model.backgroundStyle());
    for (const HistorySettingsSliderSpec& spec : Model::sliders) {
        QSlider* slider = m_sliders.at(spec.slider);
        const double value = m_model.sliderValue(spec.slider);
        const int scale = sliderScale(spec.slider);
        // A stored value outside the range puts the knob at the nearer end and stays stored.
        const double shown = std::isfinite(value) ? std::clamp(value, spec.lower, spec.upper) : spec.lower;
        const QSignalBlocker blocker(slider);
        slider->setValue(int(std::lround(shown * scale)));
        m_valueLabels.at(spec.slider)->setText(m_model.valueText(spec.slider));
    }
    if (m_retentionDescription)
        m_retentionDescription->setText(m_model.retentionDescription());
    if (m_storageSize)
        m_storageSize->setText(m_model.storageSizeText());
}

void HistorySettingsView::confirmClear()
{
    namespace T = L10n::PreferencesHistory;
    const std::optional<int> answer = m_alert(window(), {.message = T::clearHistoryAlertTitle(),
                                                         .informativeText = T::clearHistoryAlertMessage(),
                                                         .buttons = {T::clearHistoryConfirm(), L10n::Common::cancel()},
                                                         .defaultButton = 0,
                                                         .escapeButton = 1});
    if (answer == 0)
        m_model.performClearHistory();
    else
        m_model.cancelClearHistory();
}

void HistorySettingsView::showKeptAlert()
{
    const std::optional<HistoryClearKeptAlert> alert = m_model.keptAlert();
    if (!alert)
        return;
    m_alert(window(), {.message = alert->title, .informativeText = alert->message, .buttons = {L10n::Common::ok()}});
    m_model.dismissKeptAlert();
}
