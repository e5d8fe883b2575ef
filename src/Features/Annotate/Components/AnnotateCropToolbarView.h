#pragma once

#include "Common/Annotate/AspectRatio.h"
#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class AnnotateState;
class UserDefaults;

// How the bottom bar uses the crop toolbar: while the crop tool is selected and a crop is active
// it shows
//
//     new AnnotateCropToolbarView(state, defaults, rightSection)
//
// in place of its action buttons. `defaults` is the store the state was built with; the snap
// switch writes AnnotateSettingKeys::cropSnapToEdgesEnabled through the state into it. The toolbar follows
// the state by itself and keeps nothing but each ratio button's hover flag.

// The symbol of the snap switch: "magnet" when the icon theme has a magnet, else "square.dashed";
// decided once per process.
namespace CropToolbarSymbols {
QString snapToEdges();
QString snapToEdgesSymbol(bool magnetAvailable);
}  // namespace CropToolbarSymbols

// The four icon controls after the ratio buttons; one row each in the toolbar's control table.
enum class CropToolbarControl { orientation, grid, snap, autoCrop };

struct CropToolbarControlLook {
    QString symbol;
    ColorToken foreground;
    ColorToken background;
    bool operator==(const CropToolbarControlLook&) const = default;
};

namespace CropToolbarControls {
CropToolbarControlLook look(CropToolbarControl control, const AnnotateState& state);
QString tooltip(CropToolbarControl control);
// What a click does to the state.
void activate(CropToolbarControl control, AnnotateState& state);
}  // namespace CropToolbarControls

// One ratio of the crop: its label, in the portrait form only while it is the selected one.
class CropRatioButton : public QAbstractButton {
    Q_OBJECT

public:
    CropRatioButton(CropAspectRatio ratio, QWidget* parent = nullptr);

    CropAspectRatio ratio() const { return m_ratio; }
    void setSelection(bool isSelected, bool isPortrait);
    bool isSelected() const { return m_isSelected; }
    bool isHovering() const { return m_isHovering; }

    QString displayName() const;
    // Accent at 20 % when selected; else the primary label colour at 10 % while hovered; else clear.
    ColorToken backgroundColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFont labelFont() const;

    CropAspectRatio m_ratio;
    bool m_isSelected = false;
    bool m_isPortrait = false;
    bool m_isHovering = false;
};

// A 28 × 28 symbol button of the crop toolbar, drawn from its control's look.
class CropToolbarIconButton : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int frameSize = 28;
    static constexpr int symbolSize = 14;
    static constexpr double cornerRadius = 6;

    CropToolbarIconButton(CropToolbarControl control, QWidget* parent = nullptr);

    CropToolbarControl control() const { return m_control; }
    void setLook(CropToolbarControlLook look);
    const CropToolbarControlLook& look() const { return m_look; }

    QSize sizeHint() const override { return {frameSize, frameSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CropToolbarControl m_control;
    CropToolbarControlLook m_look;
};

// The crop tool's row: free and five fixed ratios with a portrait/landscape switch, the
// rule-of-thirds grid switch, the snap-to-edges switch and auto-crop. It changes the crop only
// through the state's operations. GUI thread only.
class AnnotateCropToolbarView : public QWidget {
    Q_OBJECT

public:
    AnnotateCropToolbarView(AnnotateState& state, UserDefaults& defaults, QWidget* parent = nullptr);

    const QList<CropRatioButton*>& ratioButtons() const { return m_ratioButtons; }
    CropToolbarIconButton* button(CropToolbarControl control) const;
    // The divider before the orientation switch; shown with it for ratios other than free and 1:1.
    QWidget* orientationDivider() const { return m_orientationDivider; }

private:
    void refresh();

    QPointer<AnnotateState> m_state;
    QList<CropRatioButton*> m_ratioButtons;
    std::array<CropToolbarIconButton*, 4> m_buttons{};
    QWidget* m_orientationDivider = nullptr;
};
