#pragma once

#include <QWidget>

class QGridLayout;

// A title with an accessory (a tag, a badge) beside it, or below it once the two no longer fit on
// one line, so that neither is cut while the line has the width of the wider one, its minimum
// width. It takes both as children.
class TitleLine final : public QWidget {
public:
    static constexpr int defaultSpacing = 6;

    // `stackedAlignment`: where the two sit, one below the other, when stacked.
    TitleLine(QWidget* title, QWidget* accessory, QWidget* parent = nullptr, int spacing = defaultSpacing,
        Qt::Alignment stackedAlignment = Qt::AlignLeft);

    bool isAccessoryBeside() const { return m_beside; }
    // The stacked layout's width.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(bool beside);

    QWidget* m_title;
    QWidget* m_accessory;
    QGridLayout* m_layout;
    int m_spacing;
    Qt::Alignment m_stackedAlignment;
    bool m_beside = true;
};
