#include "Features/Onboarding/Components/OnboardingStepWidgets.h"

#include "Features/Onboarding/Components/OnboardingStepContainer.h"
#include "Features/Onboarding/Managers/OnboardingLocalizationController.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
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
    if (maximumWidth > 0)
        widget->setMaximumWidth(maximumWidth);
    column->addWidget(widget, 0, maximumWidth > 0 ? Qt::AlignHCenter : Qt::Alignment());
}

QVBoxLayout* framed(QWidget* view, QWidget* content, std::function<void()> onBack)
{
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* outer = new QVBoxLayout(view);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new OnboardingStepContainer(content, std::move(onBack), view));
    return column;
}

QLabel* colouredLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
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
