#pragma once

#include <QWidget>

class QGridLayout;

// A title with an accessory (a tag, a badge) beside it, or below it once the two no longer fit on
// one line, so that neither is cut while the line has the width of the wider one. It asks no more
// room than the narrower of the two layouts; it takes both as children.
class TitleLine final : public QWidget {
public:
    static constexpr int spacing = 6;

    TitleLine(QWidget* title, QWidget* accessory, QWidget* parent = nullptr);

    bool isAccessoryBeside() const { return m_beside; }
    // The stacked layout's minimum width.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place(bool beside);

    QWidget* m_title;
    QWidget* m_accessory;
    QGridLayout* m_layout;
    bool m_beside = true;
};
