#include "Features/VideoEditor/Components/VideoEditorExportCardParts.h"

#include "Shared/Components/SidebarSectionHeader.h"
#include "Features/VideoEditor/Components/VideoEditorExportCardValues.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Common/VideoEditor/VideoEditorExportLayout.h"
#include "Shared/Localization/Texts/Common.h"

#include <QComboBox>
#include <QEasingCurve>
#include <QFontDatabase>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kExportCardEntranceMilliseconds = 240;
constexpr int kExportCardEntranceRise = 8;

QColor exportCardResolve(ColorToken token, const QWidget* widget)
{
    return token.resolve(widget->palette());
}

// A rounded rectangle filled, then stroked 1 point wide inside its edge.
void exportCardPaintRoundedRect(QPainter& painter, const QRectF& rect, double radius, const QColor& fill, const QColor& stroke)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, radius, radius);
    if (stroke.alpha() == 0)
        return;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(stroke, 1));
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(inner, std::max(0.0, radius - 0.5), std::max(0.0, radius - 0.5));
}

// A symbol in one colour, centred in a fixed frame.
class ExportCardSymbol : public QWidget {
public:
    ExportCardSymbol(QString symbol, int symbolSize, int frameWidth, ColorToken color, QWidget* parent = nullptr)
        : QWidget(parent), m_symbol(std::move(symbol)), m_symbolSize(symbolSize), m_color(color)
    {
        setFixedSize(frameWidth, std::max(frameWidth, symbolSize));
    }
    void setSymbol(const QString& symbol)
    {
        m_symbol = symbol;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawCentred(painter, tintedSymbol(m_symbol, m_symbolSize, exportCardResolve(m_color, this), devicePixelRatioF()), rect());
    }

private:
    QString m_symbol;
    int m_symbolSize;
    ColorToken m_color;
};

// The aspect lock: "lock" or "lock.open" in a 28-point square on white at 6 %.
class ExportCardLockButton : public QAbstractButton {
public:
    explicit ExportCardLockButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
    void setLocked(bool locked)
    {
        if (m_locked == locked)
            return;
        m_locked = locked;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        exportCardPaintRoundedRect(painter, QRectF(rect()), 8, exportCardResolve({ColorToken::Source::white, 0.06}, this), Qt::transparent);
        const ColorToken color = m_locked ? ColorToken {ColorToken::Source::accent, 1} : ColorToken {ColorToken::Source::secondaryLabel, 1};
        drawCentred(painter, tintedSymbol(m_locked ? QStringLiteral("lock") : QStringLiteral("lock.open"), 12, exportCardResolve(color, this), devicePixelRatioF()),
                    QRectF(rect()));
    }

private:
    bool m_locked = true;
};

QLineEdit* exportCardSizeField(const QString& prompt, const QString& accessibleName, QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setPlaceholderText(prompt);
    field->setAccessibleName(accessibleName);
    field->setFixedWidth(72);
    field->setFont(exportCardFont(11, QFont::Normal));
    field->setAttribute(Qt::WA_MacSmallSize);
    return field;
}

} // namespace

QFont exportCardFont(int pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QColor exportCardGreen(double opacity)
{
    QColor green(52, 199, 89);
    green.setAlphaF(float(opacity));
    return green;
}

// --- ExportCardFrame

ExportCardFrame::ExportCardFrame(double cornerRadius, ColorToken fill, ColorToken stroke, QWidget* parent)
    : QWidget(parent), m_cornerRadius(cornerRadius), m_fill(fill), m_stroke(stroke)
{
}

void ExportCardFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    exportCardPaintRoundedRect(painter, QRectF(rect()), m_cornerRadius, exportCardResolve(m_fill, this), exportCardResolve(m_stroke, this));
}

// --- ExportCardChip

ExportCardChip::Look ExportCardChip::choiceLook()
{
    Look look;
    look.font = exportCardFont(11, QFont::Medium);
    look.fillSelected = {ColorToken::Source::accent, 0.22};
    look.fill = {ColorToken::Source::white, 0.08};
    look.strokeSelected = {ColorToken::Source::accent, 0.36};
    look.stroke = {ColorToken::Source::clear, 0};
    look.textSelected = {ColorToken::Source::primaryLabel, 1};
    look.text = {ColorToken::Source::primaryLabel, 1};
    return look;
}

ExportCardChip::Look ExportCardChip::ratioLook()
{
    Look look;
    look.horizontalPadding = 8;
    look.verticalPadding = 6;
    look.minimumWidth = 44;
    look.font = exportCardFont(10, QFont::Medium);
    look.fillSelected = {ColorToken::Source::accent, 0.18};
    look.fill = {ColorToken::Source::white, 0.06};
    look.strokeSelected = {ColorToken::Source::accent, 0.32};
    look.stroke = {ColorToken::Source::white, 0.08};
    look.textSelected = {ColorToken::Source::accent, 1};
    look.text = {ColorToken::Source::primaryLabel, 1};
    return look;
}

ExportCardChip::ExportCardChip(QString text, std::optional<QString> symbol, Look look, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_look(std::move(look))
{
    setText(text);
    setFont(m_look.font);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void ExportCardChip::setSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    update();
}

QSize ExportCardChip::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(text());
    if (m_symbol)
        width += metrics.height() + 6;
    width = std::max(width + 2 * m_look.horizontalPadding, m_look.minimumWidth);
    return {width, metrics.height() + 2 * m_look.verticalPadding};
}

void ExportCardChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    exportCardPaintRoundedRect(painter, QRectF(rect()), m_look.cornerRadius,
                               exportCardResolve(m_isSelected ? m_look.fillSelected : m_look.fill, this),
                               exportCardResolve(m_isSelected ? m_look.strokeSelected : m_look.stroke, this));
    const QColor color = exportCardResolve(m_isSelected ? m_look.textSelected : m_look.text, this);
    const QFontMetrics metrics(font());
    const int symbolWidth = m_symbol ? metrics.height() + 6 : 0;
    const int contentWidth = metrics.horizontalAdvance(text()) + symbolWidth;
    QRectF content((width() - contentWidth) / 2.0, 0, contentWidth, height());
    if (m_symbol) {
        drawCentred(painter, tintedSymbol(*m_symbol, font().pixelSize() + 1, color, devicePixelRatioF()),
                    QRectF(content.left(), 0, metrics.height(), height()));
        content.setLeft(content.left() + symbolWidth);
    }
    painter.setFont(font());
    painter.setPen(color);
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

// --- ExportCardCapsule

ExportCardCapsule::ExportCardCapsule(QString text, Look look, QWidget* parent)
    : QWidget(parent), m_text(std::move(text)), m_look(std::move(look))
{
    setFont(m_look.font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void ExportCardCapsule::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

QSize ExportCardCapsule::sizeHint() const
{
    const QFontMetrics metrics(font());
    int width = metrics.horizontalAdvance(m_text) + 2 * m_look.horizontalPadding;
    if (m_look.symbol)
        width += metrics.height() + 6;
    return {width, metrics.height() + 2 * m_look.verticalPadding};
}

void ExportCardCapsule::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area(rect());
    exportCardPaintRoundedRect(painter, area, area.height() / 2, exportCardResolve(m_look.fill, this),
                               m_look.stroke ? exportCardResolve(*m_look.stroke, this) : QColor(Qt::transparent));
    QRectF content = area.adjusted(m_look.horizontalPadding, 0, -m_look.horizontalPadding, 0);
    if (m_look.symbol) {
        const int side = QFontMetrics(font()).height();
        drawCentred(painter, tintedSymbol(*m_look.symbol, font().pixelSize(), exportCardResolve(m_look.symbolColor, this), devicePixelRatioF()),
                    QRectF(content.left(), 0, side, height()));
        content.setLeft(content.left() + side + 6);
    }
    painter.setFont(font());
    painter.setPen(exportCardResolve(m_look.text, this));
    painter.drawText(content, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

// --- ExportCardTabButton

namespace {
constexpr int kExportTabSymbolFrame = 20;
constexpr int kExportTabSpacing = 10;
constexpr int kExportTabChevron = 9;
} // namespace

ExportCardTabButton::ExportCardTabButton(QString symbol, QString title, int verticalPadding, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_verticalPadding(verticalPadding)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
}

void ExportCardTabButton::setOpen(bool open)
{
    if (m_isOpen == open)
        return;
    m_isOpen = open;
    update();
}

void ExportCardTabButton::setSummary(const QString& summary)
{
    if (m_summary == summary)
        return;
    m_summary = summary;
    updateGeometry();
    update();
}

QSize ExportCardTabButton::sizeHint() const
{
    const QFontMetricsF title(exportCardFont(11, QFont::DemiBold));
    const QFontMetricsF summary(exportCardFont(10, QFont::Normal));
    // Whole points above the fractional advances, so that a summary that fits is not elided.
    const int textWidth = int(std::ceil(std::max(title.horizontalAdvance(text()), summary.horizontalAdvance(m_summary))));
    const int width = 12 + kExportTabSymbolFrame + kExportTabSpacing + textWidth + kExportTabSpacing + kExportTabChevron + 12;
    const int height = int(std::ceil(title.height() + 2 + summary.height())) + 2 * m_verticalPadding;
    return {width, height};
}

void ExportCardTabButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ColorToken fill = m_isOpen ? ColorToken {ColorToken::Source::accent, 0.14} : ColorToken {ColorToken::Source::white, 0.05};
    const ColorToken stroke = m_isOpen ? ColorToken {ColorToken::Source::accent, 0.32} : ColorToken {ColorToken::Source::white, 0.08};
    exportCardPaintRoundedRect(painter, QRectF(rect()), 10, exportCardResolve(fill, this), exportCardResolve(stroke, this));

    const qreal ratio = devicePixelRatioF();
    const ColorToken symbolColor = m_isOpen ? ColorToken {ColorToken::Source::accent, 1} : ColorToken {ColorToken::Source::secondaryLabel, 1};
    drawCentred(painter, tintedSymbol(m_symbol, 12, exportCardResolve(symbolColor, this), ratio), QRectF(12, 0, kExportTabSymbolFrame, height()));

    const QFont titleFont = exportCardFont(11, QFont::DemiBold);
    const QFont summaryFont = exportCardFont(10, QFont::Normal);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int summaryHeight = QFontMetrics(summaryFont).height();
    const int textLeft = 12 + kExportTabSymbolFrame + kExportTabSpacing;
    const int textRight = width() - 12 - kExportTabChevron - kExportTabSpacing;
    const int top = (height() - titleHeight - 2 - summaryHeight) / 2;
    painter.setFont(titleFont);
    painter.setPen(exportCardResolve({ColorToken::Source::primaryLabel, 1}, this));
    painter.drawText(QRect(textLeft, top, textRight - textLeft, titleHeight), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    painter.setFont(summaryFont);
    painter.setPen(exportCardResolve({ColorToken::Source::secondaryLabel, 1}, this));
    painter.drawText(QRect(textLeft, top + titleHeight + 2, textRight - textLeft, summaryHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetrics(summaryFont).elidedText(m_summary, Qt::ElideRight, textRight - textLeft));

    drawCentred(painter,
                tintedSymbol(m_isOpen ? QStringLiteral("chevron.down") : QStringLiteral("chevron.up"), kExportTabChevron,
                             exportCardResolve({ColorToken::Source::secondaryLabel, 0.8}, this), ratio),
                QRectF(width() - 12 - kExportTabChevron, 0, kExportTabChevron, height()));
}

// --- ExportCardInspector

ExportCardInspector::ExportCardInspector(int padding, int spacing, QWidget* parent)
    : ExportCardFrame(12, {ColorToken::Source::white, 0.03}, {ColorToken::Source::white, 0.06}, parent), m_padding(padding)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(spacing);
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* label = new QHBoxLayout;
    label->setSpacing(6);
    m_icon = new ExportCardSymbol(QString(), 12, 16, {ColorToken::Source::primaryLabel, 1}, this);
    m_title = new SidebarLabel(QString(), exportCardFont(12, QFont::DemiBold), {ColorToken::Source::primaryLabel, 1}, this);
    m_summary = new SidebarLabel(QString(), exportCardFont(11, QFont::Medium), {ColorToken::Source::secondaryLabel, 1}, this);
    m_summary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->addWidget(m_icon);
    label->addWidget(m_title);
    header->addLayout(label);
    header->addStretch(1);
    header->addWidget(m_summary);
    column->addLayout(header);

    m_entrance = new QVariantAnimation(this);
    m_entrance->setDuration(kExportCardEntranceMilliseconds);
    m_entrance->setEasingCurve(QEasingCurve::OutCubic);
    m_entrance->setStartValue(0.0);
    m_entrance->setEndValue(1.0);
    connect(m_entrance, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double progress = value.toDouble();
        if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(graphicsEffect()))
            effect->setOpacity(progress);
        // The content rises from below into place.
        const int rise = int(std::lround((1 - progress) * kExportCardEntranceRise));
        layout()->setContentsMargins(m_padding, m_padding + rise, m_padding, std::max(0, m_padding - rise));
    });
    connect(m_entrance, &QVariantAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
}

ExportCardInspector::~ExportCardInspector() = default;

void ExportCardInspector::showTab(const QString& symbol, const QString& title, QWidget* content)
{
    static_cast<ExportCardSymbol*>(m_icon)->setSymbol(symbol);
    m_title->setText(title);
    if (m_content == content)
        return;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
    }
    m_content = content;
    if (content) {
        content->setParent(this);
        layout()->addWidget(content);
        content->show();
    }
}

void ExportCardInspector::setSummary(const QString& summary)
{
    m_summary->setText(summary);
}

QString ExportCardInspector::summary() const
{
    return m_summary->text();
}

void ExportCardInspector::animateIn()
{
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    m_entrance->stop();
    m_entrance->start();
}

// --- ExportCardDimensionsContent

ExportCardDimensionsContent::ExportCardDimensionsContent(VideoEditorState& state, Options options, QWidget* parent)
    : QWidget(parent), m_state(state), m_options(options)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(m_options.spacing);

    // The preset menu, the custom size (while custom) and the resolution badge.
    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    m_presetMenu = new QComboBox(this);
    m_presetMenu->setMinimumWidth(220);
    m_presetMenu->setFont(exportCardFont(11, QFont::Normal));
    m_presetMenu->setAttribute(Qt::WA_MacSmallSize);
    for (const auto& row : kExportDimensionPresets)
        m_presetMenu->addItem(toRaw(row.value).toString(), int(row.value));
    connect(m_presetMenu, &QComboBox::activated, this, [this](int index) {
        choosePreset(ExportDimensionPreset(m_presetMenu->itemData(index).toInt()));
    });
    top->addWidget(m_presetMenu);

    m_customFields = new QWidget(this);
    auto* fields = new QHBoxLayout(m_customFields);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(6);
    m_widthField = exportCardSizeField(QStringLiteral("W"), L10n::Common::width(), m_customFields);
    auto* lock = new ExportCardLockButton(m_customFields);
    m_lock = lock;
    m_heightField = exportCardSizeField(QStringLiteral("H"), L10n::Common::height(), m_customFields);
    fields->addWidget(m_widthField);
    fields->addWidget(m_lock);
    fields->addWidget(m_heightField);
    top->addWidget(m_customFields);
    connect(m_lock, &QAbstractButton::clicked, this, [this] {
        ExportSettings settings = m_state.exportSettings();
        settings.aspectRatioLocked = !settings.aspectRatioLocked;
        m_state.updateExportSettings(settings);
    });
    for (QLineEdit* field : {m_widthField, m_heightField}) {
        const bool isWidth = field == m_widthField;
        // Return commits the text as it is; leaving the field commits it only when it was edited.
        connect(field, &QLineEdit::returnPressed, this, [this, field, isWidth] { commitSide(field, isWidth); });
        connect(field, &QLineEdit::editingFinished, this, [this, field, isWidth] {
            if (field->isModified())
                commitSide(field, isWidth);
        });
    }

    ExportCardCapsule::Look badgeLook;
    badgeLook.font = exportCardFont(11, QFont::Medium);
    m_badge = new ExportCardCapsule(QString(), badgeLook, this);
    top->addWidget(m_badge);
    top->addStretch(1);
    column->addLayout(top);

    // The ratio row: its header with the export's ratio, then one chip per ratio preset.
    auto* ratioRow = new QVBoxLayout;
    ratioRow->setSpacing(6);
    auto* ratioHeader = new QHBoxLayout;
    ratioHeader->setSpacing(8);
    auto* ratioTitle = new QHBoxLayout;
    ratioTitle->setSpacing(6);
    auto* ratioMark = new ExportCardFrame(6, {ColorToken::Source::accent, 0.14}, {ColorToken::Source::clear, 0}, this);
    ratioMark->setFixedSize(20, 20);
    auto* ratioSymbol = new ExportCardSymbol(QStringLiteral("aspectratio"), 10, 20, {ColorToken::Source::accent, 1}, ratioMark);
    ratioSymbol->move(0, 0);
    ratioTitle->addWidget(ratioMark);
    ratioTitle->addWidget(new SidebarLabel(L10n::Common::aspectRatio(), exportCardFont(10, QFont::Medium), {ColorToken::Source::secondaryLabel, 1}, this));
    ratioHeader->addLayout(ratioTitle);
    ratioHeader->addSpacing(8);
    ratioHeader->addStretch(1);
    ExportCardCapsule::Look ratioLook;
    ratioLook.horizontalPadding = 8;
    ratioLook.verticalPadding = 4;
    ratioLook.font = exportCardFont(10, QFont::Medium);
    m_ratioCapsule = new ExportCardCapsule(QString(), ratioLook, this);
    ratioHeader->addWidget(m_ratioCapsule);
    ratioRow->addLayout(ratioHeader);
    auto* chips = new QHBoxLayout;
    chips->setSpacing(6);
    for (ExportDimensionPreset preset : kAspectRatioPresets) {
        auto* chip = new ExportCardChip(toRaw(preset).toString(), std::nullopt, ExportCardChip::ratioLook(), [this, preset] {
            ExportSettings settings = m_state.exportSettings();
            settings.dimensionPreset = preset;
            m_state.updateExportSettings(settings);
        }, this);
        m_ratioChips << chip;
        chips->addWidget(chip);
    }
    chips->addStretch(1);
    ratioRow->addLayout(chips);
    column->addLayout(ratioRow);

    m_hint = new SidebarLabel(QString(), exportCardFont(10, QFont::Normal), {ColorToken::Source::clear, 0}, this);
    QPalette hintPalette = m_hint->palette();
    hintPalette.setColor(QPalette::WindowText, exportCardGreen(0.85));
    m_hint->setPalette(hintPalette);
    m_hint->setColorToken({ColorToken::Source::primaryLabel, 1});
    column->addWidget(m_hint);

    refresh();
}

void ExportCardDimensionsContent::refresh()
{
    m_refreshing = true;
    const ExportSettings& settings = m_state.exportSettings();
    const QSizeF natural = m_state.naturalSize();
    // What the export writes: with a background, the padding around the picture.
    const QSizeF exportSize = m_state.exportOutputSize();

    for (int i = 0; i < m_presetMenu->count(); ++i)
        m_presetMenu->setItemText(i, displayLabel(ExportDimensionPreset(m_presetMenu->itemData(i).toInt()), natural));
    m_presetMenu->setCurrentIndex(m_presetMenu->findData(int(settings.dimensionPreset)));

    const bool isCustom = settings.dimensionPreset == ExportDimensionPreset::custom;
    m_customFields->setVisible(isCustom);
    const QLocale locale;
    // A field the user is typing in keeps its text; setText() clears the edited mark.
    if (!m_widthField->isModified())
        m_widthField->setText(locale.toString(qlonglong(settings.customWidth)));
    if (!m_heightField->isModified())
        m_heightField->setText(locale.toString(qlonglong(settings.customHeight)));
    static_cast<ExportCardLockButton*>(m_lock)->setLocked(settings.aspectRatioLocked);

    m_badge->setText(m_options.badgeDashesEmptySize ? exportDimensionSummaryText(exportSize) : exportDimensionDisplayText(exportSize));
    const std::optional<QString> ratio = VideoEditorExportLayout::aspectRatioString(exportSize);
    m_ratioCapsule->setVisible(ratio.has_value());
    m_ratioCapsule->setText(ratio.value_or(QString()));
    for (int i = 0; i < m_ratioChips.size(); ++i)
        m_ratioChips[i]->setSelected(kAspectRatioPresets[std::size_t(i)] == settings.dimensionPreset);

    const std::optional<QString> hint = isCustom || settings.dimensionPreset == ExportDimensionPreset::original
        ? std::nullopt
        : fileSizeReductionHint(natural, exportSize);
    m_hint->setVisible(hint.has_value());
    m_hint->setText(hint.value_or(QString()));
    m_refreshing = false;
}

void ExportCardDimensionsContent::choosePreset(ExportDimensionPreset preset)
{
    if (m_refreshing)
        return;
    m_state.updateExportSettings(withDimensionPreset(m_state.exportSettings(), preset, m_state.naturalSize()));
}

void ExportCardDimensionsContent::commitSide(QLineEdit* field, bool isWidth)
{
    bool ok = false;
    const qlonglong typed = QLocale().toLongLong(field->text().trimmed(), &ok);
    field->setModified(false);
    if (!ok) {
        refresh();
        return;
    }
    const ExportSettings& current = m_state.exportSettings();
    m_state.updateExportSettings(isWidth ? withCustomWidth(current, typed, m_options.minimumCustomSide)
                                         : withCustomHeight(current, typed, m_options.minimumCustomSide));
}
