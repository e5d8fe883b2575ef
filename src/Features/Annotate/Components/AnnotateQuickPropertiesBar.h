#pragma once

#include "Features/Annotate/Components/QuickPropertyControls.h"
#include "Features/Annotate/Models/AnnotationToolType.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class AnnotateColorPaletteStore;
class AnnotateState;
class QHBoxLayout;
class QuickOptionButton;
class UserDefaults;

// The property slots of the bar's row, in row order.
enum class QuickPropertiesSlot {
    selectionInfo, selectionStyle, strokeColor, textPresentation, textBackground, textFontSize, watermarkText,
    watermarkStyle, watermarkOpacity, watermarkRotation, blurType, autoRedact, spotlightOpacity, strokeWidth,
    cornerRadius, lineStyle, arrowStyle, textSnap,
};
inline constexpr int kQuickPropertiesSlotCount = 18;

struct QuickPropertiesSlotState {
    bool isShown = false;
    bool isEnabled = false;
    bool showsLeadingDivider = false;
};
using QuickPropertiesRow = std::array<QuickPropertiesSlotState, kQuickPropertiesSlotCount>;

// What each slot does for the state as it is: the capability predicates read once, then the
// no-style, selection-style and selection-count conditions and the divider rule. Pure.
QuickPropertiesRow quickPropertiesRow(const AnnotateState& state);

// The chip at the start of the row: the tool's symbol at 11 points on an accent circle (18 % for
// a selection, else 10 %) with an accent outline; its title is the tooltip. Not interactive.
class QuickContextChip : public QWidget {
    Q_OBJECT
public:
    explicit QuickContextChip(QWidget* parent = nullptr);

    void setContent(const QString& icon, const QString& title, bool isSelectedItem);
    QString icon() const { return m_icon; }
    QString title() const { return m_title; }
    bool isSelectedItem() const { return m_isSelectedItem; }
    double fillOpacity() const { return m_isSelectedItem ? 0.18 : 0.1; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_icon;
    QString m_title;
    bool m_isSelectedItem = false;
};

// A row of tool tiles, 5 points apart, `buttonWidth` × 26 each, the selected tool in the accent
// colour; a click runs the action with its tool. Disabled: drawn at 0.4 and inert.
class QuickToolPicker : public QWidget {
    Q_OBJECT
public:
    QuickToolPicker(QList<AnnotationToolType> tools, std::function<void(AnnotationToolType)> action, QWidget* parent = nullptr);

    void setSelectedTool(AnnotationToolType tool);
    void setPickerEnabled(bool enabled);
    void setMetrics(int width, int buttonWidth);
    QList<QuickOptionButton*> buttons() const { return m_buttons; }
    QList<AnnotationToolType> tools() const { return m_tools; }
    bool isPickerEnabled() const { return m_isEnabled; }

private:
    QList<AnnotationToolType> m_tools;
    QList<QuickOptionButton*> m_buttons;
    bool m_isEnabled = true;
};

// The one-row context strip of the editor, 48 points high, under the top toolbar: a context chip
// and the property controls of the selected annotations or, with nothing selected, of the active
// tool's defaults; an idle chip (and for the selection tool a "Style" tool picker) otherwise. It
// keeps no document state: it redraws after every change the state announces and edits only
// through the state's operations and bindings. Of the two densities it shows the first whose
// row fits its width, else the compact one, clipped at the trailing edge. GUI thread.
class AnnotateQuickPropertiesBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 48;

    // `defaults` holds AnnotateSettingKeys::quickPropertiesSyncEnabled, which the state applies (the bar
    // redraws when it changes); `paletteStore` keeps the favourite and custom colours.
    AnnotateQuickPropertiesBar(AnnotateState& state, UserDefaults& defaults, AnnotateColorPaletteStore& paletteStore,
                               QWidget* parent = nullptr);

    static const QList<QColor>& strokeColors();
    static const QList<QColor>& textBackgroundColors();
    static const QList<AnnotationToolType>& selectionStyleTools();
    QList<QColor> strokeColorsForActiveTool() const;
    QString colorTitle() const;

    // Recomputes the mode, the chip, the slots and the density from the state.
    void refresh();
    // The state's showsQuickPropertiesBar as of the last refresh; showsContentChanged() follows
    // the refresh that changed it.
    bool showsContent() const { return m_showsContent; }
    Q_SIGNAL void showsContentChanged();

    QuickPropertiesDensity density() const { return m_density; }
    QList<QuickPropertiesSlot> visibleSlots() const;
    const QuickPropertiesSlotState& slotState(QuickPropertiesSlot slot) const;
    QuickPropertyControl* control(QuickPropertiesSlot slot) const;
    QuickContextChip* contextChip() const { return m_chip; }
    // The row's width at a density, with the content as it is now.
    int idealWidth(QuickPropertiesDensity density);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct SlotViews {
        QWidget* divider = nullptr;
        QWidget* frame = nullptr;
        QuickPropertyControl* control = nullptr;
    };

    void build();
    void applyDensity(QuickPropertiesDensity density);
    // Applies the density and settles the row's layouts; the row's width then.
    int measuredWidth(QuickPropertiesDensity density);
    // The first density whose row fits the bar's width, else the compact one; the row then
    // stands at its width from the leading edge (the bar clips the rest) and the bar's size hint
    // follows it.
    void chooseDensity();
    void refreshChip();
    Q_SLOT void stateDidChange();

    QuickPropertyControl* makeSlotControl(QuickPropertiesSlot slot);
    QuickPropertyControl* makeColorControl(bool textBackground);
    QuickPropertyControl* makeSelectionStyleControl();

    AnnotateState& m_state;
    UserDefaults& m_defaults;
    AnnotateColorPaletteStore& m_paletteStore;

    QWidget* m_content = nullptr;
    QHBoxLayout* m_row = nullptr;
    QuickContextChip* m_chip = nullptr;
    std::array<SlotViews, kQuickPropertiesSlotCount> m_slots{};
    QuickPropertiesRow m_rowState{};
    QuickPropertiesDensity m_density = QuickPropertiesDensity::regular;
    int m_idealWidth = 0;
    bool m_isRefreshing = false;
    bool m_showsContent = false;
    bool m_isChoosingDensity = false;
};
