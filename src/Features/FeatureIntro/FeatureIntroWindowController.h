#pragma once

#include "Features/FeatureIntro/FeatureIntroScreen.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

class FeatureIntroView;
class QScreen;

// The card's window: frameless, above normal windows, able to take the focus, and moved by
// dragging its background. With a compositing manager its corners are see-through; without
// one the window is cut to the card's rounded shape.
class FeatureIntroWindow final : public QWidget {
    Q_OBJECT

public:
    explicit FeatureIntroWindow(bool compositing);

    bool isCompositing() const { return m_compositing; }

signals:
    void willClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_compositing;
};

// Owns one card window showing the given pages. The window is built off screen, centred on
// the primary screen; show() puts it in front with the focus. The card's close and action
// buttons close it; windowWillClose tells the owner. A closed controller is not shown again.
class FeatureIntroWindowController final : public QObject {
    Q_OBJECT

public:
    FeatureIntroWindowController(QList<FeatureIntroScreen> screens, bool compositing, QObject* parent = nullptr);
    ~FeatureIntroWindowController() override;

    FeatureIntroWindow* window() const { return m_window; }
    FeatureIntroView* view() const { return m_view; }
    // Centres the window on the screen's available area (the primary screen's when built).
    void centreOn(QScreen* screen);
    // Brings the window to the front and gives it the focus.
    void show();
    void close();

signals:
    void windowWillClose();

private:
    QPointer<FeatureIntroWindow> m_window;
    FeatureIntroView* m_view = nullptr;
};
