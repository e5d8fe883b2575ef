#include "Features/Annotate/Components/AnnotateCanvasPresetControls.h"

#include "Shared/Components/SidebarSectionHeader.h"
#include "Shared/Extensions/PopupPlacement.h"
#include "Shared/Extensions/WindowScreenFit.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kHorizontalPadding = 8;
constexpr int kVerticalPadding = 7;
constexpr int kRowVerticalPadding = 6;
constexpr int kContentSpacing = 4;
constexpr double kCornerRadius = 6;
constexpr int kDropdownWidth = 240;
constexpr int kIconFrame = 18;

constexpr ColorToken kAccent {ColorToken::Source::accent, 1};
constexpr ColorToken kClear {ColorToken::Source::clear, 0};

// A plain button drawn as a row: an optional leading symbol, a text, a flexible space and an
// optional trailing symbol, on an optional rounded plate with an optional outline.
class PresetRowButton : public QAbstractButton {
public:
    struct Look {
        ColorToken fill = kClear;
        std::optional<QColor> fixedStroke = std::nullopt;  // wins over `stroke`
        ColorToken stroke = kClear;
        double strokeWidth = 0;
        QString leadingSymbol = {};
        int leadingSize = 11;
        std::optional<ColorToken> leadingColor = std::nullopt;  // the text colour when none
        QFont font = Typography::labelSmall();
        ColorToken textColor = SidebarColors::labelPrimary;
        QString trailingSymbol = {};
        int trailingSize = 10;
        ColorToken trailingColor = SidebarColors::labelSecondary;
        bool trailingTurned = false;
        bool centred = false;
        int minimumWidth = 0;
        int verticalPadding = kVerticalPadding;
        bool expands = true;
    };

    PresetRowButton(Look look, const QString& text, QWidget* parent) : QAbstractButton(parent), m_look(std::move(look))
    {
        setText(text);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        applySizePolicy();
    }

    void setLook(Look look)
    {
        m_look = std::move(look);
        applySizePolicy();
        updateGeometry();
        update();
    }
    const Look& look() const { return m_look; }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(m_look.font);
        int width = 2 * kHorizontalPadding + textAdvance();
        int height = metrics.height();
        if (!m_look.leadingSymbol.isEmpty()) {
            width += m_look.leadingSize + kContentSpacing;
            height = std::max(height, m_look.leadingSize);
        }
        if (!m_look.trailingSymbol.isEmpty()) {
            width += m_look.trailingSize + 2 * kContentSpacing;
            height = std::max(height, m_look.trailingSize);
        }
        return {std::max(width, m_look.minimumWidth), height + 2 * m_look.verticalPadding};
    }
    QSize minimumSizeHint() const override
    {
        return {m_look.expands ? std::max(m_look.minimumWidth, 2 * kHorizontalPadding) : sizeHint().width(),
                sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPalette& colours = palette();
        const double inset = m_look.strokeWidth / 2;
        QPainterPath plate;
        plate.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kCornerRadius, kCornerRadius);
        painter.fillPath(plate, m_look.fill.resolve(colours));
        const QColor stroke = m_look.fixedStroke ? *m_look.fixedStroke : m_look.stroke.resolve(colours);
        if (m_look.strokeWidth > 0 && stroke.alpha() > 0) {
            painter.setPen(QPen(stroke, m_look.strokeWidth));
            painter.drawPath(plate);
        }

        const qreal ratio = devicePixelRatioF();
        const double opacity = isEnabled() ? 1 : 0.5;
        painter.setOpacity(opacity);
        QRectF content = QRectF(rect()).adjusted(kHorizontalPadding, m_look.verticalPadding, -kHorizontalPadding,
                                                 -m_look.verticalPadding);
        if (!m_look.trailingSymbol.isEmpty()) {
            const QRectF frame(content.right() - m_look.trailingSize, content.center().y() - m_look.trailingSize / 2.0,
                               m_look.trailingSize, m_look.trailingSize);
            const QPixmap symbol = tintedSymbol(m_look.trailingSymbol, m_look.trailingSize,
                                                m_look.trailingColor.resolve(colours), ratio);
            painter.save();
            if (m_look.trailingTurned) {
                painter.translate(frame.center());
                painter.rotate(180);
                painter.translate(-frame.center());
            }
            drawCentred(painter, symbol, frame);
            painter.restore();
            content.setRight(frame.left() - 2 * kContentSpacing);
        }
        const QColor textColour = m_look.textColor.resolve(colours);
        const QFontMetrics metrics(m_look.font);
        double leadingWidth = 0;
        if (!m_look.leadingSymbol.isEmpty())
            leadingWidth = m_look.leadingSize + (text().isEmpty() ? 0 : kContentSpacing);
        const double textWidth = std::min<double>(textAdvance(), content.width() - leadingWidth);
        double x = content.left();
        if (m_look.centred)
            x = content.center().x() - (leadingWidth + textWidth) / 2;
        if (!m_look.leadingSymbol.isEmpty()) {
            const QRectF frame(x, content.center().y() - m_look.leadingSize / 2.0, m_look.leadingSize, m_look.leadingSize);
            const ColorToken colour = m_look.leadingColor.value_or(m_look.textColor);
            drawCentred(painter, tintedSymbol(m_look.leadingSymbol, m_look.leadingSize, colour.resolve(colours), ratio),
                        frame);
            x += leadingWidth;
        }
        if (!text().isEmpty()) {
            painter.setFont(m_look.font);
            painter.setPen(textColour);
            const QRectF area(x, content.top(), std::max(0.0, textWidth), content.height());
            painter.drawText(area, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                             metrics.elidedText(text(), Qt::ElideRight, int(area.width())));
        }
    }

private:
    void applySizePolicy()
    {
        setSizePolicy(m_look.expands ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    // The text's width in whole pixels, rounded up: a rounded-down width cuts the last letter.
    int textAdvance() const { return int(std::ceil(QFontMetricsF(m_look.font).horizontalAdvance(text()))); }

    Look m_look;
};

// A symbol alone, centred in an 18 x 18 frame.
class PresetIconButton : public QAbstractButton {
public:
    PresetIconButton(QWidget* parent) : QAbstractButton(parent)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(kIconFrame, kIconFrame);
    }
    void setSymbol(const QString& name, ColorToken colour)
    {
        m_symbol = name;
        m_colour = colour;
        update();
    }
    const QString& symbol() const { return m_symbol; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawCentred(painter, tintedSymbol(m_symbol, 11, m_colour.resolve(palette()), devicePixelRatioF()), QRectF(rect()));
    }

private:
    QString m_symbol;
    ColorToken m_colour = SidebarColors::labelSecondary;
};

// The preset list's popup: closing it by a click outside tells its owner. Its rows scroll where
// the screen is too low for all of them.
class PresetDropdown : public QFrame {
public:
    PresetDropdown(QWidget* owner, std::function<void()> hidden)
        : QFrame(owner, Qt::Popup | Qt::FramelessWindowHint), m_hidden(std::move(hidden))
    {
        setFrameShape(QFrame::StyledPanel);
        setFixedWidth(kDropdownWidth);
        m_content = new QWidget;
        WindowScreenFit::setScrollingContent(*this, m_content, u"presetList"_s)
            ->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QWidget* content() const { return m_content; }
    // All of the rows, unscrolled.
    QSize sizeHint() const override
    {
        return {kDropdownWidth, m_content->sizeHint().height() + 2 * frameWidth()};
    }

protected:
    void hideEvent(QHideEvent* event) override
    {
        QFrame::hideEvent(event);
        if (m_hidden)
            m_hidden();
    }

private:
    std::function<void()> m_hidden;
    QWidget* m_content = nullptr;
};

PresetRowButton::Look noneLook(bool active)
{
    return {
        .fill = active ? ColorToken {ColorToken::Source::accent, 0.25} : SidebarColors::itemDefault,
        .stroke = active ? kAccent : kClear,
        .strokeWidth = 2,
        .font = Typography::labelMedium(),
        .textColor = SidebarColors::labelPrimary,
        .centred = true,
        .minimumWidth = 50,
        .expands = false,
    };
}

PresetRowButton::Look dropdownLook(bool hasSelection, bool open)
{
    return {
        .fill = SidebarColors::itemDefault,
        .stroke = hasSelection ? ColorToken {ColorToken::Source::accent, 0.7} : kClear,
        .strokeWidth = 1,
        .trailingSymbol = u"chevron.down"_s,
        .trailingSize = 10,
        .trailingColor = SidebarColors::labelSecondary,
        .trailingTurned = open,
    };
}

PresetRowButton::Look createLook(bool limitReached)
{
    return {
        .leadingSymbol = u"plus"_s,
        .leadingSize = 11,
        .textColor = limitReached ? SidebarColors::labelSecondary : SidebarColors::labelPrimary,
    };
}

PresetRowButton::Look updateLook()
{
    QColor orange(255, 149, 0);
    orange.setAlphaF(0.5f);
    return {
        .fill = SidebarColors::itemDefault,
        .fixedStroke = orange,
        .strokeWidth = 1,
        .leadingSymbol = u"arrow.triangle.2.circlepath"_s,
        .leadingSize = 11,
    };
}

PresetRowButton::Look applyLook(bool selected)
{
    return {
        .leadingSymbol = selected ? u"checkmark"_s : u"circle"_s,
        .leadingSize = 10,
        .leadingColor = selected ? kAccent : SidebarColors::labelSecondary.withOpacity(0.7),
        .textColor = SidebarColors::labelPrimary,
        .verticalPadding = 0,
    };
}

// The alert for an outcome of saving or updating; a write that failed has been shown already
// (canvasPresetsNotStored), the other outcomes say nothing.
void showOutcomeAlert(AnnotateCanvasPresetControls& controls, AnnotateState::CanvasPresetMutationResult outcome)
{
    using Result = AnnotateState::CanvasPresetMutationResult;
    if (outcome == Result::limitReached)
        controls.showPresetLimitAlert();
    else if (outcome == Result::unavailable)
        controls.showPresetUnavailableAlert();
}

} // namespace

AnnotateCanvasPresetControls::AnnotateCanvasPresetControls(AnnotateState& state, AnnotateWindowDialogs& dialogs,
                                                           QWidget* parent)
    : QWidget(parent), m_state(&state), m_dialogs(dialogs), m_namePrompt(&AnnotateCanvasPresetControls::promptForPresetName)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new SidebarSectionHeader(L10n::AnnotateUI::presets(), this));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kContentSpacing);
    m_noneButton = new PresetRowButton(noneLook(false), L10n::Common::none(), this);
    m_noneButton->setToolTip(L10n::AnnotateUI::resetCanvasEffectsHelp());
    connect(m_noneButton, &QAbstractButton::clicked, this, [this] {
        if (m_state)
            m_state->resetCanvasEffectsToNone();
    });
    row->addWidget(m_noneButton);
    m_dropdownButton = new PresetRowButton(dropdownLook(false, false), L10n::AnnotateUI::selectPreset(), this);
    m_dropdownButton->setToolTip(L10n::AnnotateUI::applySavedStylePreset());
    // A press on the button that closes the open list only closes it (it is not replayed as a
    // click that would open the list again).
    m_dropdownButton->setAttribute(Qt::WA_NoMouseReplay);
    connect(m_dropdownButton, &QAbstractButton::clicked, this,
            [this] { setPresetDropdownPresented(!m_isPresetDropdownPresented); });
    row->addWidget(m_dropdownButton, 1);
    column->addLayout(row);

    m_updateButton = new PresetRowButton(updateLook(), L10n::AnnotateUI::updatePreset(), this);
    m_updateButton->setToolTip(L10n::AnnotateUI::updateSelectedPresetHelp());
    connect(m_updateButton, &QAbstractButton::clicked, this, &AnnotateCanvasPresetControls::handleUpdatePreset);
    column->addWidget(m_updateButton);

    // The preset list.
    m_dropdown = new PresetDropdown(this, [this] {
        if (m_isPresetDropdownPresented && !m_keepsDropdownThroughAlert)
            setPresetDropdownPresented(false);
    });
    QWidget* listContent = static_cast<PresetDropdown*>(m_dropdown)->content();
    auto* list = new QVBoxLayout(listContent);
    list->setContentsMargins(0, 4, 0, 4);
    list->setSpacing(0);
    m_createButton = new PresetRowButton(createLook(false), L10n::AnnotateUI::addNewPreset(), listContent);
    connect(m_createButton, &QAbstractButton::clicked, this, [this] {
        setPresetDropdownPresented(false);
        handleCreatePreset();
    });
    list->addWidget(m_createButton);
    auto* divider = new QFrame(listContent);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    list->addSpacing(4);
    list->addWidget(divider);
    list->addSpacing(4);
    auto* emptyLabel = new SidebarLabel(L10n::AnnotateUI::noPresetsYet(), Typography::labelSmall(),
                                        SidebarColors::labelSecondary, listContent);
    emptyLabel->setContentsMargins(kHorizontalPadding, kVerticalPadding, kHorizontalPadding, kVerticalPadding);
    m_emptyLabel = emptyLabel;
    list->addWidget(m_emptyLabel);
    m_rowsColumn = new QVBoxLayout;
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(0);
    list->addLayout(m_rowsColumn);
    list->addStretch(1);

    for (auto changed : {&AnnotateState::canvasPresetsChanged, &AnnotateState::selectedCanvasPresetIdChanged,
                         &AnnotateState::isSelectedCanvasPresetDirtyChanged, &AnnotateState::defaultCanvasPresetIdChanged})
        connect(&state, changed, this, &AnnotateCanvasPresetControls::refresh);
    connect(&state, &AnnotateState::backgroundStyleChanged, this, &AnnotateCanvasPresetControls::refresh);
    for (auto changed : {&AnnotateState::paddingChanged, &AnnotateState::shadowIntensityChanged,
                         &AnnotateState::cornerRadiusChanged})
        connect(&state, changed, this, &AnnotateCanvasPresetControls::refresh);
    connect(&state, &AnnotateState::aspectRatioChanged, this, &AnnotateCanvasPresetControls::refresh);
    connect(&state, &AnnotateState::canvasPresetsNotStored, this, [this](const QString& description) {
        m_dialogs.showError(window(), L10n::AnnotateUI::unableToSavePresetTitle(), description);
    });
    refresh();
}

AnnotateCanvasPresetControls::~AnnotateCanvasPresetControls() = default;

void AnnotateCanvasPresetControls::setNamePrompt(NamePrompt prompt)
{
    m_namePrompt = prompt ? std::move(prompt) : NamePrompt(&AnnotateCanvasPresetControls::promptForPresetName);
}

std::optional<QString> AnnotateCanvasPresetControls::promptForPresetName(QWidget* window, const QString& title,
                                                                         const QString& message,
                                                                         const QString& defaultValue)
{
    QDialog dialog(window);
    dialog.setWindowTitle(title);
    dialog.setModal(true);
    auto* column = new QVBoxLayout(&dialog);
    auto* heading = new QLabel(title, &dialog);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    column->addWidget(heading);
    column->addWidget(new QLabel(message, &dialog));
    auto* field = new QLineEdit(defaultValue, &dialog);
    field->setPlaceholderText(L10n::AnnotateUI::presetNamePlaceholder());
    field->setFixedSize(240, 24);
    field->selectAll();
    column->addWidget(field);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* save = buttons->addButton(L10n::Common::save(), QDialogButtonBox::AcceptRole);
    buttons->addButton(L10n::Common::cancel(), QDialogButtonBox::RejectRole);
    save->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString name = field->text().trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

bool AnnotateCanvasPresetControls::isUpdateButtonShown() const { return !m_updateButton->isHidden(); }

QString AnnotateCanvasPresetControls::presetButtonTitle() const { return m_dropdownButton->text(); }

void AnnotateCanvasPresetControls::setPresetDropdownPresented(bool presented)
{
    if (m_isPresetDropdownPresented == presented)
        return;
    m_isPresetDropdownPresented = presented;
    if (presented) {
        rebuildRows();
        placeDropdown();
        m_dropdown->show();
    } else {
        m_dropdown->hide();
    }
    refresh();
}

void AnnotateCanvasPresetControls::placeDropdown()
{
    // Below the preset button, its left edge under the button's; above it, or cut to the screen's
    // room with its rows scrolling, where the screen has no room below.
    PopupPlacement::place(*m_dropdown, *m_dropdownButton, PopupPlacement::Side::below, PopupPlacement::Alignment::leading,
                          0, true);
}

void AnnotateCanvasPresetControls::refresh()
{
    if (!m_state)
        return;
    const AnnotateState& state = *m_state;
    static_cast<PresetRowButton*>(m_noneButton)->setLook(noneLook(state.isNoneCanvasEffectsActive()));
    const std::optional<AnnotateCanvasPreset> selected = state.selectedCanvasPreset();
    m_dropdownButton->setText(selected ? selected->name : L10n::AnnotateUI::selectPreset());
    static_cast<PresetRowButton*>(m_dropdownButton)
        ->setLook(dropdownLook(state.selectedCanvasPresetId().has_value(), m_isPresetDropdownPresented));
    m_updateButton->setVisible(state.canUpdateSelectedCanvasPreset());

    const bool limitReached = state.canvasPresets().size() >= AnnotateState::canvasPresetLimit;
    m_createButton->setEnabled(!limitReached);
    static_cast<PresetRowButton*>(m_createButton)->setLook(createLook(limitReached));
    if (m_rowsPresets != state.canvasPresets() || m_rowsSelected != state.selectedCanvasPresetId()
        || m_rowsDefault != state.defaultCanvasPresetId())
        rebuildRows();
}

void AnnotateCanvasPresetControls::rebuildRows()
{
    if (!m_state)
        return;
    const AnnotateState& state = *m_state;
    m_rowsPresets = state.canvasPresets();
    m_rowsSelected = state.selectedCanvasPresetId();
    m_rowsDefault = state.defaultCanvasPresetId();
    // Rows may be rebuilt from inside one of their own clicks: the old ones go once it returns.
    while (QLayoutItem* item = m_rowsColumn->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    m_rows.clear();
    m_emptyLabel->setVisible(m_rowsPresets.isEmpty());

    for (const AnnotateCanvasPreset& preset : std::as_const(m_rowsPresets)) {
        auto* line = new QWidget(static_cast<PresetDropdown*>(m_dropdown)->content());
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(kHorizontalPadding, kRowVerticalPadding, kHorizontalPadding, kRowVerticalPadding);
        row->setSpacing(kContentSpacing);
        PresetRow buttons {.id = preset.id};

        auto* apply = new PresetRowButton(applyLook(m_rowsSelected == preset.id), preset.name, line);
        connect(apply, &QAbstractButton::clicked, this, [this, preset] {
            if (m_state)
                m_state->applyCanvasPreset(preset, true);
            setPresetDropdownPresented(false);
        });
        row->addWidget(apply, 1);
        buttons.apply = apply;

        const bool isDefault = state.isDefaultCanvasPreset(preset);
        auto* star = new PresetIconButton(line);
        star->setSymbol(isDefault ? u"star.fill"_s : u"star"_s, isDefault ? kAccent : SidebarColors::labelSecondary);
        star->setToolTip(isDefault ? L10n::AnnotateUI::clearDefaultPresetHelp() : L10n::AnnotateUI::setDefaultPresetHelp());
        connect(star, &QAbstractButton::clicked, this, [this, id = preset.id] {
            if (m_state)
                m_state->toggleDefaultCanvasPreset(id);
        });
        row->addWidget(star);
        buttons.makeDefault = star;

        auto* trash = new PresetIconButton(line);
        trash->setSymbol(u"trash"_s, SidebarColors::labelSecondary);
        trash->setToolTip(L10n::AnnotateUI::deletePresetHelp());
        connect(trash, &QAbstractButton::clicked, this, [this, preset] { handleDeletePreset(preset); });
        row->addWidget(trash);
        buttons.remove = trash;

        m_rowsColumn->addWidget(line);
        // Shown now, not on the layout's later turn, so that the list is measured with it.
        line->show();
        m_rows.append(buttons);
    }
    if (m_dropdown->isVisible())
        placeDropdown();
}

void AnnotateCanvasPresetControls::handleCreatePreset()
{
    if (!m_state)
        return;
    if (m_state->canvasPresets().size() >= AnnotateState::canvasPresetLimit) {
        showPresetLimitAlert();
        return;
    }
    const std::optional<QString> name = m_namePrompt(window(), L10n::AnnotateUI::savePresetTitle(),
                                                     L10n::AnnotateUI::savePresetMessage(),
                                                     m_state->nextSuggestedCanvasPresetName());
    if (!name || name->trimmed().isEmpty() || !m_state)
        return;
    showOutcomeAlert(*this, m_state->saveCurrentCanvasAsPreset(*name));
}

void AnnotateCanvasPresetControls::handleUpdatePreset()
{
    if (!m_state)
        return;
    const std::optional<AnnotateCanvasPreset> selected = m_state->selectedCanvasPreset();
    if (!selected)
        return;
    const AnnotateAlertAnswer answer = m_dialogs.runAlert(
        window(), {
                      .style = AnnotateAlertRequest::Style::warning,
                      .message = L10n::AnnotateUI::updatePresetTitle(),
                      .informativeText = L10n::AnnotateUI::updatePresetMessage(selected->name),
                      .buttons = {L10n::AnnotateUI::updatePreset(), L10n::Common::cancel()},
                  });
    if (answer.button != 0 || !m_state)
        return;
    showOutcomeAlert(*this, m_state->updateSelectedCanvasPreset());
}

void AnnotateCanvasPresetControls::handleDeletePreset(const AnnotateCanvasPreset& preset)
{
    // The list stays open through its alert. A popup cannot stay up under a window that opens
    // (the toolkit closes it, and it would hold the pointer from the alert): it goes while the
    // alert is up and comes back in its place once answered.
    const QScopedValueRollback keepsDropdown(m_keepsDropdownThroughAlert, m_isPresetDropdownPresented);
    const AnnotateAlertAnswer answer = m_dialogs.runAlert(
        window(), {
                      .style = AnnotateAlertRequest::Style::warning,
                      .message = L10n::AnnotateUI::deletePresetTitle(),
                      .informativeText = L10n::AnnotateUI::deletePresetMessage(preset.name),
                      .buttons = {L10n::Common::deleteAction(), L10n::Common::cancel()},
                  });
    if (answer.button == 0 && m_state)
        m_state->deleteCanvasPreset(preset.id);
    if (m_keepsDropdownThroughAlert && m_isPresetDropdownPresented && !m_dropdown->isVisible()) {
        placeDropdown();
        m_dropdown->show();
    }
}

void AnnotateCanvasPresetControls::showPresetLimitAlert()
{
    m_dialogs.showError(window(), L10n::AnnotateUI::presetLimitReachedTitle(), L10n::AnnotateUI::presetLimitReachedMessage());
}

void AnnotateCanvasPresetControls::showPresetUnavailableAlert()
{
    m_dialogs.showError(window(), L10n::AnnotateUI::unableToSavePresetTitle(),
                        L10n::AnnotateUI::unableToSavePresetMessage());
}
