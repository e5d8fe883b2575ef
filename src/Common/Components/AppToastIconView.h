#pragma once

// The toast's icon; private to the toast code.

#include "Common/Components/AppToastPresentation.h"

#include <QWidget>

class AppToastSpinnerView;

// A square of the variant's icon box side: the style's symbol tinted with its two colours, or, in
// spinner mode, an AppToastSpinnerView in those colours.
class AppToastIconView final : public QWidget {
public:
    explicit AppToastIconView(AppToastPresentation presentation, QWidget* parent = nullptr);

    const AppToastPresentation& presentation() const { return m_presentation; }
    void setPresentation(const AppToastPresentation& presentation);
    const AppToastSpinnerView* spinner() const { return m_spinner; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyPresentation();

    AppToastPresentation m_presentation;
    AppToastSpinnerView* m_spinner;
};
