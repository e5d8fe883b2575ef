#include "Features/Onboarding/VuroOnboardingView.h"

#include "Features/Onboarding/Components/OnboardingStepContainer.h"
#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Components/PermissionRow.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Shared/Components/TransparentScrollArea.h"
#include "Shared/Components/WindowBackgroundDrag.h"
#include "Shared/Localization/Texts/Onboarding.h"
#include "Shared/Localization/Texts/Splash.h"
#include "Shared/Styles/DesignTokens.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace VSDesignSystem;

namespace {

// The room above and below the column.
constexpr int kTourColumnTop = 52;
constexpr int kTourColumnBottom = 36;

// A shortcut as key caps, one per text.
class TourKeyCaps : public QWidget {
public:
    static constexpr int spacing = 3;
    static constexpr int margin = 5;
    static constexpr int minimum = 20;

    explicit TourKeyCaps(QWidget* parent) : QWidget(parent) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

    const QStringList& keys() const { return m_keys; }
    void setKeys(const QStringList& keys)
    {
        m_keys = keys;
        setAccessibleName(keys.join(u' '));
        setVisible(!keys.isEmpty());
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        int width = 0;
        for (const QString& key : m_keys)
            width += capWidth(key) + spacing;
        return {std::max(0, width - spacing), minimum};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = schemeOf(*this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(capFont());
        double x = 0;
        for (const QString& key : m_keys) {
            const QRectF cap(x + 0.5, 0.5, capWidth(key) - 1, minimum - 1);
            paintRoundedRect(p, cap, 5, Colors::secondaryButtonFill.resolve(scheme), Colors::cardStroke.resolve(scheme));
            p.setPen(Colors::secondary.resolve(scheme));
            p.drawText(cap, Qt::AlignCenter, key);
            x += capWidth(key) + spacing;
        }
    }

private:
    static QFont capFont() { return systemFont(11, QFont::Medium); }
    static int capWidth(const QString& key)
    {
        return std::max(minimum, QFontMetrics(capFont()).horizontalAdvance(key) + 2 * margin);
    }

    QStringList m_keys;
};

// The card behind the feature list, with a divider above every row but the first, lined up with
// the rows' texts.
class FeatureCard : public QWidget {
public:
    static constexpr int dividerIndent = 64;
    using QWidget::QWidget;
    QList<QWidget*> rows;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = schemeOf(*this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        paintRoundedRect(p, frame, 12, Colors::cardFill.resolve(scheme));
        p.setRenderHint(QPainter::Antialiasing, false);
        for (qsizetype i = 1; i < rows.size(); ++i)
            p.fillRect(QRect(dividerIndent, rows[i]->y(), width() - dividerIndent, 1), Colors::divider.resolve(scheme));
        p.setRenderHint(QPainter::Antialiasing);
        paintRoundedRect(p, frame, 12, Qt::transparent, Colors::cardStroke.resolve(scheme));
    }
};

// The program's icon at 72 points.
class AppIconView : public QWidget {
public:
    AppIconView(QIcon icon, QWidget* parent) : QWidget(parent), m_icon(std::move(icon)) { setFixedSize(72, 72); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        m_icon.paint(&p, rect());
    }

private:
    QIcon m_icon;
};

} // namespace

VuroOnboardingView::VuroOnboardingView(VuroOnboardingModel& model, OnboardingLocalizationController& localization, QIcon appIcon,
                                       QWidget* parent)
    : QWidget(parent), m_model(model)
{
    // A press on the background moves the window while the button is held.
    new WindowBackgroundDrag(*this);
    m_background = new OnboardingSurfaceBackground(this);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);

    auto* scrolled = new QWidget;
    // Its width is the viewport's; the column's width is set from it.
    scrolled->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* outer = new QHBoxLayout(scrolled);
    outer->setContentsMargins(40, kTourColumnTop, 40, kTourColumnBottom);
    outer->setSpacing(0);
    m_strut = new QWidget;
    m_strut->setFixedWidth(0);
    outer->addWidget(m_strut);
    auto* centring = new QVBoxLayout;
    centring->addStretch(1);
    m_column = new QWidget;
    m_column->setMaximumWidth(maximumColumnWidth);
    centring->addWidget(m_column, 0, Qt::AlignHCenter);
    centring->addStretch(1);
    outer->addLayout(centring, 1);
    // The tour lies on its backdrop.
    setTransparentScrollContent(m_scroll, scrolled);

    m_column->installEventFilter(this);
    auto* column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* icon = new AppIconView(std::move(appIcon), m_column);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    auto* title = Label::heading(L10n::Splash::welcomeTitle(), m_column);
    title->setAlignment(Qt::AlignHCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    column->addSpacing(4);
    auto* subtitle = Label::body(L10n::Onboarding::welcomeSubtitle(), m_column);
    subtitle->setAlignment(Qt::AlignHCenter);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    column->addSpacing(28);

    auto* card = new FeatureCard(m_column);
    auto* list = new QVBoxLayout(card);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(0);
    for (const VuroOnboardingModel::Feature& feature : VuroOnboardingModel::features()) {
        auto* row = new QWidget(card);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(16, 12, 16, 12);
        line->setSpacing(12);
        line->addWidget(new SymbolTile(feature.icon, 36, 8, 16, row), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(new Label(feature.title, systemFont(13, QFont::DemiBold), Colors::primary, row));
        auto* detail = new Label(m_model.detail(feature), systemFont(12), Colors::tertiary, row);
        detail->setWordWrap(true);
        texts->addWidget(detail);
        // Where no key starts the feature: the command to bind in the desktop's keyboard settings.
        QFont commandFont = systemFont(11);
        commandFont.setStyleHint(QFont::Monospace);
        commandFont.setFamily(u"monospace"_s);
        auto* command = new Label({}, commandFont, Colors::secondary, row);
        command->setTextInteractionFlags(Qt::TextSelectableByMouse);
        command->setVisible(false);
        texts->addWidget(command);
        line->addLayout(texts, 1);
        line->addSpacing(12);
        auto* caps = new TourKeyCaps(row);
        caps->setVisible(false);
        line->addWidget(caps, 0, Qt::AlignVCenter);
        m_features.push_back({feature.id, feature.shortcut, caps, command});
        list->addWidget(row);
        card->rows << row;
    }
    column->addWidget(card);
    column->addSpacing(12);

    const VuroOnboardingModel::PermissionPresentation permission = m_model.permissionPresentation();
    m_permission = new PermissionRow(u"rectangle.dashed.badge.record"_s, L10n::Onboarding::screenRecording(), permission.description,
                                     permission.status, true, [this] { m_model.handleScreenRecordingAction(); }, localization,
                                     m_column);
    column->addWidget(m_permission);
    column->addSpacing(28);

    m_getStarted = new Button(L10n::Onboarding::getStarted(), ButtonStyle::primary, m_column);
    connect(m_getStarted, &QAbstractButton::clicked, this, [this] { m_model.finish(); });
    column->addWidget(m_getStarted, 0, Qt::AlignHCenter);
    auto* returnKey = new QShortcut(QKeySequence(Qt::Key_Return), this);
    returnKey->setContext(Qt::WindowShortcut);
    connect(returnKey, &QShortcut::activated, m_getStarted, &QAbstractButton::click);

    connect(&m_model, &VuroOnboardingModel::shortcutsChanged, this, &VuroOnboardingView::refreshShortcuts);
    connect(&m_model, &VuroOnboardingModel::permissionPresentationChanged, this, [this] {
        const VuroOnboardingModel::PermissionPresentation p = m_model.permissionPresentation();
        m_permission->setDescription(p.description);
        m_permission->setStatus(p.status);
    });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshPermission();
    });
}

VuroOnboardingView* VuroOnboardingView::make(VuroOnboardingModel::Dependencies dependencies, AppLanguageManager& languages,
                                             QIcon appIcon, QWidget* parent)
{
    auto* model = new VuroOnboardingModel(std::move(dependencies));
    auto* localization = new OnboardingLocalizationController(languages);
    auto* view = new VuroOnboardingView(*model, *localization, std::move(appIcon), parent);
    model->setParent(view);
    localization->setParent(view);
    return view;
}

QStringList VuroOnboardingView::shownKeys(const QString& featureId) const
{
    for (const FeatureKeys& feature : m_features)
        if (feature.id == featureId && !feature.caps->isHidden())
            return static_cast<const TourKeyCaps*>(feature.caps)->keys();
    return {};
}

QString VuroOnboardingView::shownCommand(const QString& featureId) const
{
    for (const FeatureKeys& feature : m_features)
        if (feature.id == featureId && !feature.command->isHidden())
            return static_cast<const QLabel*>(feature.command)->text();
    return {};
}

void VuroOnboardingView::refreshShortcuts()
{
    for (const FeatureKeys& feature : m_features) {
        static_cast<TourKeyCaps*>(feature.caps)->setKeys(m_model.shortcutKeys(feature.kind).value_or(QStringList()));
        const std::optional<QString> command = m_model.startCommand(feature.kind);
        auto* label = static_cast<QLabel*>(feature.command);
        label->setText(command.value_or(QString()));
        label->setVisible(command.has_value());
    }
}

void VuroOnboardingView::refreshPermission()
{
    m_model.refreshPermission();
}

void VuroOnboardingView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Read anew at each showing, and whenever the desktop's answer for the hot keys changes.
    refreshShortcuts();
    refreshPermission();
}

void VuroOnboardingView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    m_scroll->setGeometry(rect());
    layoutColumn();
}

bool VuroOnboardingView::eventFilter(QObject* watched, QEvent* event)
{
    // The column's contents changed (key caps shown, a longer description): its height follows.
    if (watched == m_column && event->type() == QEvent::LayoutRequest)
        layoutColumn();
    return QWidget::eventFilter(watched, event);
}

QSize VuroOnboardingView::minimumSizeHint() const
{
    return {0, kTourColumnTop + m_column->minimumHeight() + kTourColumnBottom};
}

void VuroOnboardingView::layoutColumn()
{
    // The scroll area fills the view and shows no bars or frame: its viewport is the view's size.
    m_strut->setMinimumHeight(std::max(0, height() - kTourColumnTop - kTourColumnBottom));
    const int width = std::clamp(this->width() - 80, 0, maximumColumnWidth);
    m_column->setFixedWidth(width);
    // Wrapped texts need the height they take at this width, which the size hint does not know.
    const int columnHeight = m_column->layout()->totalHeightForWidth(width);
    if (m_column->minimumHeight() != columnHeight) {
        m_column->setMinimumHeight(columnHeight);
        updateGeometry();
    }
}
