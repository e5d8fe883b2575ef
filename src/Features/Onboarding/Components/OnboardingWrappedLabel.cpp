#include "Features/Onboarding/Components/OnboardingWrappedLabel.h"

#include <algorithm>

OnboardingWrappedLabel::OnboardingWrappedLabel(const QString& text, const QFont& font, VSDesignSystem::ColorToken color,
                                               int maximumWidth, QWidget* parent)
    : VSDesignSystem::Label(text, font, color, parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setMaximumWidth(maximumWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

QSize OnboardingWrappedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int width = std::min(maximumWidth(), metrics.horizontalAdvance(text()) + 2);
    return {width, heightForWidth(width)};
}

QSize OnboardingWrappedLabel::minimumSizeHint() const
{
    return {std::min(sizeHint().width(), 120), heightForWidth(std::min(sizeHint().width(), 120))};
}

int OnboardingWrappedLabel::heightForWidth(int width) const
{
    return VSDesignSystem::Label::heightForWidth(std::min(width, maximumWidth()));
}
