#include "Features/Onboarding/Components/OnboardingStepWidgets.h"

#include "Features/Onboarding/Components/OnboardingStepParts.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>
#include <QVBoxLayout>

namespace OnboardingStepWidgets {

OnboardingStepTexts texts(OnboardingLocalizationController& localization)
{
    OnboardingStepTexts t;
    t.lookup = [&localization](const QString& key, const QString& english) { return localization.string(key, english); };
    t.lookupFormat = [&localization](const QString& key, const QString& english, const QStringList& arguments) {
        switch (arguments.size()) {
        case 0:
            return localization.format(key, english, {}, {});
        case 1:
            return localization.format(key, english, {}, {arguments[0]});
        case 2:
            return localization.format(key, english, {}, {arguments[0], arguments[1]});
        default:
            return localization.format(key, english, {}, {arguments[0], arguments[1], arguments[2]});
        }
    };
    return t;
}

void addCentred(QVBoxLayout* column, QWidget* widget, int space, int maximumWidth)
{
    if (space > 0 && column->count() > 0)
        column->addSpacing(space);
    column->addWidget(new OnboardingCentredItem(widget, maximumWidth));
}

StepHeader addHeader(QVBoxLayout* column, QWidget* content, const QString& symbol, int symbolSize, int titleSpace, int subtitleWidth)
{
    StepHeader header{new OnboardingSymbol(symbol, symbolSize, VSDesignSystem::Colors::secondary, content),
                      VSDesignSystem::Label::heading({}, content), VSDesignSystem::Label::body({}, content)};
    addCentred(column, header.symbol, 0, symbolSize);
    header.title->setAlignment(Qt::AlignHCenter);
    addCentred(column, header.title, titleSpace);
    header.subtitle->setAlignment(Qt::AlignHCenter);
    header.subtitle->setWordWrap(true);
    addCentred(column, header.subtitle, 4, subtitleWidth);
    return header;
}

QVBoxLayout* framed(QWidget* view, QWidget* content, std::function<void()> onBack)
{
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    hostInStepContainer(view, content, std::move(onBack));
    return column;
}

QLabel* colouredLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    setTextColour(label, colour);
    return label;
}

void paintCard(QPainter& p, const QRectF& frame, double radius, const QColor& fill, const QColor& stroke, double lineWidth)
{
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    const double inset = lineWidth / 2;
    shape.addRoundedRect(frame.adjusted(inset, inset, -inset, -inset), radius, radius);
    p.fillPath(shape, fill);
    p.setPen(QPen(stroke, lineWidth));
    p.drawPath(shape);
}

void bindReturnKey(QAbstractButton* button)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Return), button);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
        if (button->isVisible() && button->isEnabled())
            button->click();
    });
}

} // namespace OnboardingStepWidgets

OnboardingCentredItem::OnboardingCentredItem(QWidget* child, int maximumWidth, QWidget* parent)
    : QWidget(parent), m_child(child), m_maximumWidth(maximumWidth)
{
    child->setParent(this);
    child->installEventFilter(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int OnboardingCentredItem::childWidth(int available) const
{
    const int wanted = m_maximumWidth > 0 ? m_maximumWidth : m_child->sizeHint().width();
    return std::max(0, std::min(available, wanted));
}

int OnboardingCentredItem::heightForWidth(int width) const
{
    if (m_child->isHidden())
        return 0;
    const int childWidth = this->childWidth(width);
    return m_child->hasHeightForWidth() ? m_child->heightForWidth(childWidth) : m_child->sizeHint().height();
}

QSize OnboardingCentredItem::sizeHint() const
{
    const int width = m_maximumWidth > 0 ? m_maximumWidth : m_child->sizeHint().width();
    return {width, heightForWidth(width)};
}

QSize OnboardingCentredItem::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

bool OnboardingCentredItem::event(QEvent* event)
{
    // The child's texts changed what it needs: the column asks again, the child is placed again.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        place();
    }
    return QWidget::event(event);
}

bool OnboardingCentredItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_child && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        updateGeometry();
    return QWidget::eventFilter(watched, event);
}

void OnboardingCentredItem::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void OnboardingCentredItem::place()
{
    const int width = childWidth(this->width());
    m_child->setGeometry((this->width() - width) / 2, 0, width, height());
}

OnboardingSymbol::OnboardingSymbol(const QString& symbol, int size, Colour colour, QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_size(size), m_colour(std::move(colour))
{
    setFixedSize(size, size);
}

OnboardingSymbol::OnboardingSymbol(const QString& symbol, int size, VSDesignSystem::ColorToken token, QWidget* parent)
    : OnboardingSymbol(symbol, size, [token](ColorScheme scheme) { return token.resolve(scheme); }, parent)
{
}

void OnboardingSymbol::setSymbol(const QString& symbol, Colour colour)
{
    m_symbol = symbol;
    m_colour = std::move(colour);
    update();
}

void OnboardingSymbol::setRotation(double degrees)
{
    m_rotation = degrees;
    update();
}

void OnboardingSymbol::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_rotation != 0) {
        p.translate(width() / 2.0, height() / 2.0);
        p.rotate(m_rotation);
        p.translate(-width() / 2.0, -height() / 2.0);
    }
    drawCentred(p, tintedSymbol(m_symbol, m_size, m_colour(VSDesignSystem::schemeOf(*this)), devicePixelRatioF()), QRectF(rect()));
}
