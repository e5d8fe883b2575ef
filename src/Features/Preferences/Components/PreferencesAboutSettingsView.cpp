#include "Features/Preferences/Components/PreferencesAboutSettingsView.h"

#include "Features/Preferences/Components/PreferencesAboutSettingsModel.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Localization/Texts/PreferencesAbout.h"
#include "Shared/Styles/AppIcon.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/SymbolIcon.h"
#include "Shared/Styles/TextColour.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kCardWidth = 480;

QFrame* card(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(u"aboutCard"_s);
    frame->setMaximumWidth(kCardWidth);
    frame->setStyleSheet(u"#aboutCard { background: palette(alternate-base); border-radius: 12px; }"_s);
    return frame;
}

// A hairline of the text colour at 8 % between the card's rows, 12 in from either side.
class AboutCardDivider final : public QWidget {
public:
    explicit AboutCardDivider(QWidget* parent) : QWidget(parent)
    {
        setFixedHeight(1);
        setContentsMargins(12, 0, 12, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.08f);
        QPainter(this).fillRect(contentsRect(), line);
    }
};

QWidget* divider(QWidget* parent)
{
    return new AboutCardDivider(parent);
}

// Adds `widget` centred, as wide as the column up to its maximum width.
void addCentred(QVBoxLayout* column, QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->addStretch(0);
    widget->setSizePolicy(QSizePolicy::Expanding, widget->sizePolicy().verticalPolicy());
    row->addWidget(widget, 1);
    row->addStretch(0);
    column->addLayout(row);
}

constexpr int kIconSide = 96;
constexpr double kIconRadius = 22;

// The application's icon, aspect-fit in 96 by 96 and clipped to a rounded square of radius 22.
QImage clippedAppIcon(qreal ratio)
{
    QImage image(QSize(kIconSide, kIconSide) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, kIconSide, kIconSide), kIconRadius, kIconRadius);
    painter.setClipPath(clip);
    const QPixmap icon = AppIcon::icon().pixmap(QSize(kIconSide, kIconSide), ratio);
    const QSizeF fitted = (icon.deviceIndependentSize()).scaled(QSizeF(kIconSide, kIconSide), Qt::KeepAspectRatio);
    painter.drawPixmap(QRectF(QPointF((kIconSide - fitted.width()) / 2, (kIconSide - fitted.height()) / 2), fitted), icon,
                       QRectF(icon.rect()));
    return image;
}

class AboutHeroIcon final : public QWidget {
public:
    explicit AboutHeroIcon(QWidget* parent) : QWidget(parent)
    {
        setObjectName(u"aboutIcon"_s);
        setFixedSize(kIconSide, kIconSide);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(QPointF(0, 0), clippedAppIcon(devicePixelRatioF())); }
};

struct AboutIconShadow {
    double opacity, radius, offsetY;
};
// Drawn in this order under the icon.
constexpr AboutIconShadow kIconShadows[] = {{0.18, 14, 6}, {0.06, 3, 1}};

constexpr int kColumnPadding = 28;

// The scrolled column; it draws the icon's shadows under the icon, around which they spread. Its
// stack is at least as tall as the visible area, with the padding above and below on top of that,
// so the column always scrolls by the padding.
class AboutColumn final : public QWidget {
public:
    using QWidget::QWidget;
    QWidget* icon = nullptr;

    // The scroll area sizes its page by these (by the second while a wrapped text is shown); the
    // page's parent is the visible area. The layout sets no minimum size of its own.
    QSize minimumSizeHint() const override
    {
        const QSize stack = QWidget::minimumSizeHint();
        return {stack.width(), std::max(stack.height(), leastHeight())};
    }
    int heightForWidth(int width) const override { return std::max(QWidget::heightForWidth(width), leastHeight()); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!icon)
            return;
        const qreal ratio = devicePixelRatioF();
        if (m_shadows.empty() || m_ratio != ratio) {
            m_ratio = ratio;
            m_shadows.clear();
            const QImage silhouette = clippedAppIcon(ratio);
            for (const AboutIconShadow& shadow : kIconShadows) {
                const int pad = int(std::ceil(shadow.radius * 1.5));
                QImage mask(QSize(kIconSide + 2 * pad, kIconSide + 2 * pad) * ratio, QImage::Format_Alpha8);
                mask.fill(0);
                {
                    QPainter p(&mask);
                    p.scale(ratio, ratio);
                    QImage shape = silhouette;
                    shape.setDevicePixelRatio(1);
                    p.drawImage(QRectF(pad, pad, kIconSide, kIconSide), shape);
                }
                mask = OvetDadevovizaTheme::blurredMask(mask, shadow.radius * ratio);
                QImage tinted(mask.size(), QImage::Format_ARGB32_Premultiplied);
                tinted.fill(Qt::transparent);
                {
                    QPainter p(&tinted);
                    p.drawImage(0, 0, mask);
                    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
                    p.fillRect(tinted.rect(), QColor::fromRgbF(0, 0, 0, float(shadow.opacity)));
                }
                tinted.setDevicePixelRatio(ratio);
                m_shadows.push_back({tinted, pad});
            }
        }
        QPainter painter(this);
        const QRect frame = icon->geometry();
        for (std::size_t i = 0; i < m_shadows.size(); ++i)
            painter.drawImage(QPointF(frame.left() - m_shadows[i].pad, frame.top() - m_shadows[i].pad + kIconShadows[i].offsetY),
                              m_shadows[i].image);
    }

private:
    int leastHeight() const { return (parentWidget() ? parentWidget()->height() : 0) + 2 * kColumnPadding; }

    struct Shadow {
        QImage image;
        int pad;
    };
    std::vector<Shadow> m_shadows;
    qreal m_ratio = 0;
};

QHBoxLayout* paddedRow(QVBoxLayout* into)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 12, 16, 12);
    into->addLayout(row);
    return row;
}

} // namespace

PreferencesAboutSettingsView::PreferencesAboutSettingsView(PreferencesAboutSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    namespace T = L10n::PreferencesAbout;
    auto* content = new AboutColumn;
    // The stack, centred in the padded column when the column is taller than it.
    auto* padded = new QVBoxLayout(content);
    padded->setContentsMargins(kColumnPadding, kColumnPadding, kColumnPadding, kColumnPadding);
    padded->setSizeConstraint(QLayout::SetNoConstraint);
    padded->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setSpacing(20);
    padded->addStretch(1);
    padded->addLayout(column);
    padded->addStretch(1);

    // The hero: the icon, 10 above the name, which stands 3 above the subtitle.
    auto* hero = new QVBoxLayout;
    hero->setSpacing(10);
    hero->setContentsMargins(0, 0, 0, 4);
    auto* icon = new AboutHeroIcon(content);
    content->icon = icon;
    hero->addWidget(icon, 0, Qt::AlignHCenter);
    auto* names = new QVBoxLayout;
    names->setSpacing(3);
    auto* name = new QLabel(u"Dezavovuru V"_s, content);
    name->setObjectName(u"aboutName"_s);
    QFont nameFont = name->font();
    nameFont.setPixelSize(24);
    nameFont.setBold(true);
    name->setFont(nameFont);
    names->addWidget(name, 0, Qt::AlignHCenter);
    auto* subtitle = new QLabel(T::appSubtitle(), content);
    subtitle->setObjectName(u"aboutSubtitle"_s);
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    subtitle->setWordWrap(true);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setMaximumWidth(420);
    addCentred(names, subtitle);
    hero->addLayout(names);
    column->addLayout(hero);

    QFrame* attribution = card(content);
    auto* attributionLayout = new QVBoxLayout(attribution);
    attributionLayout->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* appRow = paddedRow(attributionLayout);
    appRow->addWidget(new QLabel(
        L10n::string(u"App"_s, u"App"_s, u"About settings pane: the attribution card's label before the program's name"_s), attribution));
    appRow->addStretch(1);
    appRow->addWidget(new QLabel(
        L10n::string(u"Dezavovuru V"_s, u"Dezavovuru V"_s, u"About settings pane: the program's name in the attribution card"_s),
        attribution));
    addCentred(column, attribution);

    QFrame* versionCard = card(content);
    auto* cardLayout = new QVBoxLayout(versionCard);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);

    QHBoxLayout* versionRow = paddedRow(cardLayout);
    auto* versionTexts = new QVBoxLayout;
    versionTexts->setSpacing(3);
    versionTexts->addWidget(new QLabel(T::appVersion(), versionCard));
    m_version = new QLabel(versionCard);
    m_version->setObjectName(u"appVersion"_s);
    m_version->setForegroundRole(QPalette::PlaceholderText);
    versionTexts->addWidget(m_version);
    versionRow->addLayout(versionTexts);
    versionRow->addStretch(1);
    m_checkButton = new QPushButton(T::checkForUpdates(), versionCard);
    m_checkButton->setObjectName(u"checkForUpdates"_s);
    versionRow->addWidget(m_checkButton);

    cardLayout->addWidget(divider(versionCard));
    QHBoxLayout* channelRow = paddedRow(cardLayout);
    channelRow->addWidget(new QLabel(T::updateChannelTitle(), versionCard));
    channelRow->addStretch(1);
    m_channel = new QComboBox(versionCard);
    m_channel->setObjectName(u"updateChannel"_s);
    for (const auto& option : PreferencesAboutSettingsModel::channelOptions())
        m_channel->addItem(option.title, option.raw);
    channelRow->addWidget(m_channel);

    m_betaWarning = new QWidget(versionCard);
    m_betaWarning->setObjectName(u"betaWarning"_s);
    auto* warningLayout = new QHBoxLayout(m_betaWarning);
    warningLayout->setContentsMargins(16, 0, 16, 10);
    warningLayout->setSpacing(6);
    auto* warningIcon = new QLabel(m_betaWarning);
    warningIcon->setObjectName(u"betaWarningIcon"_s);
    warningIcon->setPixmap(tintedSymbol(u"exclamationmark.triangle.fill"_s, 12, PreferencesPaneLayout::orange(), devicePixelRatioF()));
    warningLayout->addWidget(warningIcon, 0, Qt::AlignTop);
    auto* warningText = new QLabel(T::updateChannelBetaWarning(), m_betaWarning);
    warningText->setWordWrap(true);
    warningText->setStyleSheet(u"color: %1;"_s.arg(PreferencesPaneLayout::orange().name()));
    warningLayout->addWidget(warningText, 1);
    cardLayout->addWidget(m_betaWarning);

    // A build without the maker's site has no support row, never a link to nowhere.
    if (const auto site = m_model.websiteUrl()) {
        cardLayout->addWidget(divider(versionCard));
        QHBoxLayout* supportRow = paddedRow(cardLayout);
        supportRow->addWidget(new QLabel(T::support(), versionCard), 0, Qt::AlignTop);
        supportRow->addStretch(1);
        auto* link = new QPushButton(T::website(), versionCard);
        link->setObjectName(u"website"_s);
        link->setLayoutDirection(Qt::RightToLeft);
        supportRow->addWidget(link);
        link->setIcon(SymbolIcon::named(u"arrow.up.right"_s));
        link->setToolTip(site->toString());
        styleAsLink(link);
        connect(link, &QPushButton::clicked, &m_model, &PreferencesAboutSettingsModel::openWebsite);
    }
    addCentred(column, versionCard);
    // The closing spacer of at least 24, 20 below the card.
    column->addSpacing(20 + 24);

    PreferencesPaneLayout::fillWithScrollingPage(this, content);

    connect(m_checkButton, &QPushButton::clicked, &m_model, &PreferencesAboutSettingsModel::checkForUpdates);
    connect(m_channel, &QComboBox::activated, &m_model, &PreferencesAboutSettingsModel::chooseChannel);
    connect(&m_model, &PreferencesAboutSettingsModel::channelChanged, this, &PreferencesAboutSettingsView::refresh);
    // The "Checked" time is relative: it is read again every second while the pane lives.
    auto* ticker = new QTimer(this);
    ticker->setObjectName(u"relativeTimeTicker"_s);
    ticker->setInterval(1000);
    connect(ticker, &QTimer::timeout, this, &PreferencesAboutSettingsView::refreshVersionLine);
    ticker->start();
    refresh();
}

void PreferencesAboutSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void PreferencesAboutSettingsView::refreshVersionLine()
{
    QString line = m_model.appVersion();
    if (const QString checked = m_model.checkedRelativeText(); !checked.isEmpty())
        line += u"  \u2022  "_s + L10n::PreferencesAbout::checkedLabel() + u' ' + checked;
    m_version->setText(line);
    m_checkButton->setToolTip(m_model.checkButtonToolTip());
}

void PreferencesAboutSettingsView::refresh()
{
    refreshVersionLine();
    const QSignalBlocker blocker(m_channel);
    m_channel->setCurrentIndex(m_model.selectedChannelIndex().value_or(-1));
    m_betaWarning->setVisible(m_model.showsBetaWarning());
}
