#pragma once

#include "Features/Annotate/Components/QuickPropertyControls.h"
#include "Features/Annotate/Models/BlurType.h"

#include <functional>

class AnnotateState;

// "Blur Type": one tile per blur look, in the enumeration's order.
class QuickBlurTypeControl : public QuickOptionRowControl {
    Q_OBJECT
public:
    explicit QuickBlurTypeControl(Binding<BlurType> selectedType, QWidget* parent = nullptr);
};

// "Auto Redact": one button that never takes the selected look. While the state scans it shows
// "hourglass" in the accent colour, else "shield.lefthalf.filled" in the secondary colour. It is
// disabled (drawn at 0.4) without an image, while a scan runs, outside annotate mode and while a
// crop is edited; a click starts the state's sensitive-data redaction only when enabled.
class QuickAutoRedactControl : public QuickOptionRowControl {
    Q_OBJECT
public:
    explicit QuickAutoRedactControl(AnnotateState& state, QWidget* parent = nullptr);

    // Whether the button can be clicked for the state as it is.
    static bool canRedact(const AnnotateState& state);

    void refresh() override;
    QuickOptionButton* button() const { return buttons().first(); }

private:
    AnnotateState& m_state;
};
