#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class PinWindowZoomOptionButton;

// The pop-up under a pinned window's zoom button: one row per offered percent, ascending, the
// current one selected; a separator; then "Fit", selected at the fitted size. A row calls
// `choose` with its percent (none for "Fit") and closes the picker; a click elsewhere or Escape
// closes it too. Up and Down move between the rows, Return or Space chooses. 122 points wide, with
// a soft shadow (black 0.18, radius 14, 8 points down) around it in a translucent window where the
// window it opens from is translucent (a compositing manager runs); without one it fills its
// window, cut to its rounded shape, and has no shadow. GUI thread.
class PinWindowZoomPicker : public QWidget {
    Q_OBJECT
public:
    static constexpr int pickerWidth = 122;
    static constexpr double shadowOpacity = 0.18, shadowBlurRadius = 14, shadowOffsetY = 8;

    struct Rows {
        std::vector<int> percents;
        int currentPercent = 100;
        bool isAtFittedSize = false;
    };

    PinWindowZoomPicker(const Rows& rows, std::function<void(std::optional<int> percent)> choose, QWidget* parent = nullptr);

    // The rows top to bottom, "Fit" last.
    const std::vector<PinWindowZoomOptionButton*>& options() const { return m_options; }

    // Shows the picker below `anchor` (global, top-left), centred on it.
    void popUpUnder(const QRect& anchor);

    // The room around the picker for its shadow; none without it.
    QMargins shadowMargins() const;
    // The picker itself in the window, the shadow's room left out.
    QRect body() const { return rect().marginsRemoved(shadowMargins()); }

signals:
    void hidden();

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_withShadow = false;
    std::vector<PinWindowZoomOptionButton*> m_options;
};
