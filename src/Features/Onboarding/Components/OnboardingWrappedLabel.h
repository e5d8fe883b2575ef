#pragma once

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"

// A centred label that keeps its text on one line up to `maximumWidth` and wraps beyond it, so a
// centring layout gives it the width of its text rather than a narrow guess.
class OnboardingWrappedLabel final : public VSDesignSystem::Label {
    Q_OBJECT
public:
    OnboardingWrappedLabel(const QString& text, const QFont& font, VSDesignSystem::ColorToken color, int maximumWidth,
                           QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Never wider than the maximum width: a layout asks with the width it has, not the label's.
    int heightForWidth(int width) const override;
};
