#include "Features/History/HistoryFloatingContentView.h"

#include "Features/History/HistoryBackdropView.h"
#include "Features/History/HistoryCardAppearance.h"
#include "Features/History/HistoryCompactCarouselView.h"
#include "Features/History/HistoryCompactContentView.h"
#include "Features/History/HistoryExpandedGridView.h"
#include "Features/History/HistoryFloatingLayout.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/History/HistoryPaintCache.h"
#include "Features/History/HistoryPanelControls.h"
#include "Features/History/HistoryScrollController.h"
#include "Features/History/HistorySearchViewModel.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Settings/HistorySettings.h"
#include "Shared/Styles/ThemeManager.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using Mode = HistoryFloatingPresentationMode;

// The panel's 1-point border over everything: white at 0.1 in the dark scheme, 0.72 otherwise.
// Drawn once for its size: it shows again over every repaint beneath it.
class PanelBorder final : public QWidget {
public:
    explicit PanelBorder(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    ColorScheme scheme = ColorScheme::light;

    void setOutline(double scale, double radius)
    {
        if (scale == m_scale && radius == m_radius)
            return;
        m_scale = scale;
        m_radius = radius;
        updateMask();
        update();
    }

protected:
    void resizeEvent(QResizeEvent*) override { updateMask(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        m_painted.draw(painter, *this, std::tuple(m_scale, m_radius, scheme), [this](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(m_scale, m_scale);
            const QRectF r = QRectF(QPointF(0, 0), QSizeF(size()) / m_scale).adjusted(0.5, 0.5, -0.5, -0.5);
            p.setPen(QPen(HistoryChrome::white(scheme == ColorScheme::dark ? 0.1 : 0.72), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r, m_radius, m_radius);
        });
    }

private:
    // Only the band along the edges and the corners holds the outline: a repaint inside the
    // panel does not put the border's clear pixels down again.
    void updateMask()
    {
        const int w = width(), h = height();
        const int edge = int(std::ceil(1.5 * m_scale)) + 1;
        const int corner = int(std::ceil((m_radius + 1.5) * m_scale)) + 1;
        if (w <= 2 * corner || h <= 2 * corner) {
            clearMask();
            return;
        }
        QRegion inside(corner, edge, w - 2 * corner, h - 2 * edge);
        inside += QRect(edge, corner, w - 2 * edge, h - 2 * corner);
        setMask(QRegion(rect()) - inside);
    }

    double m_scale = 1;
    double m_radius = 30;

    HistoryPaintCache<std::tuple<double, double, ColorScheme>> m_painted;
};

const Clock& fallbackClock()
{
    static const SystemClock clock;
    return clock;
}

const QString kCopySelection = u"historyCopySelection"_s;
const QString kActivateSelection = u"historyActivateSelection"_s;
const QString kDeleteSelection = u"historyDeleteSelection"_s;
const QString kSelectAll = u"historySelectAll"_s;

} // namespace

HistoryFloatingContentView::Dependencies HistoryFloatingContentView::defaultDependencies()
{
    return ProcessWiring<&HistoryFloatingContentView::defaultDependencies>::make();
}

HistoryMotion HistoryFloatingContentView::compactFilterMotion()
{
    return HistoryMotion::spring(0.22, 0.9);
}

HistoryMotion HistoryFloatingContentView::expandedFilterMotion()
{
    return HistoryMotion::spring(0.24, 0.9);
}

HistoryFloatingContentView::HistoryFloatingContentView(HistoryFloatingManager& manager, Dependencies dependencies, QWidget* parent)
    : QWidget(parent)
    , m_manager(manager)
    , m_d(std::move(dependencies))
{
    const Clock& clock = m_d.clock ? *m_d.clock : fallbackClock();
    m_state = std::make_unique<HistoryFloatingContentState>(HistoryFloatingContentState::Dependencies {.actions = m_d.actions,
        .clock = &clock,
        .focusPanel =
            [this] {
                if (m_d.focusPanel)
                    m_d.focusPanel();
            },
        .preloadThumbnails = m_d.preloadThumbnails,
        .showExpanded = [this](std::optional<CaptureHistoryType> filter) { m_manager.showExpanded(filter); },
        .gridBecameReady = [this] { sync(); }});
    m_search = new HistorySearchViewModel(clock, this);
    m_scroll = new HistoryScrollController(this);
    m_backdrop = new HistoryBackdropView({}, this);
    m_compact = new HistoryCompactContentView(m_d.compactCard, this);
    m_expanded = new HistoryExpandedContentView(m_d.expandedCard, m_d.emptyState, *m_scroll, this);
    m_border = new PanelBorder(this);
    m_expanded->setReduceMotion(m_d.reduceMotion);

    // The compact strip.
    connect(m_compact, &HistoryCompactContentView::filterPicked, this, [this](std::optional<CaptureHistoryType> filter) {
        withMotion(compactFilterMotion(), [&] {
            m_state->selectCompactFilter(filter);
            sync();
        });
    });
    connect(m_compact, &HistoryCompactContentView::openFullHistoryClicked, this, [this] { m_state->openFullHistory(); });
    connect(m_compact, &HistoryCompactContentView::recordSelected, this, [this](const CaptureHistoryRecord& record) {
        m_state->selectRecord(record);
        sync();
    });
    connect(m_compact, &HistoryCompactContentView::scrollOffsetChanged, this,
        [this](double offset) { m_state->setCompactScrollOffset(offset); });
    connect(&m_compact->carousel(), &HistoryCompactCarouselView::reservedScrollAxisChanged, this,
        [this](std::optional<QuickAccessDragScrollAxis> axis) {
            if (m_d.compactScrollAxisChanged)
                m_d.compactScrollAxisChanged(axis);
        });
    // The browser.
    connect(m_expanded, &HistoryExpandedContentView::filterPicked, this, [this](std::optional<CaptureHistoryType> filter) {
        withMotion(expandedFilterMotion(), [&] { m_manager.setExpandedFilter(filter); });
    });
    connect(m_expanded, &HistoryExpandedContentView::timeFilterPicked, this,
        [this](HistoryFloatingTimeFilter filter) { withMotion(expandedFilterMotion(), [&] { m_manager.setExpandedTimeFilter(filter); }); });
    connect(
        m_expanded, &HistoryExpandedContentView::searchTextEdited, this, [this](const QString& text) { m_manager.setSearchText(text); });
    connect(m_expanded, &HistoryExpandedContentView::collapseClicked, this, [this] { m_manager.collapse(); });
    connect(m_expanded, &HistoryExpandedContentView::cardTapped, this, &HistoryFloatingContentView::cardTapped);
    connect(m_expanded, &HistoryExpandedContentView::selectAllClicked, this, [this] {
        m_state->selectAllExpandedRecords();
        sync();
    });
    connect(m_expanded, &HistoryExpandedContentView::clearSelectionClicked, this, [this] {
        m_state->clearExpandedSelection();
        sync();
    });
    connect(m_expanded, &HistoryExpandedContentView::deleteClicked, this, [this] {
        m_state->deleteSelectedRecords();
        sync();
    });
    connect(&m_expanded->grid(), &HistoryExpandedGridView::reservedScrollAxisChanged, this,
        [this](std::optional<QuickAccessDragScrollAxis> axis) {
            if (m_d.expandedScrollAxisChanged)
                m_d.expandedScrollAxisChanged(axis);
        });
    // Pin and close in both presentations.
    connect(m_compact, &HistoryCompactContentView::togglePinClicked, this, [this] {
        if (m_d.togglePin)
            m_d.togglePin();
    });
    connect(m_expanded, &HistoryExpandedContentView::togglePinClicked, this, [this] {
        if (m_d.togglePin)
            m_d.togglePin();
    });
    connect(m_compact, &HistoryCompactContentView::closeClicked, this, [this] {
        if (m_d.hidePanel)
            m_d.hidePanel();
    });
    connect(m_expanded, &HistoryExpandedContentView::closeClicked, this, [this] {
        if (m_d.hidePanel)
            m_d.hidePanel();
    });

    // Inputs: the store, the search model, the manager, the theme and the settings.
    if (m_d.store)
        connect(m_d.store, &CaptureHistoryStore::recordsChanged, this, &HistoryFloatingContentView::recordsChanged);
    connect(m_search, &HistorySearchViewModel::filteredRecordsChanged, this, [this] {
        m_state->setExpandedRecords(m_search->filteredRecords());
        sync();
    });
    connect(&m_manager, &HistoryFloatingManager::presentationModeChanged, this, &HistoryFloatingContentView::presentationModeChanged);
    connect(&m_manager, &HistoryFloatingManager::settingsChanged, this, &HistoryFloatingContentView::settingsChanged);
    connect(&m_manager, &HistoryFloatingManager::pinnedChanged, this, &HistoryFloatingContentView::sync);
    connect(&m_manager, &HistoryFloatingManager::searchTextChanged, this, [this] {
        m_search->setSearchText(m_manager.searchText());
        sync();
    });
    connect(&m_manager, &HistoryFloatingManager::expandedFilterChanged, this, [this] {
        m_search->setTypeFilter(m_manager.expandedFilter());
        sync();
    });
    connect(&m_manager, &HistoryFloatingManager::expandedTimeFilterChanged, this, [this] {
        m_search->setTimeFilter(m_manager.expandedTimeFilter());
        sync();
    });
    if (m_d.theme)
        connect(m_d.theme, &ThemeManager::systemAppearanceChanged, this, &HistoryFloatingContentView::restyle);
    if (m_d.defaults)
        connect(m_d.defaults, &UserDefaults::changed, this, [this](const QString& key) {
            if (key == HistorySettingKeys::backgroundStyle.key)
                restyle();
        });

    // Laid out before the first state arrives: the strip reveals its selection in its real width.
    resize(sizeHint());
    relayout();
    m_state->setDefaultFilter(m_manager.defaultFilter());
    m_state->setMaxDisplayedItems(m_manager.maxDisplayedItems());
    m_state->setPresentationMode(m_manager.presentationMode());
    m_search->setSearchText(m_manager.searchText());
    m_search->setTypeFilter(m_manager.expandedFilter());
    m_search->setTimeFilter(m_manager.expandedTimeFilter());
    recordsChanged();
    observeNotifications();
    restyle();
}

HistoryFloatingContentView::~HistoryFloatingContentView()
{
    // The presentations use the state and the scroll controller: they go first.
    delete m_expanded;
    delete m_compact;
    if (m_d.notifications)
        for (quint64 token : std::as_const(m_observers))
            m_d.notifications->removeObserver(token);
}

void HistoryFloatingContentView::observeNotifications()
{
    if (!m_d.notifications)
        return;
    const auto observe = [this](const QString& name, std::function<void()> action) {
        m_observers.append(m_d.notifications->addObserver(
            name,
            [this, action](const Notification& notification) {
                if (!isFromHostPanel(notification.sender))
                    return;
                action();
                sync();
            },
            nullptr, this));
    };
    observe(kCopySelection, [this] { m_state->copySelectedRecord(); });
    observe(kActivateSelection, [this] { m_state->openSelectedRecord(); });
    observe(kDeleteSelection, [this] { m_state->deleteSelectedRecords(); });
    observe(kSelectAll, [this] {
        if (m_state->presentationMode() == Mode::expanded)
            m_state->selectAllExpandedRecords();
    });
}

// The sender is compared by address with the hosting window before anything is read from it.
bool HistoryFloatingContentView::isFromHostPanel(const void* sender) const
{
    const QWidget* panel = window();
    return sender && panel && panel != this && sender == static_cast<const void*>(panel) && panel->inherits("HistoryFloatingPanel");
}

void HistoryFloatingContentView::recordsChanged()
{
    const QList<CaptureHistoryRecord> records = m_d.store ? m_d.store->records() : QList<CaptureHistoryRecord>();
    m_state->setRecords(records);
    m_search->setRecords(records);
    sync();
}

void HistoryFloatingContentView::settingsChanged()
{
    m_state->setDefaultFilter(m_manager.defaultFilter());
    m_state->setMaxDisplayedItems(m_manager.maxDisplayedItems());
    relayout();
    sync();
}

void HistoryFloatingContentView::presentationModeChanged()
{
    m_state->setPresentationMode(m_manager.presentationMode());
    relayout();
    sync();
}

void HistoryFloatingContentView::cardTapped(const CaptureHistoryRecord& record, Qt::KeyboardModifiers modifiers)
{
    m_state->selectExpandedRecord(record, modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier));
    sync();
}

void HistoryFloatingContentView::showEvent(QShowEvent*)
{
    m_state->appeared();
    relayout();
    sync();
}

void HistoryFloatingContentView::hideEvent(QHideEvent*)
{
    m_state->disappeared();
}

void HistoryFloatingContentView::resizeEvent(QResizeEvent*)
{
    relayout();
}

ColorScheme HistoryFloatingContentView::colorScheme() const
{
    return m_d.theme ? m_d.theme->systemAppearance() : ColorScheme::light;
}

HistoryBackgroundStyle HistoryFloatingContentView::backgroundStyle() const
{
    return m_d.defaults ? currentStoredHistoryBackgroundStyle(*m_d.defaults) : HistoryBackgroundStyle::hud;
}

double HistoryFloatingContentView::resolvedPanelScale() const
{
    const QScreen* screen = m_d.activeScreen ? m_d.activeScreen() : nullptr;
    return HistoryFloatingLayout::effectiveScale(m_manager.panelScale(), m_manager.presentationMode(), screen);
}

QSize HistoryFloatingContentView::scaledPanelSize() const
{
    const QSizeF size = HistoryFloatingLayout::basePanelSize(m_manager.presentationMode()) * resolvedPanelScale();
    return {qRound(size.width()), qRound(size.height())};
}

QSize HistoryFloatingContentView::sizeHint() const
{
    return scaledPanelSize();
}

void HistoryFloatingContentView::restyle()
{
    const ColorScheme scheme = colorScheme();
    const HistoryBackgroundStyle style = backgroundStyle();
    HistoryBackdropLook look = m_backdrop->look();
    look.style = style;
    look.scheme = scheme;
    look.appearance = m_d.theme ? m_d.theme->preferredAppearance() : AppearanceMode::system;
    m_backdrop->setLook(look);
    const QPalette cards = historySchemePalette(scheme, QApplication::palette());
    m_compact->setPalette(cards);
    m_expanded->setPalette(cards);
    m_compact->setColorScheme(scheme);
    m_expanded->setLook(scheme, style);
    static_cast<PanelBorder*>(m_border)->scheme = scheme;
    m_border->update();
    if (m_d.backgroundStyleChanged)
        m_d.backgroundStyleChanged(style);
}

// The presentation at its base size, scaled, centred in the view.
void HistoryFloatingContentView::relayout()
{
    const Mode mode = m_manager.presentationMode();
    const double scale = resolvedPanelScale();
    if (scale != m_lastScale) {
        m_lastScale = scale;
        m_backdrop->setPanelScale(scale);
        m_compact->setPanelScale(scale);
        m_expanded->setPanelScale(scale);
        updateGeometry();
    }
    const QSize scaled = scaledPanelSize();
    const QRect frame(QPoint((width() - scaled.width()) / 2, (height() - scaled.height()) / 2), scaled);
    for (QWidget* layer :
        {static_cast<QWidget*>(m_backdrop), static_cast<QWidget*>(m_compact), static_cast<QWidget*>(m_expanded), m_border})
        layer->setGeometry(frame);
    auto* border = static_cast<PanelBorder*>(m_border);
    const double radius = HistoryFloatingLayout::baseCornerRadius(mode);
    border->setOutline(scale, radius);
    // The backdrop keeps to the panel's rounded outline, so a translucent panel's corners stay clear.
    HistoryBackdropLook look = m_backdrop->look();
    look.cornerRadius = radius;
    m_backdrop->setLook(look);
    m_compact->setVisible(mode == Mode::compact);
    m_expanded->setVisible(mode == Mode::expanded);
    m_border->raise();
}

void HistoryFloatingContentView::withMotion(const HistoryMotion& motion, const std::function<void()>& change)
{
    const bool reduced = m_d.reduceMotion && m_d.reduceMotion();
    m_motion = reduced ? std::nullopt : std::optional(motion);
    change();
    m_motion.reset();
}

// Pushes the state into the presentation shown.
void HistoryFloatingContentView::sync()
{
    const HistoryFloatingContentState& s = *m_state;
    if (s.presentationMode() == Mode::compact) {
        m_compact->setModel({.records = s.compactRecords(),
            .effectiveFilter = s.effectiveCompactFilter(),
            .selectedId = s.selectedId(),
            .revealTrigger = s.compactSelectionRevealTrigger(),
            .scrollOffset = s.compactScrollOffset(),
            .isPinned = m_manager.isPinned(),
            .motion = m_motion});
    }
    m_expanded->setModel({.records = s.expandedRecords(),
        .selectedIds = s.expandedSelectedIds(),
        .selectedCount = int(s.expandedSelectedRecords().size()),
        .isGridReady = s.isExpandedGridReady() && s.presentationMode() == Mode::expanded,
        .isPresented = s.presentationMode() == Mode::expanded,
        .filter = m_manager.expandedFilter(),
        .timeFilter = m_manager.expandedTimeFilter(),
        .searchText = m_manager.searchText(),
        .isPinned = m_manager.isPinned(),
        .isEnabled = m_manager.isEnabled(),
        .motion = m_motion});
}
