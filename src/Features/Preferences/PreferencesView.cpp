#include "Features/Preferences/PreferencesView.h"

#include "Features/Preferences/Models/PreferencesNavigationState.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QPainter>
#include <QTimer>
#include <QPropertyAnimation>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kTabRole = Qt::UserRole + 1;
constexpr int kSectionGap = 10;
constexpr int kIconSize = 18;

QToolButton* historyButton(const QString& symbol, const QString& tooltip, const QKeySequence& keys, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(SymbolIcon::named(symbol));
    button->setToolTip(tooltip);
    button->setShortcut(keys);
    button->setAutoRaise(true);
    return button;
}

// The sidebar's surface: a shade apart from the pane's, in the palette of the moment.
class SidebarSurface : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor window = palette().color(QPalette::Window);
        QPainter(this).fillRect(rect(), window.lightness() < 128 ? window.lighter(125) : window.darker(104));
    }
};

} // namespace

PreferencesView::PreferencesView(PreferencesNavigationState& navigation, PaneFactory panes, QWidget* parent)
    : QWidget(parent)
    , m_navigation(navigation)
    , m_panes(std::move(panes))
{
    // As low as the screen needs: the sidebar and the panes scroll.
    setMinimumWidth(kSidebarWidth + kDetailMinimumWidth);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);

    auto* sidebarPanel = new SidebarSurface(this);
    sidebarPanel->setFixedWidth(kSidebarWidth);
    m_sidebarColumn = new QVBoxLayout(sidebarPanel);
    m_sidebarColumn->setContentsMargins(8, 8, 8, 8);
    m_sidebar = new QListWidget(sidebarPanel);
    m_sidebar->setAccessibleName(L10n::PreferencesGeneral::sidebarAccessibilityLabel());
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setIconSize(QSize(kIconSize, kIconSize));
    m_sidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sidebar->setStyleSheet(QStringLiteral("QListWidget { background: transparent; outline: 0; }"
                                            "QListWidget::item { padding: 5px 6px; border-radius: 6px; }"
                                            "QListWidget::item:selected { background: palette(highlight); color: palette(highlighted-text); }"));
    bool firstSection = true;
    for (const auto& section : kPreferencesTabGroups) {
        if (!firstSection) {
            // The gap between sections: no header, nothing to select.
            auto* gap = new QListWidgetItem(m_sidebar);
            gap->setFlags(Qt::NoItemFlags);
            gap->setSizeHint(QSize(0, kSectionGap));
        }
        firstSection = false;
        for (const PreferencesTab tab : section) {
            auto* item = new QListWidgetItem(SymbolIcon::named(symbol(tab).toString()), title(tab), m_sidebar);
            item->setData(kTabRole, int(tab));
        }
    }
    m_sidebarColumn->addWidget(m_sidebar, 1);
    columns->addWidget(sidebarPanel);

    auto* detailPanel = new QWidget(this);
    detailPanel->setMinimumWidth(kDetailMinimumWidth);
    auto* detailColumn = new QVBoxLayout(detailPanel);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(8, 6, 8, 0);
    m_back = historyButton(QStringLiteral("chevron.left"), L10n::PreferencesGeneral::navigationBack(), QKeySequence(Qt::CTRL | Qt::Key_BracketLeft), detailPanel);
    m_forward = historyButton(QStringLiteral("chevron.right"), L10n::PreferencesGeneral::navigationForward(),
                              QKeySequence(Qt::CTRL | Qt::Key_BracketRight), detailPanel);
    toolbar->addWidget(m_back);
    toolbar->addWidget(m_forward);
    toolbar->addStretch(1);
    detailColumn->addLayout(toolbar);
    m_detail = new QVBoxLayout;
    m_detail->setContentsMargins(0, 0, 0, 0);
    detailColumn->addLayout(m_detail, 1);
    columns->addWidget(detailPanel, 1);

    connect(m_back, &QToolButton::clicked, &m_navigation, &PreferencesNavigationState::goBack);
    connect(m_forward, &QToolButton::clicked, &m_navigation, &PreferencesNavigationState::goForward);
    connect(m_sidebar, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // An empty selection (a click beside the rows) keeps the tab.
        if (!item || !(item->flags() & Qt::ItemIsSelectable)) {
            syncSidebar();
            return;
        }
        m_navigation.select(PreferencesTab(item->data(kTabRole).toInt()));
    });
    connect(&m_navigation, &PreferencesNavigationState::selectedTabChanged, this, &PreferencesView::showPane);
    connect(&m_navigation, &PreferencesNavigationState::historyChanged, this, &PreferencesView::syncHistoryButtons);

    showPane(m_navigation.selectedTab());
    syncHistoryButtons();
}

PreferencesView::~PreferencesView() = default;

void PreferencesView::changeEvent(QEvent* event)
{
    // A new palette (the appearance changed): the pane is built again, so that what it drew
    // once (symbols, colours) is drawn in the new one.
    if (event->type() == QEvent::PaletteChange && !m_rebuildQueued) {
        m_rebuildQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_rebuildQueued = false;
            // The sidebar's style reads palette colours when it is applied.
            const QString sheet = m_sidebar->styleSheet();
            m_sidebar->setStyleSheet(QString());
            m_sidebar->setStyleSheet(sheet);
            showPane(m_navigation.selectedTab());
        });
    }
    QWidget::changeEvent(event);
}

void PreferencesView::setSidebarFooter(QWidget* footer)
{
    footer->setParent(this);
    m_sidebarColumn->addWidget(footer, 0, Qt::AlignHCenter);
}

void PreferencesView::syncSidebar()
{
    const PreferencesTab selected = m_navigation.selectedTab();
    for (int row = 0; row < m_sidebar->count(); ++row) {
        QListWidgetItem* item = m_sidebar->item(row);
        if ((item->flags() & Qt::ItemIsSelectable) && PreferencesTab(item->data(kTabRole).toInt()) == selected) {
            if (m_sidebar->currentItem() != item) {
                const QSignalBlocker block(m_sidebar);
                m_sidebar->setCurrentItem(item);
            }
            return;
        }
    }
}

void PreferencesView::syncHistoryButtons()
{
    m_back->setEnabled(!m_navigation.backStack().isEmpty());
    m_forward->setEnabled(!m_navigation.forwardStack().isEmpty());
}

void PreferencesView::showPane(PreferencesTab tab)
{
    syncSidebar();
    syncHistoryButtons();
    if (m_pane)
        delete m_pane.data();
    std::unique_ptr<QWidget> pane = m_panes ? m_panes(tab) : nullptr;
    if (!pane)
        pane = std::make_unique<QWidget>();
    m_pane = pane.release();
    m_detail->addWidget(m_pane);

    // The new pane fades in; the old one is gone already.
    auto* fade = new QGraphicsOpacityEffect(m_pane);
    fade->setOpacity(0);
    m_pane->setGraphicsEffect(fade);
    auto* animation = new QPropertyAnimation(fade, "opacity", fade);
    animation->setDuration(kPaneFadeMilliseconds);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setEndValue(1.0);
    connect(animation, &QPropertyAnimation::finished, m_pane, [pane = m_pane] { pane->setGraphicsEffect(nullptr); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    emit paneShown(tab);
}
