#pragma once

#include <QObject>
#include <QVariantAnimation>

class QAbstractButton;

// The spinner in a button's icon place, for a button whose style lays out its own icon and text:
// the ring of AppToastSpinnerView, `diameter` across in a `frame` square, in the button's text
// colour, painted into the icon at each step of its turn. It turns only while the button is shown.
class ButtonSpinner final : public QObject {
public:
    ButtonSpinner(QAbstractButton& button, int frame, qreal diameter);

    bool isRunning() const { return m_running; }
    // Starts or stops it; stopped, it leaves the icon to the caller.
    void setRunning(bool running);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void draw(qreal angle);

    QAbstractButton& m_button;
    int m_frame;
    qreal m_diameter;
    bool m_running = false;
    QVariantAnimation m_turn;
};
