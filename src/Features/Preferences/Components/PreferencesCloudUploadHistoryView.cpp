#include "Features/Preferences/Components/PreferencesCloudUploadHistoryView.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Features/History/HistoryBackdropView.h"
#include "Features/History/HistoryPanelControls.h"
#include "Features/Preferences/Components/CloudUploads/CloudUploadPreviewLoader.h"
#include "Platform/Core/Clock.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Services/Cloud/CloudUploadHistoryStore.h"
#include "Services/Cloud/CloudUploadThumbnails.h"
#include "Shared/Components/TooltipView.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesCloudHistory.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"
#include "Shared/Styles/ThemeManager.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using namespace HistoryChrome;

namespace {


QColor controlButtonBackground(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? white(0.08) : white(0.72);
}

QColor unselectedPillBackground(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? white(0.08) : black(0.05);
}

QColor pillBorder(ColorScheme scheme)
{
    return withOpacity(chromeSurfaceBorder(scheme), scheme == ColorScheme::dark ? 0.45 : 0.70);
}

double statusFilterMinWidth(HistoryStatusFilter filter)
{
    switch (filter) {
    case HistoryStatusFilter::all:
        return 62;
    case HistoryStatusFilter::active:
        return 78;
    case HistoryStatusFilter::expired:
        return 82;
    }
    return 62;
}

// Paints a rounded surface with a fill and a one-point outline; the rest is its children.
class SurfaceView final : public QWidget {
public:
    std::function<void(QPainter&, const QRectF&)> paint;
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!paint)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

// The upload count on its capsule.
class CountBadge final : public QLabel {
public:
    using QLabel::QLabel;
    ColorScheme scheme = ColorScheme::light;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setPen(QPen(pillBorder(scheme), 1));
            painter.setBrush(unselectedPillBackground(scheme));
            painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        }
        QLabel::paintEvent(event);
    }
};

// The popover's outline with the arrow the placement names.
QPainterPath popoverShape(const QRectF& r, const CloudUploadsPopoverPlacement& placement)
{
    using P = CloudUploadsPopoverPlacement;
    return popoverOutline(r, P::cornerRadius, P::arrowHeight, P::arrowHalfWidth, placement.arrowTipX, placement.arrowAtTop);
}

}  // namespace

CloudUploadsPopoverPlacement cloudUploadsPopoverPlacement(const QRect& button, const QSize& body, const QRect& area)
{
    using P = CloudUploadsPopoverPlacement;
    P placement;
    const QSize size(body.width(), body.height() + P::arrowHeight);
    const int below = button.y() + button.height();
    const bool roomBelow = below + size.height() <= area.y() + area.height();
    const bool roomAbove = button.y() - size.height() >= area.y();
    placement.arrowAtTop = roomBelow || !roomAbove;
    const int y = placement.arrowAtTop ? below : button.y() - size.height();
    const double centre = button.x() + button.width() / 2.0;
    const int x = std::max(area.x(), std::min(int(std::lround(centre - size.width() / 2.0)), area.x() + area.width() - size.width()));
    placement.frame = QRect(QPoint(x, y), size);
    const double inset = P::cornerRadius + P::arrowHalfWidth;
    placement.arrowTipX = std::clamp(centre - x, inset, std::max(inset, size.width() - inset));
    return placement;
}

CloudUploadsToolbarButton::CloudUploadsToolbarButton(QString symbol, QString help, bool isDestructive, QWidget* parent)
    : QAbstractButton(parent), m_symbol(std::move(symbol)), m_destructive(isDestructive)
{
    setToolTip(help);
    setAccessibleName(help);
    setFixedSize(40, 40);
    setCursor(Qt::PointingHandCursor);
}

void CloudUploadsToolbarButton::setColorScheme(ColorScheme scheme)
{
    m_scheme = scheme;
    update();
}

void CloudUploadsToolbarButton::setBadge(int count)
{
    m_badge = count;
    update();
}

void CloudUploadsToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(isEnabled() ? 1.0 : 0.45);
    // 34 points, leaving room for the badge at the top-trailing corner.
    const QRectF circle(3, 3, 34, 34);
    painter.setPen(Qt::NoPen);
    painter.setBrush(controlButtonBackground(m_scheme));
    painter.drawEllipse(circle);
    const QColor colour = m_destructive ? QColor(255, 59, 48) : primary(m_scheme, 0.86);
    drawCentred(painter, cloudUploadsSymbol(m_symbol, 11, colour, devicePixelRatioF()), circle);
    if (m_badge > 0) {
        const QRectF badge(circle.right() - 14 + 3, circle.top() - 3, 14, 14);
        painter.setBrush(accent());
        painter.drawEllipse(badge);
        painter.setFont(chromeFont(8, QFont::Bold));
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QString::number(m_badge));
    }
}

PreferencesCloudUploadHistoryView::PreferencesCloudUploadHistoryView(Dependencies dependencies, QWidget* parent)
    : QWidget(parent), m_d(std::move(dependencies)),
      m_model(std::make_unique<CloudUploadHistoryListModel>(m_d.model)),
      m_previews(std::make_unique<CloudUploadPreviewLoader>(m_d.model.thumbnails.thumbnailsDirectory(), m_d.network))
{
    setAttribute(Qt::WA_TranslucentBackground);
    // The window's size, smaller only on a work area that cannot hold it.
    setMaximumSize(1040, 680);
    resize(1040, 680);
    if (!m_d.openLink)
        m_d.openLink = [](const QUrl& url) { UrlOpener::shared().open(url); };
    if (!m_d.copyText)
        m_d.copyText = [](const QString& text) { ClipboardChangeCount::writeText(text); };

    m_cardContext.previews = m_previews.get();
    m_cardContext.now = [clock = &m_d.model.clock] { return clock->now(); };
    m_cardContext.openLink = m_d.openLink;
    m_cardContext.copyText = m_d.copyText;
    m_cardContext.deleteRecord = [this](const CloudUploadRecord& record) { m_model->deleteRecord(record); };
    m_cardContext.style = m_model->backgroundStyle();

    m_backdrop = new HistoryBackdropView({.style = m_model->backgroundStyle(), .cornerRadius = 32}, this);
    m_backdrop->setGeometry(rect());
    m_backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 20);
    column->setSpacing(18);
    column->addWidget(makeToolbar());
    column->addWidget(makeBanner());
    auto* contentHost = new QWidget(this);
    m_content = new QStackedLayout(contentHost);
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->addWidget(makeEmptyState());
    m_grid = new CloudUploadGridView(m_cardContext, contentHost);
    m_content->addWidget(m_grid);
    column->addWidget(contentHost, 1);
    makePopover();

    auto* border = new SurfaceView(this);
    border->paint = [this](QPainter& painter, const QRectF& r) {
        painter.setPen(QPen(scheme() == ColorScheme::dark ? white(0.10) : white(0.72), 1));
        painter.drawRoundedRect(r, 32, 32);
    };
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->setGeometry(rect());
    m_border = border;

    connect(m_model.get(), &CloudUploadHistoryListModel::changed, this, &PreferencesCloudUploadHistoryView::render);
    connect(&m_d.model.store, &CloudUploadHistoryStore::recordsChanged, m_previews.get(), &CloudUploadPreviewLoader::reloadSavedPreviews);
    connect(m_previews.get(), &CloudUploadPreviewLoader::previewChanged, this, [this](const QUuid& id) {
        if (CloudUploadCardView* card = m_grid->card(id))
            card->update();
    });
    if (m_d.theme)
        connect(m_d.theme, &ThemeManager::systemAppearanceChanged, this, &PreferencesCloudUploadHistoryView::applyScheme);
    applyScheme();
}

PreferencesCloudUploadHistoryView::~PreferencesCloudUploadHistoryView()
{
    // The cards read the context and the previews: they go first.
    delete m_grid;
    m_grid = nullptr;
}

ColorScheme PreferencesCloudUploadHistoryView::scheme() const
{
    return m_d.theme ? m_d.theme->systemAppearance() : ColorScheme::light;
}

void PreferencesCloudUploadHistoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_shown = true;
}

void PreferencesCloudUploadHistoryView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_backdrop->setGeometry(rect());
    m_border->setGeometry(rect());
    m_backdrop->lower();
    m_border->raise();
}

QWidget* PreferencesCloudUploadHistoryView::makeToolbar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    auto* pills = new QHBoxLayout;
    pills->setSpacing(8);
    for (HistoryStatusFilter filter : kHistoryStatusFilters) {
        auto* pill = new HistorySelectionPill(label(filter), {.horizontalPadding = 12, .verticalPadding = 8, .fontSize = 11,
                                                              .minWidth = statusFilterMinWidth(filter)},
                                              bar);
        connect(pill, &QAbstractButton::clicked, this, [this, filter] { m_model->setStatusFilter(filter); });
        m_pills[std::size_t(filter)] = pill;
        pills->addWidget(pill);
    }
    pills->addStretch(1);
    row->addLayout(pills, 1);
    row->addWidget(makeSearchField());

    auto* trailing = new QHBoxLayout;
    trailing->setSpacing(8);
    m_filterButton = new CloudUploadsToolbarButton(u"line.3.horizontal.decrease"_s, L10n::PreferencesCloudHistory::filters(), false, bar);
    connect(m_filterButton, &QAbstractButton::clicked, this, &PreferencesCloudUploadHistoryView::toggleFilterPopover);
    trailing->addWidget(m_filterButton);
    // A small spinner (16 across) at 0.6, in a 14 by 14 frame.
    auto* spinner = new AppToastSpinnerView(QList<QColor>{}, 16 * 0.6, bar);  // coloured with the scheme
    spinner->setFixedSize(14, 14);
    m_spinner = spinner;
    m_spinner->hide();
    trailing->addWidget(m_spinner);
    m_count = new CountBadge(bar);
    m_count->setFont(chromeFont(11, QFont::DemiBold));
    m_count->setContentsMargins(11, 8, 11, 8);
    trailing->addWidget(m_count);
    m_clearAll = new CloudUploadsToolbarButton(u"trash"_s, L10n::PreferencesCloudHistory::clearAllHistory(), true, bar);
    connect(m_clearAll, &QAbstractButton::clicked, this, &PreferencesCloudUploadHistoryView::confirmClearAll);
    trailing->addWidget(m_clearAll);
    m_close = new CloudUploadsToolbarButton(u"xmark"_s, L10n::Common::close(), false, bar);
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (m_d.close)
            m_d.close();
    });
    trailing->addWidget(m_close);
    row->addLayout(trailing);
    return bar;
}

QWidget* PreferencesCloudUploadHistoryView::makeSearchField()
{
    auto* box = new SurfaceView(this);
    box->paint = [this](QPainter& painter, const QRectF& r) {
        const ColorScheme s = scheme();
        drawCapsuleShadow(painter, r, chromeSurfaceShadow(s), 7, 3);
        painter.setPen(QPen(chromeSurfaceBorder(s), 1));
        painter.setBrush(chromeSurfaceFill(s, m_model->backgroundStyle()));
        painter.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        drawCentred(painter, cloudUploadsSymbol(u"magnifyingglass"_s, 12, secondary(s, 0.9), devicePixelRatioF()), QRectF(14, 0, 12, r.height()));
    };
    box->setFixedWidth(260);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(14 + 12 + 8, 9, 14, 9);
    row->setSpacing(8);
    m_search = new QLineEdit(box);
    m_search->setFrame(false);
    m_search->setPlaceholderText(L10n::PreferencesCloudHistory::searchUploads());
    m_search->setFont(chromeFont(12, QFont::Medium));
    m_search->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_search->setStyleSheet(u"QLineEdit { background: transparent; border: none; }"_s);
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) { m_model->setSearchText(text); });
    row->addWidget(m_search, 1);
    auto* clear = new CloudUploadCardActionButton(u"xmark.circle.fill"_s, QColor(), box);
    clear->setFixedSize(16, 16);
    clear->hide();
    connect(clear, &QAbstractButton::clicked, this, [this] { m_model->setSearchText(QString()); });
    row->addWidget(clear);
    m_searchClear = clear;
    m_searchBox = box;
    return box;
}

void PreferencesCloudUploadHistoryView::makePopover()
{
    auto* popover = new SurfaceView(this);
    popover->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    popover->paint = [this](QPainter& painter, const QRectF& r) {
        painter.setPen(QPen(chromeSurfaceBorder(scheme()), 1));
        painter.setBrush(scheme() == ColorScheme::dark ? QColor(44, 44, 48) : QColor(246, 246, 248));
        painter.drawPath(popoverShape(r, m_popoverPlacement));
    };
    popover->setFixedWidth(220);
    auto* column = new QVBoxLayout(popover);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(14);
    const auto section = [&](const QString& heading, QComboBox*& picker) {
        auto* box = new QVBoxLayout;
        box->setSpacing(4);
        auto* title = new QLabel(heading, popover);
        title->setFont(chromeFont(11, QFont::DemiBold));
        title->setForegroundRole(QPalette::PlaceholderText);
        box->addWidget(title);
        picker = new QComboBox(popover);
        box->addWidget(picker);
        column->addLayout(box);
    };
    section(L10n::PreferencesCloudHistory::provider(), m_providerPicker);
    m_providerPicker->addItem(L10n::PreferencesCloudHistory::statusAll());
    for (const auto& info : kCloudProviderTypes)
        m_providerPicker->addItem(displayName(info.type));
    section(L10n::PreferencesCloudHistory::expireTime(), m_expirePicker);
    m_expirePicker->addItem(L10n::PreferencesCloudHistory::statusAll());
    for (const auto& info : kCloudExpireTimes)
        m_expirePicker->addItem(displayName(info.time));
    section(L10n::PreferencesCloudHistory::sortBy(), m_sortPicker);
    for (HistorySortOrder order : kHistorySortOrders)
        m_sortPicker->addItem(label(order));
    m_popoverReset = new QPushButton(L10n::PreferencesCloudHistory::resetFilters(), popover);
    m_popoverReset->setFont(chromeFont(11, QFont::Normal));
    column->addWidget(m_popoverReset, 0, Qt::AlignLeft);

    connect(m_providerPicker, &QComboBox::activated, this, [this](int index) {
        m_model->setProviderFilter(index <= 0 ? std::nullopt : std::optional(kCloudProviderTypes[std::size_t(index - 1)].type));
    });
    connect(m_expirePicker, &QComboBox::activated, this, [this](int index) {
        m_model->setExpireFilter(index <= 0 ? std::nullopt : std::optional(kCloudExpireTimes[std::size_t(index - 1)].time));
    });
    connect(m_sortPicker, &QComboBox::activated, this,
            [this](int index) { m_model->setSortOrder(kHistorySortOrders[std::size_t(std::clamp(index, 0, 3))]); });
    connect(m_popoverReset, &QPushButton::clicked, this, [this] { m_model->resetFilters(); });
    m_popover = popover;
}

void PreferencesCloudUploadHistoryView::toggleFilterPopover()
{
    if (m_popover->isVisible()) {
        m_popover->hide();
        return;
    }
    placeFilterPopover();
    m_popover->show();
}

void PreferencesCloudUploadHistoryView::placeFilterPopover()
{
    using P = CloudUploadsPopoverPlacement;
    auto* column = m_popover->layout();
    column->setContentsMargins(14, 14, 14, 14);
    m_popover->adjustSize();
    const QRect button(m_filterButton->mapToGlobal(QPoint(0, 0)), m_filterButton->size());
    const QScreen* screen = m_filterButton->screen();
    // Without a screen nothing bounds it.
    const QRect area = screen ? screen->availableGeometry() : QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21);
    m_popoverPlacement = cloudUploadsPopoverPlacement(button, m_popover->size(), area);
    const bool top = m_popoverPlacement.arrowAtTop;
    column->setContentsMargins(14, 14 + (top ? P::arrowHeight : 0), 14, 14 + (top ? 0 : P::arrowHeight));
    m_popover->setGeometry(m_popoverPlacement.frame);
    m_popover->setMask(QRegion(popoverShape(QRectF(QPointF(0, 0), QSizeF(m_popoverPlacement.frame.size())), m_popoverPlacement)
                                   .toFillPolygon()
                                   .toPolygon()));
    m_popover->update();
}

QWidget* PreferencesCloudUploadHistoryView::makeBanner()
{
    auto* banner = new SurfaceView(this);
    banner->paint = [this](QPainter& painter, const QRectF& r) {
        const bool dark = scheme() == ColorScheme::dark;
        painter.setPen(Qt::NoPen);
        painter.setBrush(dark ? QColor(40, 40, 44, 150) : QColor(255, 255, 255, 150));
        painter.drawRoundedRect(r, 14, 14);
        painter.setBrush(withOpacity(cloudUploadsOrange(), dark ? 0.18 : 0.11));
        painter.setPen(QPen(withOpacity(cloudUploadsOrange(), 0.22), 1));
        painter.drawRoundedRect(r, 14, 14);
    };
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(16, 6, 16, 6);
    row->setSpacing(6);
    auto* icon = new QLabel(banner);
    icon->setPixmap(cloudUploadsSymbol(u"exclamationmark.triangle.fill"_s, 11, cloudUploadsOrange(), devicePixelRatioF()));
    row->addWidget(icon);
    m_bannerText = new QLabel(banner);
    m_bannerText->setFont(chromeFont(11, QFont::Normal));
    QPalette palette = m_bannerText->palette();
    palette.setColor(QPalette::WindowText, cloudUploadsOrange());
    m_bannerText->setPalette(palette);
    m_bannerText->setTextFormat(Qt::PlainText);
    row->addWidget(m_bannerText, 1);
    auto* dismiss = new QPushButton(L10n::PreferencesCloudHistory::dismiss(), banner);
    dismiss->setFont(chromeFont(10, QFont::Normal));
    connect(dismiss, &QPushButton::clicked, this, [this] { m_model->dismissError(); });
    row->addWidget(dismiss);
    banner->hide();
    m_banner = banner;
    return banner;
}

QWidget* PreferencesCloudUploadHistoryView::makeEmptyState()
{
    auto* empty = new SurfaceView(this);
    empty->paint = [this](QPainter& painter, const QRectF& r) {
        painter.setPen(QPen(chromeSurfaceBorder(scheme()), 1));
        painter.setBrush(chromeSurfaceFill(scheme(), m_model->backgroundStyle()));
        painter.drawRoundedRect(r, 20, 20);
    };
    auto* column = new QVBoxLayout(empty);
    column->setSpacing(8);
    column->addStretch(1);
    auto* icon = new QLabel(empty);
    icon->setAlignment(Qt::AlignCenter);
    icon->setObjectName(u"emptyIcon"_s);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    m_emptyTitle = new QLabel(empty);
    m_emptyTitle->setFont(chromeFont(14, QFont::Normal));
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    column->addWidget(m_emptyTitle, 0, Qt::AlignHCenter);
    m_emptyReset = new QPushButton(L10n::PreferencesCloudHistory::resetFilters(), empty);
    m_emptyReset->setFont(chromeFont(12, QFont::Normal));
    connect(m_emptyReset, &QPushButton::clicked, this, [this] { m_model->resetFiltersAndSearch(); });
    column->addWidget(m_emptyReset, 0, Qt::AlignHCenter);
    column->addStretch(1);
    m_empty = empty;
    return empty;
}

void PreferencesCloudUploadHistoryView::confirmClearAll()
{
    if (m_alert || m_model->allRecords().isEmpty() || m_model->isDeleting())
        return;
    auto* alert = new QMessageBox(QMessageBox::Warning, L10n::PreferencesCloudHistory::clearAllTitle(),
                                  L10n::PreferencesCloudHistory::clearAllMessage(), QMessageBox::NoButton, this);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the whole program, so Escape answers the alert and keeps the window.
    alert->setWindowModality(Qt::ApplicationModal);
    // A button reads "&" as a mnemonic mark.
    QPushButton* deleteAll = alert->addButton(QString(L10n::PreferencesCloudHistory::deleteFromCloudAndClear()).replace(u'&', u"&&"_s),
                                              QMessageBox::DestructiveRole);
    styleAsDestructive(deleteAll);
    QPushButton* clearOnly = alert->addButton(L10n::PreferencesCloudHistory::clearHistoryOnly(), QMessageBox::ActionRole);
    alert->setEscapeButton(alert->addButton(L10n::Common::cancel(), QMessageBox::RejectRole));
    connect(alert, &QMessageBox::buttonClicked, this, [this, deleteAll, clearOnly](QAbstractButton* button) {
        if (button == deleteAll)
            m_model->deleteAllFromCloud();
        else if (button == clearOnly)
            m_model->clearHistoryOnly();
    });
    // The window takes the focus back from the alert, as the window manager may not hand it on.
    connect(alert, &QDialog::finished, this, [this] {
        if (QWidget* top = window(); top && top->isVisible())
            top->activateWindow();
    });
    m_alert = alert;
    alert->open();
}

void PreferencesCloudUploadHistoryView::applyScheme()
{
    const ColorScheme s = scheme();
    m_backdrop->setLook({.style = m_model->backgroundStyle(), .cornerRadius = 32, .scheme = s,
                         .appearance = m_d.theme ? m_d.theme->preferredAppearance() : AppearanceMode::system});
    for (HistorySelectionPill* pill : m_pills)
        pill->setColorScheme(s);
    for (CloudUploadsToolbarButton* button : {m_filterButton, m_clearAll, m_close})
        button->setColorScheme(s);
    static_cast<AppToastSpinnerView*>(m_spinner)->setColors({secondary(s)});
    static_cast<CountBadge*>(m_count)->scheme = s;
    static_cast<CloudUploadCardActionButton*>(m_searchClear)->setLook(u"xmark.circle.fill"_s, secondary(s, 0.8));
    QPalette palette = m_search->palette();
    palette.setColor(QPalette::Text, primary(s));
    palette.setColor(QPalette::PlaceholderText, secondary(s));
    m_search->setPalette(palette);
    palette = m_count->palette();
    palette.setColor(QPalette::WindowText, primary(s, 0.72));
    m_count->setPalette(palette);
    palette = m_emptyTitle->palette();
    palette.setColor(QPalette::WindowText, secondary(s));
    m_emptyTitle->setPalette(palette);
    if (auto* icon = m_empty->findChild<QLabel*>(u"emptyIcon"_s))
        icon->setPixmap(cloudUploadsSymbol(u"icloud.slash"_s, 32, secondary(s), devicePixelRatioF()));
    m_cardContext.scheme = s;
    m_refreshAllCards = true;
    render();
    update();
}

void PreferencesCloudUploadHistoryView::render()
{
    CloudUploadHistoryListModel& model = *m_model;
    const QList<CloudUploadRecord> records = model.filteredRecords();
    for (HistoryStatusFilter filter : kHistoryStatusFilters) {
        HistorySelectionPill* pill = m_pills[std::size_t(filter)];
        if (pill->isSelected() != (model.statusFilter() == filter))
            pill->setSelected(model.statusFilter() == filter,
                              m_shown ? std::optional(HistoryMotion::spring(0.24, 0.9)) : std::nullopt);
    }
    if (m_search->text() != model.searchText())
        m_search->setText(model.searchText());
    m_searchClear->setVisible(!model.searchText().isEmpty());
    m_filterButton->setBadge(model.activeFilterCount());
    m_spinner->setVisible(model.isDeleting());
    m_count->setText(L10n::PreferencesCloudHistory::uploadsCount(records.size()));
    m_clearAll->setEnabled(!model.allRecords().isEmpty() && !model.isDeleting());

    const auto providerIndex = [&] {
        for (std::size_t i = 0; i < kCloudProviderTypes.size(); ++i)
            if (model.providerFilter() == kCloudProviderTypes[i].type)
                return int(i) + 1;
        return 0;
    };
    const auto expireIndex = [&] {
        for (std::size_t i = 0; i < kCloudExpireTimes.size(); ++i)
            if (model.expireFilter() == kCloudExpireTimes[i].time)
                return int(i) + 1;
        return 0;
    };
    m_providerPicker->setCurrentIndex(providerIndex());
    m_expirePicker->setCurrentIndex(expireIndex());
    m_sortPicker->setCurrentIndex(int(model.sortOrder()));
    m_popoverReset->setVisible(model.hasActiveFilters());
    if (m_popover->isVisible())
        placeFilterPopover();

    m_banner->setVisible(model.deleteError().has_value());
    m_bannerText->setText(model.deleteError().value_or(QString()));

    const bool filtered = !model.searchText().isEmpty() || model.hasActiveFilters();
    m_emptyTitle->setText(filtered ? L10n::PreferencesCloudHistory::noResultsFound() : L10n::PreferencesCloudHistory::noUploadsYet());
    m_emptyReset->setVisible(model.hasActiveFilters());
    // The cards are drawn again only when what they share changed.
    const bool contextChanged = m_cardContext.isDeleting != model.isDeleting() || m_cardContext.scheme != scheme();
    m_cardContext.isDeleting = model.isDeleting();
    m_cardContext.scheme = scheme();
    if (records.isEmpty()) {
        m_content->setCurrentWidget(m_empty);
    } else {
        m_content->setCurrentWidget(m_grid);
    }
    m_grid->setRecords(records);
    if (contextChanged || m_refreshAllCards)
        m_grid->refreshCards();
    m_refreshAllCards = false;
}
