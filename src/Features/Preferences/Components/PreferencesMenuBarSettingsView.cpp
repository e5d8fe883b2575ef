#include "Features/Preferences/Components/PreferencesMenuBarSettingsView.h"

#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Components/PreferencesReorderDrag.h"

#include "Shared/Components/MenuBarIconTile.h"
#include "Shared/Components/RevealTransition.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/Menu.h"
#include "Shared/Localization/Texts/PreferencesMenuBar.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileDialog>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr double kHiddenRowOpacity = 0.6;

QString reorderType()
{
    return QString(PreferencesMenuBarSettingsModel::reorderMimeType);
}

QColor secondaryColour(const QWidget* widget)
{
    return ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(widget->palette());
}

QLabel* captionLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() - 1);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondaryColour(label));
    label->setPalette(palette);
    return label;
}

// A section of the grouped form: a header over a rounded card holding the content.
class FormSection : public QWidget {
public:
    FormSection(const QString& header, QWidget* parent) : QWidget(parent)
    {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(6);
        if (!header.isEmpty()) {
            auto* title = new QLabel(header, this);
            QFont font = title->font();
            font.setWeight(QFont::DemiBold);
            title->setFont(font);
            title->setContentsMargins(10, 0, 0, 0);
            outer->addWidget(title);
        }
        m_card = new Card(this);
        m_content = new QVBoxLayout(m_card);
        m_content->setContentsMargins(10, 0, 10, 0);
        m_content->setSpacing(0);
        outer->addWidget(m_card);
    }
    QVBoxLayout* content() const { return m_content; }
    void setFooter(const QString& text)
    {
        auto* footer = captionLabel(text, this);
        footer->setContentsMargins(10, 0, 10, 0);
        static_cast<QVBoxLayout*>(layout())->addWidget(footer);
    }

private:
    class Card : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(ColorToken{ColorToken::Source::separator, 0.6}.resolve(palette()));
            painter.setBrush(ColorToken{ColorToken::Source::primaryLabel, 0.03}.resolve(palette()));
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        }
    };
    QWidget* m_card = nullptr;
    QVBoxLayout* m_content = nullptr;
};

// A settings row: symbol, title, and a control at the trailing edge.
QWidget* settingRow(const QString& symbol, const QString& title, QWidget* control, QWidget* parent)
{
    return new SettingRow({.icon = symbol, .title = title}, control, parent);
}

// The program's left mouse-ups end a row drag; the events pass on unchanged.
class MouseUpMonitor : public QObject {
public:
    explicit MouseUpMonitor(PreferencesMenuBarSettingsModel& model) : m_model(model) { qApp->installEventFilter(this); }
    ~MouseUpMonitor() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_model.mouseReleased();
        return false;
    }

private:
    PreferencesMenuBarSettingsModel& m_model;
};

// The row's drag handle; the drag ends when QDrag::exec returns.
QWidget* dragHandle(PreferencesMenuBarSettingsModel& model, MenuBarItemKind item, QWidget* parent)
{
    const QPointer<PreferencesMenuBarSettingsModel> guarded = &model;
    return new PreferencesReorderHandle({.begin = [guarded, item] { return guarded ? guarded->beginDrag(item) : QUuid(); },
                                         .data =
                                             [item] {
                                                 auto* mime = new QMimeData;
                                                 mime->setData(reorderType(), PreferencesMenuBarSettingsModel::dragPayload(item));
                                                 return mime;
                                             },
                                         .ended =
                                             [guarded](const QUuid& id) {
                                                 if (guarded)
                                                     guarded->dragEnded(id);
                                             }},
                                        parent);
}

// One status-menu item: handle, symbol, title and the switch; a drop target for the row drag.
class ItemRow : public PreferencesReorderRow {
public:
    ItemRow(PreferencesMenuBarSettingsModel& model, MenuBarItemKind item, MenuBarItemGroup group, QWidget* parent)
        : PreferencesReorderRow({.mimeType = reorderType(),
                                 .isDragged = [&model, item] { return model.draggedItem() == item; },
                                 .validate = [&model] { return model.validateDrop(); },
                                 .entered = [&model, item, group](int index) { model.dropEntered(item, index, group); },
                                 .dropped = [&model] { model.performDrop(); }},
                                parent),
          m_model(model), m_item(item)
    {
        setObjectName(u"menuBarItemRow:"_s + toRaw(item).toString());
        auto* outer = new QHBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* content = new QWidget(this);
        outer->addWidget(content);
        m_opacity = new QGraphicsOpacityEffect(content);
        content->setGraphicsEffect(m_opacity);
        auto* layout = new QHBoxLayout(content);
        layout->setContentsMargins(10 - PreferencesReorderDrag::handleHitMargin, 8, 10, 8);
        layout->setSpacing(10 - PreferencesReorderDrag::handleHitMargin);
        layout->addWidget(dragHandle(model, item, content));
        auto* icon = new QLabel(content);
        icon->setPixmap(tintedSymbol(systemImage(item).toString(), 14, secondaryColour(this), devicePixelRatioF()));
        icon->setFixedWidth(18);
        icon->setAlignment(Qt::AlignCenter);
        layout->addWidget(icon);
        auto* title = new QLabel(settingsTitle(item), content);
        title->setTextFormat(Qt::PlainText);
        layout->addWidget(title);
        layout->addStretch(1);
        m_switch = new QCheckBox(content);
        m_switch->setObjectName(u"visibilitySwitch"_s);
        m_switch->setAccessibleName(settingsTitle(item));
        connect(m_switch, &QCheckBox::toggled, this, [this](bool on) { m_model.setVisible(m_item, on); });
        layout->addWidget(m_switch);
        refresh();
    }

    MenuBarItemKind item() const { return m_item; }
    void refresh()
    {
        const bool visible = m_model.isVisible(m_item);
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(visible);
        m_opacity->setOpacity(visible ? 1.0 : kHiddenRowOpacity);
        update();
    }

private:
    PreferencesMenuBarSettingsModel& m_model;
    MenuBarItemKind m_item;
    QCheckBox* m_switch = nullptr;
    QGraphicsOpacityEffect* m_opacity = nullptr;
};

// The rows of one group in stored order. Rows are moved, never rebuilt, so the row being dragged
// (the drag's source) lives as long as the drag.
class ItemList : public QWidget {
public:
    ItemList(PreferencesMenuBarSettingsModel& model, MenuBarItemGroup group, QWidget* parent)
        : QWidget(parent), m_model(model), m_group(group)
    {
        setObjectName(u"menuBarItemList:"_s + toRaw(group).toString());
        m_layout = new QVBoxLayout(this);
        m_layout->setContentsMargins(0, 4, 0, 4);
        m_layout->setSpacing(0);
        for (MenuBarItemKind item : model.orderedItems(group))
            m_rows.push_back(new ItemRow(model, item, group, this));
        relayout();
        connect(&model, &PreferencesMenuBarSettingsModel::changed, this, &ItemList::relayout);
        connect(&model, &PreferencesMenuBarSettingsModel::dragStateChanged, this, [this] {
            for (ItemRow* row : m_rows)
                row->update();
        });
    }

private:
    void relayout()
    {
        const auto order = m_model.orderedItems(m_group);
        for (ItemRow* row : m_rows)
            m_layout->removeWidget(row);
        for (size_t i = 0; i < order.size(); ++i) {
            const auto found = std::ranges::find(m_rows, order[i], &ItemRow::item);
            if (found == m_rows.end())
                continue;
            (*found)->setPlace(int(i), i + 1 < order.size());
            (*found)->refresh();
            m_layout->addWidget(*found);
        }
    }

    PreferencesMenuBarSettingsModel& m_model;
    MenuBarItemGroup m_group;
    QVBoxLayout* m_layout = nullptr;
    std::vector<ItemRow*> m_rows;
};

// Holds one icon tile; for the custom style it takes file drops for the tile.
class TileSlot : public QWidget {
public:
    TileSlot(PreferencesMenuBarSettingsModel& model, MenuBarIconStyle style, QWidget* parent)
        : QWidget(parent), m_model(model)
    {
        setObjectName(u"iconTile:"_s + toRaw(style).toString());
        // The tile's square and the selection badge that overhangs its corner.
        setFixedSize(MenuBarIconTile::side + MenuBarIconTile::badgeOffset, MenuBarIconTile::side + MenuBarIconTile::badgeOffset);
        new QHBoxLayout(this);
        layout()->setContentsMargins(0, 0, 0, 0);
        setAcceptDrops(style == MenuBarIconStyle::custom);
    }
    void setTile(QWidget* tile)
    {
        // Later: the old tile may be the button whose click changed the tiles.
        if (QLayoutItem* old = layout()->takeAt(0)) {
            old->widget()->hide();
            old->widget()->deleteLater();
            delete old;
        }
        layout()->addWidget(tile);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        if (!event->mimeData()->hasUrls()) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        m_model.setCustomDropTargeted(true);
    }
    void dragLeaveEvent(QDragLeaveEvent*) override { m_model.setCustomDropTargeted(false); }
    void dropEvent(QDropEvent* event) override
    {
        m_model.setCustomDropTargeted(false);
        if (m_model.handleCustomIconDrop(event->mimeData()->urls()))
            event->acceptProposedAction();
        else
            event->ignore();
    }

private:
    PreferencesMenuBarSettingsModel& m_model;
};

} // namespace

PreferencesMenuBarSettingsView::PreferencesMenuBarSettingsView(PreferencesMenuBarSettingsModel& model,
                                                               IconTileFactory tileFactory, QWidget* parent)
    : QWidget(parent), m_model(model), m_tileFactory(tileFactory ? std::move(tileFactory) : IconTileFactory(&standardIconTile))
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QScrollArea* scroll = PreferencesPaneLayout::scrollArea(this);
    outer->addWidget(scroll);
    auto* form = new QWidget(scroll);
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(18);
    layout->addWidget(makeIconSection());
    for (const auto& info : kMenuBarItemGroups)
        layout->addWidget(makeItemGroupSection(info.group));
    layout->addWidget(makeAppSection());
    layout->addWidget(makeResetSection());
    layout->addStretch(1);
    scroll->setWidget(form);

    connect(&m_model, &PreferencesMenuBarSettingsModel::changed, this, [this] {
        rebuildTiles();
        updateCustomButtons();
    });
    connect(&m_model, &PreferencesMenuBarSettingsModel::iconRefreshed, this, &PreferencesMenuBarSettingsView::rebuildTiles);
    connect(&m_model, &PreferencesMenuBarSettingsModel::customDropTargetedChanged, this, &PreferencesMenuBarSettingsView::rebuildTiles);
    connect(&m_model, &PreferencesMenuBarSettingsModel::importPanelRequested, this, &PreferencesMenuBarSettingsView::presentImportPanel);
    connect(&m_model, &PreferencesMenuBarSettingsModel::showImportErrorChanged, this, &PreferencesMenuBarSettingsView::presentImportError);
}

PreferencesMenuBarSettingsView::~PreferencesMenuBarSettingsView() = default;

QWidget* PreferencesMenuBarSettingsView::makeIconSection()
{
    auto* section = new FormSection(L10n::PreferencesMenuBar::iconSection(), this);
    auto* box = new QWidget(section);
    auto* stack = new QVBoxLayout(box);
    stack->setContentsMargins(0, 14, 0, 14);
    stack->setSpacing(10);
    auto* tiles = new QHBoxLayout;
    // 12 between the squares: each slot is wider by the badge's overhang.
    tiles->setSpacing(12 - MenuBarIconTile::badgeOffset);
    for (const auto& info : kMenuBarIconStyles) {
        auto* slot = new TileSlot(m_model, info.style, box);
        m_tileSlots[info.style] = slot;
        tiles->addWidget(slot);
    }
    tiles->addStretch(1);
    stack->addLayout(tiles);
    stack->addWidget(captionLabel(L10n::PreferencesMenuBar::iconSectionDescription(), box));

    m_customButtons = new QWidget(box);
    auto* buttons = new QHBoxLayout(m_customButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    auto* import = new QPushButton(L10n::PreferencesMenuBar::importButton(), m_customButtons);
    import->setObjectName(u"importButton"_s);
    connect(import, &QPushButton::clicked, this, &PreferencesMenuBarSettingsView::presentImportPanel);
    auto* remove = new QPushButton(L10n::PreferencesMenuBar::removeCustomButton(), m_customButtons);
    remove->setObjectName(u"removeCustomButton"_s);
    connect(remove, &QPushButton::clicked, this, [this] { m_model.removeCustomIcon(); });
    buttons->addWidget(import);
    buttons->addWidget(remove);
    buttons->addStretch(1);
    stack->addWidget(m_customButtons);
    section->content()->addWidget(box);
    rebuildTiles();
    updateCustomButtons();
    return section;
}

QWidget* PreferencesMenuBarSettingsView::makeItemGroupSection(MenuBarItemGroup group)
{
    auto* section = new FormSection(PreferencesMenuBarSettingsModel::itemGroupTitle(group), this);
    section->content()->addWidget(new ItemList(m_model, group, section));
    return section;
}

QWidget* PreferencesMenuBarSettingsView::makeAppSection()
{
    auto* section = new FormSection(L10n::PreferencesMenuBar::appSection(), this);
    auto* toggle = new QCheckBox;
    toggle->setObjectName(u"checkForUpdatesSwitch"_s);
    toggle->setAccessibleName(L10n::Menu::checkForUpdates());
    const auto sync = [this, toggle] {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(m_model.isVisible(MenuBarItemKind::checkForUpdates));
    };
    sync();
    connect(&m_model, &PreferencesMenuBarSettingsModel::changed, toggle, sync);
    connect(toggle, &QCheckBox::toggled, this, [this](bool on) { m_model.setVisible(MenuBarItemKind::checkForUpdates, on); });
    section->content()->addWidget(
        settingRow(u"arrow.triangle.2.circlepath"_s, L10n::Menu::checkForUpdates(), toggle, section));
    return section;
}

QWidget* PreferencesMenuBarSettingsView::makeResetSection()
{
    auto* section = new FormSection(QString(), this);
    auto* row = new QWidget(section);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->addStretch(1);
    auto* reset = new QPushButton(L10n::PreferencesMenuBar::resetButton(), row);
    reset->setObjectName(u"resetButton"_s);
    connect(reset, &QPushButton::clicked, this, [this] { m_model.resetToDefaults(); });
    layout->addWidget(reset);
    section->content()->addWidget(row);
    section->setFooter(L10n::PreferencesMenuBar::itemsDescription());
    return section;
}

void PreferencesMenuBarSettingsView::rebuildTiles()
{
    for (const auto& tile : m_model.iconTiles()) {
        auto* slot = static_cast<TileSlot*>(m_tileSlots.at(tile.style));
        const MenuBarIconStyle style = tile.style;
        slot->setTile(m_tileFactory(tile, [this, style] { m_model.selectIconStyle(style); }, slot));
    }
}

void PreferencesMenuBarSettingsView::updateCustomButtons()
{
    RevealTransition::setRevealed(m_customButtons, m_model.showsCustomIconButtons());
}

QWidget* PreferencesMenuBarSettingsView::standardIconTile(const PreferencesMenuBarSettingsModel::IconTile& tile,
                                                          std::function<void()> action, QWidget* parent)
{
    MenuBarIconTile::Configuration configuration;
    // The tray's picture; the symbol only where the renderer made none.
    if (!tile.previewImage)
        if (const auto symbol = symbolName(tile.style))
            configuration.symbolName = symbol->toString();
    configuration.isCustomStyle = tile.style == MenuBarIconStyle::custom;
    configuration.isSelected = tile.isSelected;
    configuration.hasCustomIcon = tile.hasCustomIcon;
    configuration.isDropTargeted = tile.isDropTargeted;
    configuration.previewImage = tile.previewImage.value_or(QImage());
    configuration.title = tile.title;
    return new MenuBarIconTile(std::move(configuration), std::move(action), parent);
}

void PreferencesMenuBarSettingsView::presentImportPanel()
{
    auto* dialog = new QFileDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilter(u"PNG (*.png *.PNG)"_s);
    dialog->setSupportedSchemes({u"file"_s});
    dialog->setLabelText(QFileDialog::Accept, L10n::PreferencesMenuBar::importButton());
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (!path.isEmpty())
            m_model.importCustomIcon(path);
    });
    dialog->open();
}

void PreferencesMenuBarSettingsView::presentImportError()
{
    if (!m_model.showImportError() || m_importErrorBox)
        return;
    auto* box = new QMessageBox(QMessageBox::Warning, L10n::PreferencesMenuBar::importFailedTitle(),
                                L10n::PreferencesMenuBar::importFailedMessage(), QMessageBox::NoButton, this);
    box->setObjectName(u"importErrorAlert"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->addButton(L10n::Common::ok(), QMessageBox::RejectRole);
    connect(box, &QMessageBox::finished, this, [this] { m_model.dismissImportError(); });
    m_importErrorBox = box;
    box->open();
}

void PreferencesMenuBarSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // At most one monitor, held while the lists are on screen.
    if (!m_mouseUpMonitor)
        m_mouseUpMonitor = std::make_unique<MouseUpMonitor>(m_model);
}

void PreferencesMenuBarSettingsView::hideEvent(QHideEvent* event)
{
    m_mouseUpMonitor.reset();
    QWidget::hideEvent(event);
}
