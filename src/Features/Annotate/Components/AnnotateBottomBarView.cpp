#include "Features/Annotate/Components/AnnotateBottomBarView.h"

#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/QuickAccess/QuickAccessActionConfigurationStore.h"
#include "Services/Cloud/CloudManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEnterEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

using namespace Qt::StringLiterals;
using Preparation = AnnotateState::DragToAppPreparationState;
using Source = ColorToken::Source;

namespace {

constexpr int kContentHeight = 32;
constexpr int kHPadding = 16;  // WindowSpacingConfiguration::bottomBarHPadding
constexpr int kVPadding = 10;  // WindowSpacingConfiguration::bottomBarVPadding
constexpr int kLeftSpacing = 10;
constexpr int kActionSpacing = 12;
constexpr int kProgressHeight = 3;
constexpr int kModeSwitchWidth = 220;
constexpr int kSectionTransitionMs = 160;

// The upload's line under the bar: the accent colour over the progress share, kept 3 points high
// and transparent while nothing uploads.
class ProgressLine : public QWidget {
public:
    explicit ProgressLine(AnnotateEditorCloudUpload& upload, QWidget* parent) : QWidget(parent), m_upload(upload)
    {
        setFixedHeight(kProgressHeight);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!m_upload.isUploading())
            return;
        QPainter painter(this);
        painter.fillRect(rect(), ColorToken{Source::secondaryLabel, 0.2}.resolve(palette()));
        painter.fillRect(QRectF(0, 0, width() * std::clamp(m_upload.progress(), 0.0, 1.0), height()),
                         ColorToken{Source::accent, 1}.resolve(palette()));
    }

private:
    AnnotateEditorCloudUpload& m_upload;
};

// The drag slot: a capsule with the hand symbol (a spinner while the file is prepared) and "Drag
// to app", painted under the drag-out view, which takes every pointer event.
class DragSlot : public QWidget {
public:
    DragSlot(AnnotateState& state, AnnotateDragHandleView* handle, QWidget* parent)
        : QWidget(parent), m_state(state), m_handle(handle)
    {
        handle->setParent(this);
        handle->installEventFilter(this);
        setToolTip(L10n::AnnotateUI::dragToAppHelp());
        m_spin.setInterval(60);
        connect(&m_spin, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
    }

    bool isCompact() const { return width() < int(AnnotateBottomBarView::centeredDragFullWidth); }
    bool isHovering() const { return m_hovering; }

    void stateChanged()
    {
        const bool preparing = m_state.dragToAppPreparationState() == Preparation::preparing;
        if (preparing && !m_spin.isActive())
            m_spin.start();
        else if (!preparing)
            m_spin.stop();
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_handle && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
            m_hovering = event->type() == QEvent::Enter;
            update();
        }
        return QWidget::eventFilter(watched, event);
    }

    void resizeEvent(QResizeEvent*) override { m_handle->setGeometry(rect()); }

    void paintEvent(QPaintEvent*) override
    {
        const Preparation preparation = m_state.dragToAppPreparationState();
        const AnnotateDragSlotLook look = annotateDragSlotLook(preparation, m_hovering);
        const QPalette& pal = palette();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const double radius = capsule.height() / 2;
        painter.setPen(QPen(look.border.resolve(pal), 1));
        painter.setBrush(look.background.resolve(pal));
        painter.drawRoundedRect(capsule, radius, radius);

        const QColor iconColor = ColorToken{m_hovering ? Source::primaryLabel : Source::secondaryLabel, 1}.resolve(pal);
        QFont font = this->font();
        font.setPixelSize(12);
        font.setWeight(QFont::Medium);
        const QString label = isCompact() ? QString() : L10n::AnnotateUI::dragToApp();
        const int iconSize = 13;
        const int spacing = label.isEmpty() ? 0 : 6;
        const int labelWidth = label.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(label);
        const int total = iconSize + spacing + labelWidth;
        const QRectF iconRect((width() - total) / 2.0, (height() - iconSize) / 2.0, iconSize, iconSize);
        if (preparation == Preparation::preparing) {
            painter.setPen(QPen(iconColor, 1.5, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawArc(iconRect.adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
        } else {
            painter.drawPixmap(iconRect.topLeft(), tintedSymbol(u"hand.draw"_s, iconSize, iconColor, devicePixelRatioF()));
        }
        if (!label.isEmpty()) {
            painter.setFont(font);
            painter.setPen(look.label.resolve(pal));
            painter.drawText(QRectF(iconRect.right() + spacing, 0, labelWidth + 1, height()),
                             Qt::AlignVCenter | Qt::AlignLeft, label);
        }
    }

private:
    AnnotateState& m_state;
    AnnotateDragHandleView* m_handle;
    bool m_hovering = false;
    QTimer m_spin;
    int m_angle = 0;
};

// Lays the sections out by hand: left and right at their natural widths, the drag slot centred
// over the row.
class ContentRow : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onResize;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        if (onResize)
            onResize();
    }
};

void fadeIn(QWidget* widget, bool animates)
{
    if (!animates)
        return;
    auto* effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", widget);
    animation->setDuration(kSectionTransitionMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    QObject::connect(animation, &QPropertyAnimation::finished, widget, [widget] { widget->setGraphicsEffect(nullptr); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace

// ---- pure rules

AnnotateBottomActionRegistration annotateBottomActionRegistration(const AnnotateState& state)
{
    return state.selectedTool() == AnnotationToolType::crop && state.isCropActive() ? AnnotateBottomActionRegistration::crop
                                                                                     : AnnotateBottomActionRegistration::annotateDefault;
}

double annotateCenteredDragWidth(double totalWidth, double leftWidth, double rightWidth)
{
    if (totalWidth <= 0)
        return AnnotateBottomBarView::centeredDragFullWidth;
    const double half = totalWidth * 0.5;
    const double available = 2 * std::min(half - leftWidth - AnnotateBottomBarView::centeredDragSideGap,
                                          half - rightWidth - AnnotateBottomBarView::centeredDragSideGap);
    if (AnnotateBottomBarView::centeredDragFullWidth <= available)
        return AnnotateBottomBarView::centeredDragFullWidth;
    if (AnnotateBottomBarView::centeredDragCompactWidth <= available)
        return AnnotateBottomBarView::centeredDragCompactWidth;
    return 0;
}

QString annotateBottomBarTooltip(const QString& title, const std::optional<QString>& shortcut)
{
    return shortcut ? L10n::Common::withShortcut(title, *shortcut) : title;
}

AnnotateDragSlotLook annotateDragSlotLook(Preparation preparation, bool hovering)
{
    switch (preparation) {
    case Preparation::unavailable:
        return {{Source::secondaryLabel, 0.6}, {Source::primaryLabel, 0.04}, {Source::primaryLabel, 0.08}};
    case Preparation::preparing:
        return {{Source::primaryLabel, 1}, {Source::accent, hovering ? 0.12 : 0.08}, {Source::accent, hovering ? 0.35 : 0.22}};
    case Preparation::ready:
        break;
    }
    return {{hovering ? Source::primaryLabel : Source::secondaryLabel, 1},
            {Source::primaryLabel, hovering ? 0.12 : 0.06},
            {Source::primaryLabel, hovering ? 0.20 : 0.10}};
}

namespace {

bool needsReupload(const AnnotateState& state)
{
    return state.requiresRenderedOutputForSharing() || state.isCloudStale();
}

bool isUploaded(const AnnotateState& state)
{
    return state.cloudURL().has_value() && !needsReupload(state);
}

}  // namespace

AnnotateCloudButtonLook annotateCloudButtonLook(const AnnotateState& state, bool isUploading,
                                                const std::optional<QString>& shortcut)
{
    if (isUploaded(state))
        return {u"checkmark.icloud"_s, L10n::AnnotateUI::uploadedToCloud(), 0.6, false};
    const QString title = state.cloudKey() ? L10n::AnnotateUI::reuploadToCloud() : L10n::AnnotateUI::uploadToCloud();
    return {u"icloud.and.arrow.up"_s, annotateBottomBarTooltip(title, shortcut), 1.0, !isUploading};
}

// ---- BottomBarButton

BottomBarButton::BottomBarButton(QString symbol, QString tooltip, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol))
{
    setToolTip(tooltip);
    setFixedSize(28, 28);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void BottomBarButton::setSymbol(const QString& symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    update();
}

void BottomBarButton::setContentOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void BottomBarButton::setColors(ColorToken foreground, std::optional<ColorToken> background, int symbolSize)
{
    m_foreground = foreground;
    m_background = background;
    m_symbolSize = symbolSize;
    update();
}

void BottomBarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity * (isEnabled() || m_opacity < 1 ? 1.0 : 0.5));
    const ColorToken background =
        m_background.value_or(m_hovering && isEnabled() ? ColorToken{Source::primaryLabel, 0.15} : ColorToken{});
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(path, background.resolve(palette()));
    drawCentred(painter, tintedSymbol(m_symbol, m_symbolSize, m_foreground.resolve(palette()), devicePixelRatioF()),
                QRectF(rect()));
}

void BottomBarButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void BottomBarButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

// ---- AnnotateBottomBarView

AnnotateBottomBarView::Dependencies AnnotateBottomBarView::defaultDependencies()
{
    return ProcessWiring<&AnnotateBottomBarView::defaultDependencies>::make();
}

AnnotateBottomBarView::AnnotateBottomBarView(AnnotateState& state, const AnnotateWindowEventRouter& router,
                                             Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_state(state), m_router(router), m_deps(std::move(dependencies))
{
    m_upload = new AnnotateEditorCloudUpload(
        m_state, m_deps.upload,
        {
            .showNotConfigured =
                [this] {
                    m_deps.dialogs.runAlert(window(), {.style = AnnotateAlertRequest::Style::informational,
                                                       .message = L10n::AnnotateUI::cloudNotConfiguredTitle(),
                                                       .informativeText = L10n::AnnotateUI::cloudNotConfiguredMessage(),
                                                       .buttons = {L10n::Common::ok()}});
                },
            .showRenderFailed =
                [this](const QString& message) {
                    m_deps.dialogs.showError(window(), L10n::AnnotateUI::uploadRenderFailedTitle(), message);
                },
            .closeWindow =
                [this] {
                    if (QWidget* w = m_router.window())
                        closeWindowDirectly(w);
                },
        },
        this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    m_mockupContainer = new QWidget(this);
    auto* mockupColumn = new QVBoxLayout(m_mockupContainer);
    mockupColumn->setContentsMargins(0, 0, 0, 0);
    mockupColumn->setSpacing(0);
    if (m_deps.makeMockupPresetRow) {
        if (QWidget* row = m_deps.makeMockupPresetRow(m_state, m_mockupContainer))
            mockupColumn->addWidget(row);
    }
    auto* divider = new QWidget(m_mockupContainer);
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    divider->setBackgroundRole(QPalette::Mid);
    mockupColumn->addWidget(divider);
    column->addWidget(m_mockupContainer);

    auto* row = new ContentRow(this);
    row->setFixedHeight(kContentHeight + 2 * kVPadding);
    row->onResize = [this] { layoutContentRow(); };
    m_contentRow = row;
    column->addWidget(m_contentRow);

    m_progressLine = new ProgressLine(*m_upload, this);
    column->addWidget(m_progressLine);

    buildLeftSection();
    m_rightSection = new QWidget(m_contentRow);
    auto* rightLayout = new QHBoxLayout(m_rightSection);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    buildActionButtons();

    m_dragHandle = new AnnotateDragHandleView(m_state, m_router, m_deps.drag, this);
    m_dragSlot = new DragSlot(m_state, m_dragHandle, m_contentRow);

    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(0);
    connect(&m_refreshTimer, &QTimer::timeout, this, &AnnotateBottomBarView::refresh);
    using StateSignal = void (AnnotateState::*)();
    for (StateSignal signal :
         {&AnnotateState::sourceImageChanged, &AnnotateState::sourceURLChanged, &AnnotateState::cloudURLChanged,
          &AnnotateState::cloudKeyChanged, &AnnotateState::isCloudStaleChanged, &AnnotateState::selectedToolChanged,
          &AnnotateState::editorModeChanged, &AnnotateState::isPinnedChanged, &AnnotateState::dragToAppPreparationStateChanged,
          &AnnotateState::hasUnsavedChangesChanged, &AnnotateState::isDefaultCanvasPresetAutoAppliedChanged,
          &AnnotateState::isCropActiveChanged, &AnnotateState::zoomLevelChanged, &AnnotateState::fitScaleChanged,
          &AnnotateState::baseCanvasDisplaySizeChanged, &AnnotateState::panOffsetChanged,
          &AnnotateState::isCanvasPanningModeChanged})
        connect(&m_state, signal, this, &AnnotateBottomBarView::scheduleRefresh);
    connect(&m_deps.shortcuts, &AnnotateShortcutManager::actionShortcutChanged, this, &AnnotateBottomBarView::scheduleRefresh);
    connect(&m_deps.shortcuts, &AnnotateShortcutManager::disabledActionShortcutsChanged, this,
            &AnnotateBottomBarView::scheduleRefresh);
    connect(&m_deps.quickAccessActions, &QuickAccessActionConfigurationStore::enabledActionsChanged, this,
            &AnnotateBottomBarView::scheduleRefresh);
    if (m_deps.observeCloudConfiguration)
        m_deps.observeCloudConfiguration(this, [this] { scheduleRefresh(); });
    connect(m_upload, &AnnotateEditorCloudUpload::uploadingChanged, this, &AnnotateBottomBarView::scheduleRefresh);
    connect(m_upload, &AnnotateEditorCloudUpload::progressChanged, m_progressLine, qOverload<>(&QWidget::update));
    router.subscribe(AnnotateNotification::cloudUpload, this, [this](const QVariantMap&) { handleCloudUploadCommand(); });

    refresh();
}

AnnotateBottomBarView::~AnnotateBottomBarView() = default;

void AnnotateBottomBarView::buildLeftSection()
{
    m_leftSection = new QWidget(m_contentRow);
    auto* layout = new QHBoxLayout(m_leftSection);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kLeftSpacing);

    m_zoomButton = new QToolButton(m_leftSection);
    m_zoomButton->setObjectName(u"zoomMenuButton"_s);
    m_zoomButton->setPopupMode(QToolButton::InstantPopup);
    m_zoomButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_zoomButton->setLayoutDirection(Qt::RightToLeft);  // the chevron after the percent
    m_zoomButton->setIconSize(QSize(8, 8));
    m_zoomButton->setFocusPolicy(Qt::NoFocus);
    QFont zoomFont = m_zoomButton->font();
    zoomFont.setPixelSize(12);
    zoomFont.setWeight(QFont::Medium);
    m_zoomButton->setFont(zoomFont);
    m_zoomMenu = new QMenu(m_zoomButton);
    m_zoomButton->setMenu(m_zoomMenu);
    connect(m_zoomMenu, &QMenu::aboutToShow, this, &AnnotateBottomBarView::rebuildZoomMenu);
    layout->addWidget(m_zoomButton);

    m_panButton = new BottomBarButton(u"hand.draw"_s, u"Move canvas"_s, [this] {
        m_state.setIsCanvasPanningMode(!m_state.isCanvasPanningMode());
    }, m_leftSection);
    m_panButton->setObjectName(u"panButton"_s);
    layout->addWidget(m_panButton);

    auto* modes = new QWidget(m_leftSection);
    modes->setFixedWidth(kModeSwitchWidth);
    auto* modesLayout = new QHBoxLayout(modes);
    modesLayout->setContentsMargins(0, 0, 0, 0);
    modesLayout->setSpacing(0);
    m_modeGroup = new QButtonGroup(modes);
    m_modeGroup->setExclusive(true);
    const struct {
        AnnotateEditorMode mode;
        QString (*label)();
        QString symbol;
    } segments[] = {
        {AnnotateEditorMode::annotate, &L10n::AnnotateUI::modeAnnotate, u"pencil.and.outline"_s},
        {AnnotateEditorMode::mockup, &L10n::AnnotateUI::modeMockup, u"cube.transparent"_s},
        {AnnotateEditorMode::preview, &L10n::AnnotateUI::modePreview, u"eye"_s},
    };
    for (const auto& segment : segments) {
        auto* button = new QToolButton(modes);
        button->setObjectName(u"mode."_s + toRaw(segment.mode).toString());
        button->setCheckable(true);
        button->setText(segment.label());
        button->setIcon(SymbolIcon::named(segment.symbol));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(12, 12));
        QFont segmentFont = button->font();
        segmentFont.setPixelSize(11);
        button->setFont(segmentFont);
        button->setStyleSheet(u"QToolButton { padding: 2px 3px; }"_s);
        button->setMinimumWidth(0);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::NoFocus);
        const AnnotateEditorMode mode = segment.mode;
        connect(button, &QToolButton::clicked, this, [this, mode] { m_state.setEditorMode(mode); });
        m_modeGroup->addButton(button, int(mode));
        modesLayout->addWidget(button);
    }
    layout->addWidget(modes);
}

void AnnotateBottomBarView::buildActionButtons()
{
    m_actionButtons = new QWidget(m_rightSection);
    auto* layout = new QHBoxLayout(m_actionButtons);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kActionSpacing);
    auto add = [&](const QString& name, const QString& symbol, const QString& tooltip, std::function<void()> action) {
        auto* button = new BottomBarButton(symbol, tooltip, std::move(action), m_actionButtons);
        button->setObjectName(name);
        layout->addWidget(button);
        return button;
    };
    add(u"newWindowButton"_s, u"plus.rectangle.on.rectangle"_s, L10n::AnnotateUI::newWindow(), [this] { openNewWindow(); });
    BottomBarButton* shareButton = add(u"shareButton"_s, u"square.and.arrow.up"_s, L10n::Common::share(), {});
    connect(shareButton, &QAbstractButton::clicked, this, [this] { share(); });
    m_cloudButton = add(u"cloudUploadButton"_s, u"icloud.and.arrow.up"_s, QString(), [this] { cloudButtonClicked(); });
    m_pinButton = add(u"pinButton"_s, u"pin"_s, QString(), [this] { pin(); });
    m_copyButton = add(u"copyButton"_s, u"doc.on.doc"_s, QString(), [this] { copyToClipboard(); });
    m_deleteButton = add(u"deleteButton"_s, u"trash"_s, L10n::Common::deleteAction(), [this] { confirmAndDeleteImage(); });
    m_rightSection->layout()->addWidget(m_actionButtons);
}

std::optional<QString> AnnotateBottomBarView::shortcutText(AnnotateActionShortcutKind kind) const
{
    if (m_deps.shortcuts.disabledActionShortcuts().contains(kind))
        return std::nullopt;
    const std::optional<ShortcutConfig> shortcut = m_deps.shortcuts.shortcut(kind);
    if (!shortcut)
        return std::nullopt;
    return shortcut->displayString();
}

QWidget* AnnotateBottomBarView::keyWindow() const
{
    return m_deps.keyWindow ? m_deps.keyWindow() : QApplication::activeWindow();
}

bool AnnotateBottomBarView::canUpload() const
{
    return m_deps.upload.cloud.isConfigured() && m_deps.quickAccessActions.isEnabled(QuickAccessActionKind::uploadToCloud);
}

AnnotateCloudButtonLook AnnotateBottomBarView::cloudButtonLook() const
{
    return annotateCloudButtonLook(m_state, m_upload->isUploading(), shortcutText(AnnotateActionShortcutKind::cloudUpload));
}

double AnnotateBottomBarView::centeredDragWidth(double totalWidth) const
{
    return annotateCenteredDragWidth(totalWidth, m_measuredLeftWidth, m_measuredRightWidth);
}

QString AnnotateBottomBarView::zoomMenuTitle() const
{
    return QString::number(m_state.currentDisplayedZoomPercent()) + u'%';
}

QMenu* AnnotateBottomBarView::rebuildZoomMenu()
{
    m_zoomMenu->clear();
    for (int percent : m_state.zoomMenuPresetPercents()) {
        m_zoomMenu->addAction(QString::number(percent) + u'%', this,
                              [this, percent] { animateZoom(m_state.zoomLevelForDisplayedPercent(percent)); });
    }
    m_zoomMenu->addSeparator();
    m_zoomMenu->addAction(u"1:1"_s, this, [this] { animateZoom(m_state.actualPixelZoomLevel()); });
    m_zoomMenu->addAction(L10n::AnnotateUI::fitWithShortcut(u"Ctrl+0"_s), this, [this] { animateZoom(1.0); });
    return m_zoomMenu;
}

void AnnotateBottomBarView::animateZoom(double target)
{
    if (!m_deps.animates) {
        m_state.setZoomLevel(target);
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(m_state.zoomLevel());
    animation->setEndValue(target);
    animation->setDuration(150);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_state.setZoomLevel(value.toDouble()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void AnnotateBottomBarView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || !m_modeGroup || !m_zoomButton)
        return;
    // A widget with a style sheet keeps the palette it was polished with: polished again, its
    // text takes the new scheme's colours.
    for (QAbstractButton* mode : m_modeGroup->buttons()) {
        mode->style()->unpolish(mode);
        mode->style()->polish(mode);
    }
    m_zoomButton->style()->unpolish(m_zoomButton);
    m_zoomButton->style()->polish(m_zoomButton);
    refresh();
}

void AnnotateBottomBarView::refresh()
{
    m_refreshTimer.stop();
    m_mockupContainer->setVisible(m_state.editorMode() == AnnotateEditorMode::mockup);

    m_zoomButton->setText(zoomMenuTitle());
    m_zoomButton->setIcon(QIcon(tintedSymbol(u"chevron.down"_s, 8, ColorToken{Source::secondaryLabel, 1}.resolve(palette()),
                                             devicePixelRatioF())));
    const QColor zoomBackground = ColorToken{Source::primaryLabel, 0.1}.resolve(palette());
    m_zoomButton->setStyleSheet(u"QToolButton { background: rgba(%1,%2,%3,%4); border: none; border-radius: 6px; "
                                "padding: 6px 10px; } QToolButton::menu-indicator { image: none; width: 0px; }"_s
                                    .arg(zoomBackground.red())
                                    .arg(zoomBackground.green())
                                    .arg(zoomBackground.blue())
                                    .arg(zoomBackground.alphaF()));

    const bool panning = m_state.isCanvasPanningMode();
    m_panButton->setSymbol(panning ? u"hand.draw.fill"_s : u"hand.draw"_s);
    m_panButton->setColors(ColorToken{panning ? Source::accent : Source::secondaryLabel, 1},
                           panning ? ColorToken{Source::accent, 0.16} : ColorToken{Source::primaryLabel, 0.08}, 13);
    m_panButton->setEnabled(m_state.canPanInteractively());
    if (QAbstractButton* mode = m_modeGroup->button(int(m_state.editorMode())))
        mode->setChecked(true);

    // Action buttons.
    m_cloudButton->setVisible(canUpload());
    const AnnotateCloudButtonLook cloud = cloudButtonLook();
    m_cloudButton->setSymbol(cloud.symbol);
    m_cloudButton->setToolTip(cloud.tooltip);
    m_cloudButton->setContentOpacity(cloud.opacity);
    m_cloudButton->setEnabled(cloud.isEnabled);
    const bool pinned = m_state.isPinned();
    m_pinButton->setSymbol(pinned ? u"pin.fill"_s : u"pin"_s);
    m_pinButton->setToolTip(annotateBottomBarTooltip(pinned ? L10n::AnnotateUI::unpinWindow() : L10n::AnnotateUI::pinWindow(),
                                                     shortcutText(AnnotateActionShortcutKind::togglePin)));
    m_copyButton->setToolTip(annotateBottomBarTooltip(L10n::AnnotateUI::copyToClipboard(),
                                                      shortcutText(AnnotateActionShortcutKind::copyAndClose)));
    const bool hasFile = m_state.sourceURL().has_value();
    m_deleteButton->setEnabled(hasFile);
    m_deleteButton->setContentOpacity(hasFile ? 1.0 : 0.5);

    updateRightSection();
    static_cast<DragSlot*>(m_dragSlot)->stateChanged();
    m_progressLine->update();
    layoutContentRow();
}

void AnnotateBottomBarView::updateRightSection()
{
    const AnnotateBottomActionRegistration registration = activeActionRegistration();
    if (m_shownRegistration == registration)
        return;
    const bool isFirst = !m_shownRegistration;
    m_shownRegistration = registration;
    if (registration == AnnotateBottomActionRegistration::crop) {
        m_actionButtons->hide();
        QWidget* toolbar = m_deps.makeCropToolbar ? m_deps.makeCropToolbar(m_state, m_rightSection) : nullptr;
        m_cropToolbar = toolbar;
        if (toolbar) {
            m_rightSection->layout()->addWidget(toolbar);
            toolbar->show();
            fadeIn(toolbar, m_deps.animates);
        }
    } else {
        if (m_cropToolbar) {
            // Out of the section's measured width at once; deleted once its own events are done.
            m_cropToolbar->hide();
            m_rightSection->layout()->removeWidget(m_cropToolbar);
            m_cropToolbar->deleteLater();
        }
        m_cropToolbar = nullptr;
        m_actionButtons->show();
        if (!isFirst)
            fadeIn(m_actionButtons, m_deps.animates);
    }
}

void AnnotateBottomBarView::layoutContentRow()
{
    const int rowWidth = m_contentRow->width();
    const double contentWidth = rowWidth - 2 * kHPadding;
    const QSize left = m_leftSection->sizeHint();
    // A button shown or hidden since the last pass counts now, not one pass later.
    for (QWidget* section : {m_actionButtons, m_rightSection})
        if (QLayout* layout = section ? section->layout() : nullptr) {
            layout->invalidate();
            layout->activate();
        }
    m_rightSection->adjustSize();
    const QSize right = m_rightSection->sizeHint();
    m_measuredLeftWidth = left.width();
    m_measuredRightWidth = right.width();
    m_leftSection->setGeometry(kHPadding, kVPadding + (kContentHeight - left.height()) / 2, left.width(), left.height());
    m_rightSection->setGeometry(rowWidth - kHPadding - right.width(), kVPadding + (kContentHeight - right.height()) / 2,
                                right.width(), right.height());

    const double dragWidth = centeredDragWidth(contentWidth);
    const bool showsHandle =
        m_state.hasImage() && activeActionRegistration() == AnnotateBottomActionRegistration::annotateDefault && dragWidth > 0;
    m_dragSlot->setVisible(showsHandle);
    if (showsHandle) {
        const double centreX = kHPadding + contentWidth / 2;
        m_dragSlot->setGeometry(int(std::lround(centreX - dragWidth / 2)), kVPadding, int(dragWidth), kContentHeight);
        m_dragSlot->raise();
    }
}

// ---- actions

void AnnotateBottomBarView::openNewWindow()
{
    if (m_deps.openEmptyAnnotation)
        m_deps.openEmptyAnnotation();
}

void AnnotateBottomBarView::share()
{
    QWidget* window = keyWindow();
    if (!window || !m_deps.share)
        return;
    m_deps.share(m_state, findChild<QWidget*>(u"shareButton"_s));
}

void AnnotateBottomBarView::pin()
{
    QWidget* window = keyWindow();
    if (!window)
        return;
    const bool wasPinned = m_state.isPinned();
    if (auto* editor = qobject_cast<AnnotateWindow*>(window)) {
        // The editor window decides its level while focused and rests at this one otherwise.
        editor->setRestingLevel(wasPinned ? AnnotateWindowRestingLevel::normal : AnnotateWindowRestingLevel::floating);
    } else {
        const bool visible = window->isVisible();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, !wasPinned);
        if (visible)
            window->show();
    }
    m_state.setIsPinned(!wasPinned);
}

void AnnotateBottomBarView::closeWindowDirectly(QWidget* window)
{
    if (m_deps.closeWindow)
        m_deps.closeWindow(window);
    else if (auto* editor = qobject_cast<AnnotateWindow*>(window))
        editor->closeNow();
    else
        window->close();
}

void AnnotateBottomBarView::copyToClipboard()
{
    if (QWidget* window = keyWindow())
        m_router.center().post(AnnotateNotification::copyAndClose, window);
}

void AnnotateBottomBarView::confirmAndDeleteImage()
{
    const std::optional<QString> path = m_state.sourcePath();
    QWidget* window = keyWindow();
    if (!path || !window)
        return;
    const QString fileName = QFileInfo(*path).fileName();
    const AnnotateAlertAnswer answer =
        m_deps.dialogs.runAlert(window, {.style = AnnotateAlertRequest::Style::warning,
                                         .message = L10n::AnnotateUI::deleteDadevovizaTitle(),
                                         .informativeText = L10n::AnnotateUI::deleteDadevovizaMessage(fileName),
                                         .buttons = {L10n::Common::deleteAction(), L10n::Common::cancel()}});
    if (answer.button != 0)
        return;

    // The file goes first: while it cannot be trashed its records, session and card stay with it.
    ScopedAccess fileAccess = m_deps.upload.fileAccess.beginAccessingURL(*path);
    ScopedAccess folderAccess = m_deps.upload.fileAccess.beginAccessingURL(QFileInfo(*path).absolutePath());
    const std::expected<void, QString> trashed =
        m_deps.moveToTrash ? m_deps.moveToTrash(*path) : std::unexpected(QString());
    folderAccess.stop();
    fileAccess.stop();
    if (!trashed) {
        m_deps.logger.logError(DiagnosticLogCategory::fileAccess,
                               DiagnosticErrorInfo{u"QFileDevice"_s, 0, trashed.error(), std::nullopt},
                               u"Annotate delete failed"_s, {{u"fileName"_s, fileName}});
        m_deps.dialogs.showError(window, L10n::AnnotateUI::deleteDadevovizaFailedTitle(),
                                 L10n::AnnotateUI::deleteDadevovizaFailedMessage(fileName, trashed.error()));
        return;
    }
    if (m_deps.removeHistoryRecords)
        m_deps.removeHistoryRecords(*path);
    if (m_deps.deleteSession)
        m_deps.deleteSession(*path);
    if (const std::optional<QUuid>& card = m_state.quickAccessItemId(); card && m_deps.removeQuickAccessItem)
        m_deps.removeQuickAccessItem(*card);
    m_state.setHasUnsavedChanges(false);
    closeWindowDirectly(window);
}

void AnnotateBottomBarView::cloudButtonClicked()
{
    if (m_upload->isUploading())
        return;
    if (m_state.cloudKey() && needsReupload(m_state)) {
        const AnnotateAlertAnswer answer =
            m_deps.dialogs.runAlert(window(), {.style = AnnotateAlertRequest::Style::warning,
                                               .message = L10n::AnnotateUI::overwriteCloudFileTitle(),
                                               .informativeText = L10n::AnnotateUI::overwriteCloudFileMessage(),
                                               .buttons = {L10n::Common::overwrite(), L10n::Common::cancel()}});
        if (answer.button != 0)
            return;
    }
    handleCloudUpload();
}

void AnnotateBottomBarView::handleCloudUploadCommand()
{
    if (!canUpload() || m_upload->isUploading() || isUploaded(m_state))
        return;
    cloudButtonClicked();
}

void AnnotateBottomBarView::handleCloudUpload()
{
    m_upload->start();
}
