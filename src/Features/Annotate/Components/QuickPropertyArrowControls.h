#pragma once

#include "Features/Annotate/Components/QuickPropertyControls.h"
#include "Features/Annotate/Models/AnnotationStyles.h"

#include <functional>

class QHBoxLayout;

// The arrow's controls in one row, `groupSpacing` apart: "Style" (straight, curved right, curved
// left, then, while the bend applies, a thin line and the bend tile), a separator, "Display"
// (classic, tapered, outlined) and, while the endpoints apply, a separator with "Start" and "End"
// (none, arrow, circle). Whether the bend and the endpoints apply is asked at every refresh.
class QuickArrowStyleControl : public QuickPropertyControl {
    Q_OBJECT
public:
    struct Inputs {
        Binding<ArrowStyle> selectedStyle;
        Binding<ArrowType> selectedType;
        Binding<ArrowBendDirection> bendDirection;
        Binding<ArrowEndpointStyle> startHead;
        Binding<ArrowEndpointStyle> endHead;
        std::function<bool()> showsBendDirection;
        std::function<bool()> showsEndpoints;
    };

    explicit QuickArrowStyleControl(Inputs inputs, QWidget* parent = nullptr);

    // An endpoint group: the three decorations, the one of `selection` marked.
    static QuickOptionRowControl* endpointPicker(const QString& title, Binding<ArrowEndpointStyle> selection);
    // "Flip bend: Normal" or "Flip bend: Reversed".
    static QString bendHelpText(ArrowBendDirection direction);

    void refresh() override;
    void applyMetrics(const QuickPropertiesMetrics& metrics) override;

    QuickOptionRowControl* styleRow() const { return m_style; }
    QuickOptionRowControl* typeRow() const { return m_type; }
    QuickOptionRowControl* startRow() const { return m_start; }
    QuickOptionRowControl* endRow() const { return m_end; }
    QuickOptionButton* bendButton() const { return m_bend; }
    bool showsBendTile() const;
    bool showsEndpointGroups() const;

private:
    Inputs m_inputs;
    QHBoxLayout* m_layout = nullptr;
    QuickOptionRowControl* m_style = nullptr;
    QWidget* m_bendLine = nullptr;
    QuickOptionButton* m_bend = nullptr;
    QuickOptionRowControl* m_type = nullptr;
    QWidget* m_endpointSeparator = nullptr;
    QuickOptionRowControl* m_start = nullptr;
    QuickOptionRowControl* m_end = nullptr;
};

// "Line Style": solid, dashed and dotted tiles, each showing its LineStyleIcon.
class QuickLineStyleControl : public QuickOptionRowControl {
    Q_OBJECT
public:
    explicit QuickLineStyleControl(Binding<LineDashStyle> selectedStyle, QWidget* parent = nullptr);
};
