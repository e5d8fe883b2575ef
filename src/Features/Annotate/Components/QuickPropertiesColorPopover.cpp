#include "Features/Annotate/Components/QuickPropertiesColorPopover.h"

#include "Common/Components/AnnotateCustomColorPickerPanel.h"
#include "Common/Components/QuickPropertiesColorSwatch.h"
#include "Features/Annotate/Components/QuickPropertiesGroup.h"
#include "Shared/Extensions/PopupPlacement.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr ColorToken popoverSecondary{ColorToken::Source::secondaryLabel, 1};

// A press outside a popup closes it; on the view that opened it the press is not passed on, so
// that it closes the popup instead of opening it again.
void closesWithoutReplayOnAnchor(QWidget& popup, const QWidget* anchor, const QMouseEvent& event)
{
    if (!anchor || popup.rect().contains(event.position().toPoint()))
        return;
    const QRect anchorArea(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    popup.setAttribute(Qt::WA_NoMouseReplay, anchorArea.contains(event.globalPosition().toPoint()));
}

// A popup window that says when it goes away.
class ColorPopupWindow : public QWidget {
public:
    explicit ColorPopupWindow(QWidget* parent)
        : QWidget(parent, Qt::Popup)
    {
    }
    std::function<void()> onHide;
    QPointer<QWidget> anchor;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        closesWithoutReplayOnAnchor(*this, anchor, *event);
        QWidget::mousePressEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        if (onHide && !event->spontaneous())
            onHide();
    }
};

} // namespace

// Popover ---------------------------------------------------------------------------------------------------

QuickPropertiesColorPopover::QuickPropertiesColorPopover(Arguments arguments, QWidget* parent)
    : QWidget(parent)
    , m_title(std::move(arguments.title))
    , m_selectedColor(std::move(arguments.selectedColor))
    , m_colors(std::move(arguments.colors))
    , m_role(arguments.role)
    , m_store(arguments.paletteStore)
    , m_dismiss(std::move(arguments.dismiss))
    , m_onEditingChanged(std::move(arguments.onEditingChanged))
{
    setFixedWidth(width);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(padding, padding, padding, padding);
    m_layout->setSpacing(8);
    m_layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    connect(&m_store, &AnnotateColorPaletteStore::customColorsChanged, this, [this] { rebuild(); rebuildFavoriteSelection(); });
    connect(&m_store, &AnnotateColorPaletteStore::favoriteColorsChanged, this, [this] { favoriteColorsDidChange(); });
    m_lastSelectedColor = m_selectedColor.value();
    syncDraftColor(m_lastSelectedColor);
    rebuild();
}

QuickPropertiesColorPopover::~QuickPropertiesColorPopover()
{
    if (m_favoritePopup) {
        static_cast<ColorPopupWindow*>(m_favoritePopup.data())->onHide = nullptr;
        delete m_favoritePopup.data();
    }
}

QList<QColor> QuickPropertiesColorPopover::favoriteColors() const
{
    return m_store.favoriteColors(m_role);
}

bool QuickPropertiesColorPopover::canAddFavorite() const
{
    return favoriteColors().size() < AnnotateColorPaletteStore::maximumFavoriteColors;
}

QList<QColor> QuickPropertiesColorPopover::favoriteVaultColors() const
{
    if (!canAddFavorite())
        return {};
    QList<QColor> kept;
    const QList<QColor> custom = m_store.customColors();
    for (const QList<QColor>* source : {&m_colors, &custom}) {
        for (const QColor& color : *source) {
            if (AnnotateColorPaletteStore::isClear(color) || m_store.isFavorite(color, m_role))
                continue;
            if (std::ranges::any_of(kept, [&color](const QColor& k) { return AnnotateColorPaletteStore::colorsMatch(k, color); }))
                continue;
            kept.append(color);
        }
    }
    return kept;
}

// Operations -----------------------------------------------------------------------------------------------

void QuickPropertiesColorPopover::syncDraftColor(const QColor& color)
{
    if (!AnnotateColorPaletteStore::isClear(color))
        m_draftCustomColor = color;
}

void QuickPropertiesColorPopover::setSelectedColor(const QColor& color)
{
    m_selectedColor.setValue(color);
    selectedColorDidChange();
}

void QuickPropertiesColorPopover::selectedColorDidChange()
{
    const QColor current = m_selectedColor.value();
    if (current == m_lastSelectedColor)
        return;
    m_lastSelectedColor = current;
    syncDraftColor(current);
    rebuild();
    rebuildFavoriteSelection();
}

void QuickPropertiesColorPopover::beginColorDraft(ColorDraftTarget target)
{
    if (m_activeDraftTarget)
        cancelColorDraft(true);
    const QColor selected = m_selectedColor.value();
    m_originalSelectedColor = selected;
    syncDraftColor(selected);
    // From a clear colour the draft starts from the last draft colour, shown at once.
    setSelectedColor(m_draftCustomColor);
    m_activeDraftTarget = target;
    updatePanel();
    rebuild();
    rebuildFavoriteSelection();
}

void QuickPropertiesColorPopover::beginCustomColorDraft()
{
    setShowsFavoriteSelectionPopover(false);
    beginColorDraft(ColorDraftTarget::customPalette);
}

void QuickPropertiesColorPopover::beginFavoriteColorDraft()
{
    if (canAddFavorite())
        beginColorDraft(ColorDraftTarget::favorite);
    else
        closeFavoriteSelectionPopover();
}

void QuickPropertiesColorPopover::applyColorDraft()
{
    if (AnnotateColorPaletteStore::isClear(m_draftCustomColor) || !m_activeDraftTarget)
        return;
    const ColorDraftTarget target = *m_activeDraftTarget;
    const QColor draft = m_draftCustomColor;
    if (target == ColorDraftTarget::favorite && !canAddFavorite()) {
        cancelColorDraft(false);
        return;
    }
    m_store.addColor(draft);
    if (target == ColorDraftTarget::favorite)
        m_store.addFavorite(draft, m_role);  // a colour without an sRGB form is not kept
    m_originalSelectedColor.reset();
    m_activeDraftTarget.reset();
    setSelectedColor(draft);
    if (target == ColorDraftTarget::favorite)
        setShowsFavoriteSelectionPopover(false);
    updatePanel();
    rebuild();
    rebuildFavoriteSelection();
}

void QuickPropertiesColorPopover::cancelColorDraft(bool keepFavoriteSelectionPopoverOpen)
{
    const std::optional<ColorDraftTarget> target = m_activeDraftTarget;
    const bool keepsFavoriteSelection = keepFavoriteSelectionPopoverOpen && target == ColorDraftTarget::favorite;
    m_activeDraftTarget.reset();
    if (const std::optional<QColor> original = std::exchange(m_originalSelectedColor, std::nullopt)) {
        setSelectedColor(*original);
        // A clear colour is never the draft: the next draft from it starts from this one.
        syncDraftColor(*original);
    }
    if (target == ColorDraftTarget::favorite)
        setShowsFavoriteSelectionPopover(keepsFavoriteSelection);
    updatePanel();
    rebuild();
    rebuildFavoriteSelection();
}

void QuickPropertiesColorPopover::cancelCustomColorDraftIfNeeded(bool keepFavoriteSelectionPopoverOpen)
{
    if (m_activeDraftTarget)
        cancelColorDraft(keepFavoriteSelectionPopoverOpen);
}

void QuickPropertiesColorPopover::selectColorAndDismiss(const QColor& color)
{
    m_originalSelectedColor.reset();
    m_activeDraftTarget.reset();
    setShowsFavoriteSelectionPopover(false);
    setSelectedColor(color);
    updatePanel();
    if (m_dismiss)
        m_dismiss();
}

void QuickPropertiesColorPopover::addVaultColorToFavorites(const QColor& color)
{
    if (!canAddFavorite()) {
        closeFavoriteSelectionPopover();
        return;
    }
    m_originalSelectedColor.reset();
    m_activeDraftTarget.reset();
    m_store.addFavorite(color, m_role);
    setSelectedColor(color);
    setShowsFavoriteSelectionPopover(false);
    updatePanel();
    rebuild();
}

void QuickPropertiesColorPopover::showFavoriteSelectionPopover()
{
    if (!canAddFavorite()) {
        closeFavoriteSelectionPopover();
        return;
    }
    if (m_activeDraftTarget == ColorDraftTarget::customPalette)
        cancelColorDraft(true);
    setShowsFavoriteSelectionPopover(true);
}

void QuickPropertiesColorPopover::closeFavoriteSelectionPopover()
{
    setShowsFavoriteSelectionPopover(false);
    if (m_activeDraftTarget == ColorDraftTarget::favorite)
        cancelColorDraft(false);
}

bool QuickPropertiesColorPopover::canAcceptFavoriteDrop(const AnnotateColorDragPayload& payload) const
{
    return m_store.isFavorite(payload.color(), m_role) || canAddFavorite();
}

void QuickPropertiesColorPopover::handleFavoriteDrop(const AnnotateColorDragPayload& payload)
{
    if (!canAcceptFavoriteDrop(payload))
        return;
    m_store.acceptFavoriteDrop(payload, m_role);
    if (!canAddFavorite())
        closeFavoriteSelectionPopover();
}

void QuickPropertiesColorPopover::handleFavoriteDrop(const AnnotateColorDragPayload& payload, const QColor& targetColor)
{
    if (!canAcceptFavoriteDrop(payload))
        return;
    m_store.acceptFavoriteDrop(payload, m_role, targetColor);
    if (!canAddFavorite())
        closeFavoriteSelectionPopover();
}

void QuickPropertiesColorPopover::selectDraftColor()
{
    setSelectedColor(m_draftCustomColor);
}

void QuickPropertiesColorPopover::favoriteColorsDidChange()
{
    if (!canAddFavorite() && (m_showsFavoriteSelectionPopover || m_activeDraftTarget == ColorDraftTarget::favorite))
        closeFavoriteSelectionPopover();
    rebuild();
    rebuildFavoriteSelection();
}

void QuickPropertiesColorPopover::popoverDidDisappear()
{
    setShowsFavoriteSelectionPopover(false);
    cancelCustomColorDraftIfNeeded(false);
}

void QuickPropertiesColorPopover::mousePressEvent(QMouseEvent* event)
{
    closesWithoutReplayOnAnchor(*this, m_anchor, *event);
    QWidget::mousePressEvent(event);
}

void QuickPropertiesColorPopover::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        popoverDidDisappear();
}

// The favourite selection popover ---------------------------------------------------------------------------

void QuickPropertiesColorPopover::setShowsFavoriteSelectionPopover(bool shows)
{
    if (shows) {
        m_showsFavoriteSelectionPopover = true;
        if (!m_favoritePopup) {
            auto* popup = new ColorPopupWindow(this);
            popup->setFixedWidth(width);
            auto* layout = new QVBoxLayout(popup);
            layout->setContentsMargins(padding, padding, padding, padding);
            layout->setSpacing(8);
            layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
            popup->onHide = [this] { favoriteSelectionPopoverDidDisappear(); };
            m_favoritePopup = popup;
        }
        rebuildFavoriteSelection();
        updatePanel();
        QWidget* anchor = m_dropSlot ? m_dropSlot.data() : m_emptyTarget.data();
        if (isVisible() && anchor) {
            static_cast<ColorPopupWindow*>(m_favoritePopup.data())->anchor = anchor;
            PopupPlacement::place(*m_favoritePopup, *anchor, PopupPlacement::Side::trailing);
            m_favoritePopup->show();
        }
        return;
    }
    m_showsFavoriteSelectionPopover = false;
    if (!m_favoritePopup)
        return;
    auto* popup = static_cast<ColorPopupWindow*>(m_favoritePopup.data());
    m_favoritePopup = nullptr;
    popup->onHide = nullptr;
    popup->hide();
    popup->deleteLater();
    // Whenever it goes away, a favourite draft goes with it.
    if (m_activeDraftTarget == ColorDraftTarget::favorite)
        cancelColorDraft(false);
}

void QuickPropertiesColorPopover::favoriteSelectionPopoverDidDisappear()
{
    setShowsFavoriteSelectionPopover(false);
}

// Views -----------------------------------------------------------------------------------------------------

QWidget* QuickPropertiesColorPopover::makeHeading(const QString& text, bool medium, QWidget* parent) const
{
    auto* label = new QLabel(text, parent);
    label->setFont(medium ? Typography::labelMedium() : Typography::labelSmall());
    setTextColour(label, SidebarColors::labelSecondary);
    return label;
}

QWidget* QuickPropertiesColorPopover::makeGrid(QWidget* parent, QGridLayout*& layout) const
{
    auto* grid = new QWidget(parent);
    layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    // Cells leave room for badges and drop rings; 24-point squares 8 points apart.
    layout->setHorizontalSpacing(32 - QuickColorGridCell::size);
    layout->setVerticalSpacing(32 - QuickColorGridCell::size);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return grid;
}

QuickColorSwatchButton* QuickPropertiesColorPopover::makeDraftSwatch(QWidget* parent, bool alwaysSelected)
{
    const bool selected = alwaysSelected || AnnotateColorPaletteStore::colorsMatch(m_selectedColor.value(), m_draftCustomColor);
    return new QuickColorSwatchButton({.color = m_draftCustomColor,
                                       .frame = QSize(QuickColorGridCell::size, QuickColorGridCell::size),
                                       .disc = QuickColorGridCell::disc,
                                       .isSelected = selected,
                                       .tooltip = L10n::Common::custom(),
                                       .isDraggable = false},
                                      [this] { selectDraftColor(); }, parent);
}

namespace {

// The add button of a colour grid: the add swatch, clicked.
class AddColorButton : public QAbstractButton {
public:
    explicit AddColorButton(QWidget* parent)
        : QAbstractButton(parent)
    {
        setFixedSize(QuickColorGridCell::size, QuickColorGridCell::size);
        setToolTip(L10n::Common::custom());
        setAccessibleName(L10n::Common::custom());
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        AnnotateAddColorSwatch::paint(painter, QuickColorGridCell::disc, palette(), devicePixelRatioF());
    }
    bool hitButton(const QPoint& pos) const override
    {
        const QPointF d = QPointF(pos) - QuickColorGridCell::disc.center();
        return d.x() * d.x() + d.y() * d.y() <= 11 * 11;
    }
};

} // namespace

QWidget* QuickPropertiesColorPopover::makeAddButton(QWidget* parent, std::function<void()> action)
{
    auto* button = new AddColorButton(parent);
    button->setObjectName(u"addColor"_s);
    connect(button, &QAbstractButton::clicked, this, std::move(action));
    return button;
}

void QuickPropertiesColorPopover::rebuild()
{
    if (m_sections) {
        m_sections->hide();
        m_sections->deleteLater();
    }
    m_favoriteButtons.clear();
    m_paletteButtons.clear();
    m_dropSlot = nullptr;
    m_emptyTarget = nullptr;

    auto* sections = new QWidget(this);
    auto* column = new QVBoxLayout(sections);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeHeading(m_title, true, sections));

    const QColor selected = m_selectedColor.value();
    const QString deleteHelp = L10n::Common::deleteAction();
    const auto tooltipFor = [this](const QColor& color) {
        return AnnotateColorPaletteStore::isClear(color) ? L10n::Common::none() : m_title;
    };

    // Favourites.
    column->addWidget(makeHeading(L10n::Common::favorite(), false, sections));
    const QList<QColor> favorites = favoriteColors();
    const auto onDrop = [this](const AnnotateColorDragPayload& payload) { handleFavoriteDrop(payload); };
    if (favorites.isEmpty()) {
        auto* target = new QuickPropertiesFavoriteEmptyDropTarget([this] { showFavoriteSelectionPopover(); }, onDrop, sections);
        m_emptyTarget = target;
        column->addWidget(target);
    } else {
        QGridLayout* grid = nullptr;
        column->addWidget(makeGrid(sections, grid));
        int index = 0;
        for (const QColor& color : favorites) {
            auto* button = new QuickPropertiesPaletteColorButton(
                {.color = color,
                 .title = tooltipFor(color),
                 .isSelected = AnnotateColorPaletteStore::colorsMatch(selected, color),
                 .sourceFavoriteRole = m_role,
                 .overlayAction = [this, color] { m_store.removeFavorite(color, m_role); },
                 .overlayHelp = deleteHelp,
                 .onDropPayload = [this, color](const AnnotateColorDragPayload& payload) { handleFavoriteDrop(payload, color); },
                 .onSelect = [this, color] { selectColorAndDismiss(color); }},
                grid->parentWidget());
            m_favoriteButtons.append(button);
            grid->addWidget(button, index / columns, index % columns);
            ++index;
        }
        if (canAddFavorite()) {
            auto* slot = new QuickPropertiesFavoriteDropSlot([this] { showFavoriteSelectionPopover(); }, onDrop, grid->parentWidget());
            m_dropSlot = slot;
            grid->addWidget(slot, index / columns, index % columns);
        }
    }

    auto* divider = new QFrame(sections);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);  // the separator colour
    column->addWidget(divider);

    // Palette and custom colours.
    column->addWidget(makeHeading(L10n::Common::colors(), false, sections));
    QGridLayout* grid = nullptr;
    column->addWidget(makeGrid(sections, grid));
    int index = 0;
    const auto place = [&](QWidget* widget) {
        grid->addWidget(widget, index / columns, index % columns);
        ++index;
    };
    for (const QColor& color : m_colors) {
        auto* button = new QuickPropertiesPaletteColorButton({.color = color,
                                                              .title = tooltipFor(color),
                                                              .isSelected = AnnotateColorPaletteStore::colorsMatch(selected, color),
                                                              .onSelect = [this, color] { selectColorAndDismiss(color); }},
                                                             grid->parentWidget());
        m_paletteButtons.append(button);
        place(button);
    }
    for (const QColor& color : m_store.customColors()) {
        auto* button = new QuickPropertiesPaletteColorButton({.color = color,
                                                              .title = tooltipFor(color),
                                                              .isSelected = AnnotateColorPaletteStore::colorsMatch(selected, color),
                                                              .overlayAction = [this, color] { m_store.removeColor(color); },
                                                              .overlayHelp = deleteHelp,
                                                              .onSelect = [this, color] { selectColorAndDismiss(color); }},
                                                             grid->parentWidget());
        m_paletteButtons.append(button);
        place(button);
    }
    if (m_activeDraftTarget == ColorDraftTarget::customPalette)
        place(makeDraftSwatch(grid->parentWidget(), false));
    else
        place(makeAddButton(grid->parentWidget(), [this] { beginCustomColorDraft(); }));

    m_sections = sections;
    m_layout->insertWidget(0, sections);
}

void QuickPropertiesColorPopover::rebuildFavoriteSelection()
{
    if (!m_favoritePopup)
        return;
    if (m_favoriteSections) {
        m_favoriteSections->hide();
        m_favoriteSections->deleteLater();
    }
    m_candidateButtons.clear();
    auto* sections = new QWidget(m_favoritePopup);
    auto* column = new QVBoxLayout(sections);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(makeHeading(L10n::Common::colors(), false, sections));
    QGridLayout* grid = nullptr;
    column->addWidget(makeGrid(sections, grid));
    const QColor selected = m_selectedColor.value();
    int index = 0;
    for (const QColor& color : favoriteVaultColors()) {
        auto* button = new QuickPropertiesPaletteColorButton({.color = color,
                                                              .title = m_title,
                                                              .isSelected = AnnotateColorPaletteStore::colorsMatch(selected, color),
                                                              .onSelect = [this, color] { addVaultColorToFavorites(color); }},
                                                             grid->parentWidget());
        m_candidateButtons.append(button);
        grid->addWidget(button, index / columns, index % columns);
        ++index;
    }
    QWidget* last = nullptr;
    if (m_activeDraftTarget == ColorDraftTarget::favorite)
        last = makeDraftSwatch(grid->parentWidget(), true);
    else if (canAddFavorite())
        last = makeAddButton(grid->parentWidget(), [this] { beginFavoriteColorDraft(); });
    if (last)
        grid->addWidget(last, index / columns, index % columns);
    m_favoriteSections = sections;
    static_cast<QVBoxLayout*>(m_favoritePopup->layout())->insertWidget(0, sections);
}

void QuickPropertiesColorPopover::updatePanel()
{
    QWidget* host = nullptr;
    if (m_activeDraftTarget == ColorDraftTarget::customPalette)
        host = this;
    else if (m_activeDraftTarget == ColorDraftTarget::favorite)
        host = m_favoritePopup;
    if (m_panel && m_panel->parentWidget() == host)
        return;
    if (m_panel) {
        m_panel->hide();
        m_panel->deleteLater();
        m_panel = nullptr;
    }
    if (!host)
        return;
    auto* panel = new AnnotateCustomColorPickerPanel(
        {[this] { return m_selectedColor.value(); }, [this](QColor color) { setSelectedColor(color); }},
        {[this] { return m_draftCustomColor; }, [this](QColor color) { m_draftCustomColor = color; }},
        [this] { cancelColorDraft(true); }, [this] { applyColorDraft(); }, host);
    // One drag in the picker is one edit of the colour.
    panel->setOnEditingChanged(m_onEditingChanged);
    auto* layout = static_cast<QVBoxLayout*>(host->layout());
    layout->addSpacing(2);
    layout->addWidget(panel);
    m_panel = panel;
    if (host->isVisible())
        panel->show();
}

// Control ---------------------------------------------------------------------------------------------------

namespace {

// The colour button's face: a 16-point swatch of the colour and a small chevron on a rounded tile.
class ColorButtonFace : public QAbstractButton {
public:
    explicit ColorButtonFace(QWidget* parent)
        : QAbstractButton(parent)
    {
        setFixedSize(42, 26);
        setCursor(Qt::PointingHandCursor);
    }
    void setColor(const QColor& color)
    {
        if (color != m_color) {
            m_color = color;
            update();
        }
    }
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath tile;
        tile.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        painter.fillPath(tile, SidebarColors::itemDefault.resolve(palette()));
        painter.setPen(QPen(popoverSecondary.withOpacity(0.14).resolve(palette()), 1));
        painter.drawPath(tile);
        // Swatch 16, 5 points, chevron 8: centred as one row.
        const double rowWidth = 16 + 5 + 8;
        const double left = (width() - rowWidth) / 2;
        paintQuickColorSwatch(painter, QRectF(left, (height() - 16) / 2.0, 16, 16), m_color, false, palette(), devicePixelRatioF());
        drawCentred(painter, tintedSymbol(u"chevron.down"_s, 8, popoverSecondary.resolve(palette()), devicePixelRatioF()),
                    QRectF(left + 21, 0, 8, height()));
    }

private:
    QColor m_color;
};

} // namespace

QuickPropertiesColorPopoverControl::QuickPropertiesColorPopoverControl(Arguments arguments, QWidget* parent)
    : QWidget(parent)
    , m_title(std::move(arguments.title))
    , m_selectedColor(std::move(arguments.selectedColor))
    , m_colors(std::move(arguments.colors))
    , m_role(arguments.role)
    , m_quickColorLimit(arguments.quickColorLimit)
    , m_store(arguments.paletteStore)
    , m_onEditingChanged(std::move(arguments.onEditingChanged))
{
    auto* content = new QWidget;
    m_row = new QHBoxLayout(content);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(5);
    auto* face = new ColorButtonFace(content);
    face->setObjectName(u"colorButton"_s);
    face->setToolTip(m_title);
    face->setAccessibleName(m_title);
    connect(face, &QAbstractButton::clicked, this, [this] { toggleShowsPopover(); });
    m_button = face;
    m_row->addWidget(face, 0, Qt::AlignVCenter);

    m_group = new QuickPropertiesGroup(m_title, arguments.groupSpacing, content, this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_group);
    connect(&m_store, &AnnotateColorPaletteStore::favoriteColorsChanged, this, [this] { rebuildQuickFavorites(); });
    refresh();
}

void QuickPropertiesColorPopoverControl::setTitle(const QString& title)
{
    if (title == m_title)
        return;
    m_title = title;
    m_group->setTitle(title);
    m_button->setToolTip(title);
    m_button->setAccessibleName(title);
}

void QuickPropertiesColorPopoverControl::setColors(const QList<QColor>& colors)
{
    m_colors = colors;
}

void QuickPropertiesColorPopoverControl::setQuickColorLimit(int limit)
{
    if (limit == m_quickColorLimit)
        return;
    m_quickColorLimit = limit;
    for (qsizetype i = 0; i < m_quickFavorites.size(); ++i)
        m_quickFavorites[i]->setVisible(i < limit);
}

void QuickPropertiesColorPopoverControl::setGroupSpacing(int spacing)
{
    m_group->setSpacing(spacing);
}

void QuickPropertiesColorPopoverControl::refresh()
{
    const QColor selected = m_selectedColor().value();
    static_cast<ColorButtonFace*>(m_button)->setColor(selected);
    rebuildQuickFavorites();
    if (m_popover)
        m_popover->selectedColorDidChange();
}

QList<QuickColorSwatchButton*> QuickPropertiesColorPopoverControl::quickFavoriteButtons() const
{
    return m_quickFavorites.mid(0, std::max(0, m_quickColorLimit));
}

void QuickPropertiesColorPopoverControl::rebuildQuickFavorites()
{
    const QColor selected = m_selectedColor().value();
    const QList<QColor> favorites = m_store.favoriteColors(m_role);
    // Unchanged favourites keep their buttons (a click or drag may be running on one); the limit
    // only shows or hides them.
    bool same = favorites.size() == m_quickFavorites.size();
    for (qsizetype i = 0; same && i < favorites.size(); ++i)
        same = m_quickFavorites[i]->color() == favorites[i]
            && m_quickFavorites[i]->isSelected() == AnnotateColorPaletteStore::colorsMatch(selected, favorites[i]);
    if (same) {
        for (qsizetype i = 0; i < m_quickFavorites.size(); ++i)
            m_quickFavorites[i]->setVisible(i < m_quickColorLimit);
        return;
    }
    for (QuickColorSwatchButton* button : std::as_const(m_quickFavorites)) {
        button->hide();
        button->deleteLater();
    }
    m_quickFavorites.clear();
    for (const QColor& color : favorites) {
        auto* button = new QuickColorSwatchButton({.color = color,
                                                   .frame = QSize(22, 26),
                                                   .disc = QRectF(3, 5, 16, 16),
                                                   .isSelected = AnnotateColorPaletteStore::colorsMatch(selected, color),
                                                   .tooltip = L10n::Common::favorite(),
                                                   .isDraggable = true,
                                                   .dragRole = m_role},
                                                  [this, color] {
                                                      m_selectedColor().setValue(color);
                                                      refresh();
                                                  },
                                                  m_button->parentWidget());
        button->setVisible(m_quickFavorites.size() < m_quickColorLimit);
        m_quickFavorites.append(button);
        m_row->addWidget(button, 0, Qt::AlignVCenter);
    }
}

void QuickPropertiesColorPopoverControl::setShowsPopover(bool shows)
{
    if (shows == showsPopover())
        return;
    if (!shows) {
        QuickPropertiesColorPopover* popover = m_popover;
        m_popover = nullptr;
        popover->hide();  // cancels an open draft
        popover->popoverDidDisappear();
        popover->deleteLater();
        return;
    }
    auto* popover = new QuickPropertiesColorPopover({.title = m_title,
                                                     .selectedColor = m_selectedColor(),
                                                     .colors = m_colors,
                                                     .role = m_role,
                                                     .paletteStore = m_store,
                                                     .dismiss = [this] { setShowsPopover(false); },
                                                     .onEditingChanged = m_onEditingChanged},
                                                    this);
    popover->setWindowFlags(Qt::Popup);
    popover->setAnchor(m_button);
    m_popover = popover;
    // A click outside closes the popup; the control then forgets it.
    popover->installEventFilter(this);
    PopupPlacement::place(*popover, *m_button);
    popover->show();
}

bool QuickPropertiesColorPopoverControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_popover && event->type() == QEvent::Hide)
        setShowsPopover(false);
    return QWidget::eventFilter(watched, event);
}
