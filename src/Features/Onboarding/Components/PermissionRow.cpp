#include "Features/Onboarding/Components/PermissionRow.h"

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Shared/Components/TitleLine.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace VSDesignSystem;

std::optional<QString> PermissionRowStatus::actionTitle() const
{
    if (kind == Kind::granted)
        return std::nullopt;
    return buttonTitle;
}

std::optional<QString> PermissionRowStatus::blockedLabel() const
{
    if (kind != Kind::blocked)
        return std::nullopt;
    return label;
}


// A short text (and an optional symbol) on a rounded tint.
class PermissionRow::Pill : public QWidget {
public:
    struct Look {
        QFont font;
        int horizontal = 6;
        int vertical = 2;
        double radius = 4;
        QString icon;
        int iconSize = 0;
        std::function<QColor(ColorScheme)> background;
        std::function<QColor(ColorScheme)> foreground;
    };

    Pill(Look look, QWidget* parent) : QWidget(parent), m_look(std::move(look)) { setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed); }

    QString text() const { return m_text; }
    void setText(const QString& text)
    {
        m_text = text;
        updateGeometry();
        update();
    }
    void setLook(Look look)
    {
        m_look = std::move(look);
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(m_look.font);
        const int icon = m_look.icon.isEmpty() ? 0 : m_look.iconSize + 4;
        return {icon + metrics.horizontalAdvance(m_text) + 2 * m_look.horizontal,
                std::max(metrics.height(), m_look.iconSize) + 2 * m_look.vertical};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const ColorScheme scheme = schemeOf(*this);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintRoundedRect(p, QRectF(rect()), m_look.radius, m_look.background(scheme), std::nullopt);
        const QColor fg = m_look.foreground(scheme);
        QRect text = rect().adjusted(m_look.horizontal, 0, -m_look.horizontal, 0);
        if (!m_look.icon.isEmpty()) {
            const QRectF icon(text.left(), (height() - m_look.iconSize) / 2.0, m_look.iconSize, m_look.iconSize);
            drawCentred(p, tintedSymbol(m_look.icon, m_look.iconSize, fg, devicePixelRatioF()), icon);
            text.setLeft(text.left() + m_look.iconSize + 4);
        }
        p.setFont(m_look.font);
        p.setPen(fg);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, m_text);
    }

private:
    Look m_look;
    QString m_text;
};

// The orange mark on the symbol of a blocked permission; its label is its tooltip.
class PermissionRow::WarningMark : public QWidget {
public:
    static constexpr int size = 16; // the 10-point symbol with 3 around it
    explicit WarningMark(QWidget* parent) : QWidget(parent) { setFixedSize(size, size); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Colors::cardFill.resolve(schemeOf(*this)));
        p.drawEllipse(QRectF(rect()));
        drawCentred(p, tintedSymbol(u"exclamationmark.triangle.fill"_s, 10, systemOrange(), devicePixelRatioF()), QRectF(rect()));
    }
};

PermissionRow::PermissionRow(const QString& icon, const QString& title, const QString& description, PermissionRowStatus status,
                             bool isRequired, std::function<void()> onGrant, OnboardingLocalizationController& localization,
                             QWidget* parent)
    : QWidget(parent), m_localization(localization), m_onGrant(std::move(onGrant)), m_status(std::move(status)), m_required(isRequired)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(16);

    m_tile = new SymbolTile(icon, 44, 10, 24, this);
    row->addWidget(m_tile, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    m_title = new Label(title, systemFont(14, QFont::DemiBold), Colors::primary, this);
    m_tag = new Pill({}, this);
    texts->addWidget(new TitleLine(m_title, m_tag, this));
    m_description = new Label(description, systemFont(12), Colors::tertiary, this);
    m_description->setWordWrap(true);
    texts->addWidget(m_description);
    row->addLayout(texts, 1);

    auto* trailing = new QVBoxLayout;
    trailing->setSpacing(8);
    m_badge = new Pill({.font = systemFont(10),
                        .horizontal = 8,
                        .vertical = 4,
                        .radius = 6,
                        .icon = u"checkmark.circle.fill"_s,
                        .iconSize = 16,
                        .background = [](ColorScheme) { return systemGreen(0.15); },
                        .foreground = [](ColorScheme) { return systemGreen(); }},
                       this);
    trailing->addWidget(m_badge, 0, Qt::AlignRight);
    m_button = new Button(QString(), ButtonStyle::primary, this);
    m_button->setSmall(true);
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_onGrant)
            m_onGrant();
    });
    trailing->addWidget(m_button, 0, Qt::AlignRight);
    row->addLayout(trailing);

    m_mark = new WarningMark(this);
    m_tile->installEventFilter(this);
    connect(&m_localization, &OnboardingLocalizationController::selectedLanguageIdentifierChanged, this, [this] { refresh(); });
    refresh();
}

void PermissionRow::setTitle(const QString& title)
{
    m_title->setText(title);
}

void PermissionRow::setDescription(const QString& description)
{
    m_description->setText(description);
}

void PermissionRow::setStatus(const PermissionRowStatus& status)
{
    m_status = status;
    refresh();
}

void PermissionRow::setRequired(bool required)
{
    m_required = required;
    refresh();
}

QString PermissionRow::titleText() const
{
    return m_title->text();
}

QString PermissionRow::descriptionText() const
{
    return m_description->text();
}

QString PermissionRow::tagText() const
{
    return m_tag->text();
}

std::optional<QString> PermissionRow::badgeText() const
{
    if (m_badge->isHidden())
        return std::nullopt;
    return m_badge->text();
}

std::optional<QString> PermissionRow::warningMark() const
{
    if (m_mark->isHidden())
        return std::nullopt;
    return m_mark->toolTip();
}

Button* PermissionRow::actionButton() const
{
    return m_button->isHidden() ? nullptr : m_button;
}

void PermissionRow::refresh()
{
    const QString required = m_localization.string(u"permission-row.required"_s, u"Required"_s);
    const QString optional = m_localization.string(u"permission-row.optional"_s, u"Optional"_s);
    const QString granted = m_localization.string(u"permission-row.granted"_s, u"Granted"_s);

    Pill::Look tag;
    tag.font = systemFont(10);
    if (m_required) {
        tag.background = [](ColorScheme) { return systemOrange(0.3); };
        tag.foreground = [](ColorScheme) { return systemOrange(); };
    } else {
        tag.background = [](ColorScheme s) { return Colors::secondaryButtonFill.resolve(s); };
        tag.foreground = [](ColorScheme s) { return Colors::tertiary.resolve(s); };
    }
    m_tag->setLook(std::move(tag));
    m_tag->setText(m_required ? required : optional);

    m_badge->setText(granted);
    m_badge->setVisible(m_status.showsGrantedBadge());

    const std::optional<QString> action = m_status.actionTitle();
    m_button->setText(action.value_or(QString()));
    m_button->setVisible(action.has_value());
    m_button->updateGeometry();

    const std::optional<QString> blocked = m_status.blockedLabel();
    m_mark->setToolTip(blocked.value_or(QString()));
    m_mark->setAccessibleName(blocked.value_or(QString()));
    m_mark->setVisible(blocked.has_value());
    placeWarningMark();
    update();
}

void PermissionRow::placeWarningMark()
{
    // Its top-right corner on the tile's, then 5 right and 5 up.
    const QRect tile = m_tile->geometry();
    m_mark->move(tile.right() + 1 + 5 - WarningMark::size, tile.top() - 5);
    m_mark->raise();
}

void PermissionRow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeWarningMark();
}

bool PermissionRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tile && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeWarningMark();
    return QWidget::eventFilter(watched, event);
}

void PermissionRow::paintEvent(QPaintEvent*)
{
    const ColorScheme scheme = schemeOf(*this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintRoundedRect(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, Colors::cardFill.resolve(scheme),
                  Colors::cardStroke.resolve(scheme));
}
