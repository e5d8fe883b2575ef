#include "Features/Preferences/Components/PreferencesQuickAccessActionCustomizationView.h"

#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Components/PreferencesQuickAccessPreviewCard.h"
#include "Features/Preferences/Components/PreferencesQuickAccessPreviewSlotViews.h"
#include "Features/Preferences/Components/PreferencesReorderDrag.h"
#include "Features/Preferences/Components/QuickAccessActionDragPayload.h"
#include "Features/Preferences/Models/PreferencesQuickAccessActionEditorModel.h"
#include "Features/Preferences/Models/PreferencesQuickAccessPreviewCardModel.h"
#include "Features/QuickAccess/QuickAccessManager.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/SoftShadow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using Payload = QuickAccessActionDragPayload;
using Editor = PreferencesQuickAccessActionEditorModel;

namespace {

constexpr double kDraggedRowOpacity = 0.35;
// The quaternary style: the badges' fill and the drag image's edge.
constexpr ColorToken kQuaternary{ColorToken::Source::primaryLabel, 0.1};

QColor secondary(const QWidget* widget)
{
    return ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(widget->palette());
}

// Starts a drag once the pointer has moved the drag distance with the left button held.
class DragSource {
public:
    void press(QMouseEvent* event)
    {
        if (event->button() == Qt::LeftButton)
            m_press = event->position().toPoint();
    }
    bool moved(QMouseEvent* event)
    {
        if (!(event->buttons() & Qt::LeftButton) || !m_press
            || (event->position().toPoint() - *m_press).manhattanLength() < QApplication::startDragDistance())
            return false;
        m_press.reset();
        return true;
    }
    void release() { m_press.reset(); }

private:
    std::optional<QPoint> m_press;
};

// The row's handle: the start of a reorder drag, which ends when QDrag::exec returns.
QWidget* reorderHandle(Editor& editor, QuickAccessActionKind action, QWidget* parent)
{
    const QPointer<Editor> guarded = &editor;
    return new PreferencesReorderHandle({.begin = [guarded, action] { return guarded ? guarded->beginReorder(action) : QUuid(); },
                                         .data = [action] { return Payload::reorderMimeData(action); },
                                         .ended =
                                             [guarded](const QUuid& id) {
                                                 if (guarded)
                                                     guarded->reorderEnded(id);
                                             }},
                                        parent);
}

// The row's body: symbol, title, placement badge and switch; the start of a payload drag.
class RowBody : public QWidget {
public:
    RowBody(Editor& editor, QuickAccessActionKind action, QWidget* parent) : QWidget(parent), m_editor(editor), m_action(action)
    {
        setObjectName(u"rowBody"_s);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        auto* icon = new QLabel(this);
        icon->setPixmap(tintedSymbol(systemImage(action).toString(), 14, secondary(this), devicePixelRatioF()));
        icon->setFixedWidth(18);
        icon->setAlignment(Qt::AlignCenter);
        layout->addWidget(icon);
        auto* title = new QLabel(settingsTitle(action), this);
        title->setTextFormat(Qt::PlainText);
        layout->addWidget(title);
        layout->addStretch(1);
        m_badge = new QLabel(this);
        m_badge->setObjectName(u"placementBadge"_s);
        m_badge->setTextFormat(Qt::PlainText);
        QFont font = m_badge->font();
        font.setPointSizeF(font.pointSizeF() - 2);
        font.setWeight(QFont::DemiBold);
        m_badge->setFont(font);
        m_badge->setContentsMargins(7, 3, 7, 3);
        const QColor text = secondary(this), fill = kQuaternary.resolve(palette());
        m_badge->setStyleSheet(u"QLabel { color: %1; background: %2; border-radius: 8px; }"_s.arg(text.name(QColor::HexArgb),
                                                                                                 fill.name(QColor::HexArgb)));
        layout->addWidget(m_badge);
        m_switch = new QCheckBox(this);
        m_switch->setObjectName(u"enabledSwitch"_s);
        m_switch->setAccessibleName(settingsTitle(action));
        connect(m_switch, &QCheckBox::toggled, this, [this](bool on) { m_editor.setEnabled(m_action, on); });
        layout->addWidget(m_switch);
    }
    void refresh()
    {
        m_badge->setText(m_editor.placementBadge(m_action));
        const QSignalBlocker blocker(m_switch);
        m_switch->setChecked(m_editor.isEnabled(m_action));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { m_source.press(event); }
    void mouseReleaseEvent(QMouseEvent*) override { m_source.release(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_source.moved(event))
            return;
        m_editor.beginPayloadDrag();
        auto* drag = new QDrag(this);
        drag->setMimeData(Payload::mimeData(m_action, Payload::ActionList{}));
        const QuickAccessActionDragPreview::Image image = QuickAccessActionDragPreview::make(m_action, *this);
        drag->setPixmap(image.pixmap);
        drag->setHotSpot(image.hotSpot);
        drag->exec(Qt::CopyAction | Qt::MoveAction);
    }

private:
    Editor& m_editor;
    QuickAccessActionKind m_action;
    QLabel* m_badge = nullptr;
    QCheckBox* m_switch = nullptr;
    DragSource m_source;
};

// One action of the list; a drop target of reorder drags only.
class ActionRow : public PreferencesReorderRow {
public:
    ActionRow(Editor& editor, QuickAccessActionKind action, QWidget* parent)
        : PreferencesReorderRow({.mimeType = QString(Payload::reorderType),
                                 .isDragged = [&editor, action] { return editor.draggedAction() == action; },
                                 .validate = [&editor] { return editor.validateReorderDrop(); },
                                 .entered = [&editor, action](int index) { editor.reorderEntered(action, index); },
                                 .dropped = [&editor] { editor.reorderDropped(); }},
                                parent),
          m_editor(editor), m_action(action)
    {
        setObjectName(u"quickAccessActionRow:"_s + toRaw(action).toString());
        auto* outer = new QHBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* content = new QWidget(this);
        outer->addWidget(content);
        m_opacity = new QGraphicsOpacityEffect(content);
        m_opacity->setOpacity(1);
        content->setGraphicsEffect(m_opacity);
        auto* layout = new QHBoxLayout(content);
        layout->setContentsMargins(10 - PreferencesReorderDrag::handleHitMargin, 6, 10, 6);
        layout->setSpacing(6 - PreferencesReorderDrag::handleHitMargin);
        layout->addWidget(reorderHandle(editor, action, content));
        m_body = new RowBody(editor, action, content);
        layout->addWidget(m_body, 1);
        refresh();
    }
    QuickAccessActionKind action() const { return m_action; }
    void refresh()
    {
        m_body->refresh();
        m_opacity->setOpacity(m_editor.draggedAction() == m_action ? kDraggedRowOpacity : 1.0);
        update();
    }

private:
    Editor& m_editor;
    QuickAccessActionKind m_action;
    RowBody* m_body = nullptr;
    QGraphicsOpacityEffect* m_opacity = nullptr;
};

} // namespace

namespace QuickAccessActionDragPreview {

Image make(QuickAccessActionKind action, const QWidget& source)
{
    constexpr double padX = 10, padY = 7, symbolWidth = 16, gap = 8, radius = 8;
    constexpr double shadowBlur = 8, shadowOffsetY = 4, shadowReach = 1.5 * shadowBlur;
    QFont font = PreferencesPaneLayout::scaledFont(source.font(), 13);
    font.setWeight(QFont::DemiBold);
    const QString title = settingsTitle(action);
    const QFontMetricsF metrics(font);
    const double textWidth = std::ceil(metrics.horizontalAdvance(title));
    const double lineHeight = std::ceil(std::max(13.0, metrics.height()));
    // The shadow reaches past the plate on every side, furthest below.
    const QRectF plate(shadowReach, shadowReach - shadowOffsetY, padX + symbolWidth + gap + textWidth + padX, padY + lineHeight + padY);
    const QSizeF size(plate.width() + 2 * shadowReach, plate.height() + 2 * shadowReach);
    const qreal ratio = source.devicePixelRatioF();
    QPixmap pixmap((size * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& palette = source.palette();
    paintSoftShadow(painter, plate, radius, shadowBlur, shadowOffsetY, QColor(0, 0, 0, qRound(0.14 * 255)), ratio);
    painter.setPen(QPen(kQuaternary.resolve(palette), 1));
    painter.setBrush(QuickAccessPreviewSlots::regularMaterial(palette));
    painter.drawRoundedRect(plate.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    const QRectF line(plate.left() + padX, plate.top() + padY, plate.width() - 2 * padX, lineHeight);
    drawCentred(painter, tintedSymbol(systemImage(action).toString(), 13, secondary(&source), ratio),
                QRectF(line.left(), line.top(), symbolWidth, line.height()));
    painter.setFont(font);
    painter.setPen(ColorToken{ColorToken::Source::primaryLabel, 1}.resolve(palette));
    painter.drawText(line.adjusted(symbolWidth + gap, 0, 1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    painter.end();
    return {pixmap, plate, plate.center().toPoint()};
}

} // namespace QuickAccessActionDragPreview

PreferencesQuickAccessActionCustomizationView::PreferencesQuickAccessActionCustomizationView(PreferencesQuickAccessActionEditorModel& editor,
                                                                                             PreferencesQuickAccessPreviewCardModel& card,
                                                                                             QuickAccessManager& manager, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    using namespace PreferencesPaneLayout;
    namespace T = L10n::PreferencesQuickAccess;
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);

    QVBoxLayout* preview = addGroup(form, T::previewSection());
    m_card = new PreferencesQuickAccessPreviewCard(card, manager.overlayScale(), 24, this);
    auto* centred = new QHBoxLayout;
    centred->setContentsMargins(0, 10, 0, 10);
    centred->addStretch(1);
    centred->addWidget(m_card);
    centred->addStretch(1);
    preview->addLayout(centred);

    QVBoxLayout* actions = addGroup(form, T::quickActionsSection());
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(10);
    auto* help = new QLabel(T::quickActionsDescription(), this);
    help->setWordWrap(true);
    help->setContentsMargins(10, 0, 10, 0);
    QFont font = help->font();
    font.setPointSizeF(font.pointSizeF() - 1);
    help->setFont(font);
    QPalette palette = help->palette();
    palette.setColor(QPalette::WindowText, secondary(help));
    help->setPalette(palette);
    column->addWidget(help);
    m_list = new QWidget(this);
    m_list->setObjectName(u"quickAccessActionList"_s);
    auto* list = new QVBoxLayout(m_list);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    for (const QuickAccessActionKind action : m_editor.actionOrder())
        m_rows.push_back(new ActionRow(m_editor, action, m_list));
    column->addWidget(m_list);
    auto* reset = new QPushButton(T::resetActions(), this);
    reset->setObjectName(u"resetActions"_s);
    column->addWidget(reset, 0, Qt::AlignRight);
    actions->addLayout(column);
    layoutRows();

    connect(reset, &QPushButton::clicked, &m_editor, &Editor::resetActions);
    connect(&m_editor, &Editor::changed, this, &PreferencesQuickAccessActionCustomizationView::layoutRows);
    connect(&m_editor, &Editor::dragStateChanged, this, [this, &card] {
        card.setReordering(m_editor.isReordering());
        for (QWidget* row : m_rows)
            static_cast<ActionRow*>(row)->refresh();
    });
    connect(&manager, &QuickAccessManager::settingsChanged, this, [this, &manager] { m_card->setScale(manager.overlayScale()); });
}

void PreferencesQuickAccessActionCustomizationView::layoutRows()
{
    // Rows are moved, never rebuilt, so the row being dragged (the drag's source) outlives the drag.
    auto* list = static_cast<QVBoxLayout*>(m_list->layout());
    const auto& order = m_editor.actionOrder();
    for (size_t index = 0; index < order.size(); ++index) {
        const auto found = std::ranges::find_if(m_rows, [&](QWidget* row) { return static_cast<ActionRow*>(row)->action() == order[index]; });
        if (found == m_rows.end())
            continue;
        auto* row = static_cast<ActionRow*>(*found);
        list->removeWidget(row);
        list->insertWidget(static_cast<int>(index), row);
        row->setPlace(static_cast<int>(index), index + 1 < order.size());
        row->refresh();
    }
    // Placed at once, so that the next row the pointer enters during a drag is the one shown there.
    list->activate();
}
