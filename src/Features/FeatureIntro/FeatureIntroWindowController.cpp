#include "Features/FeatureIntro/FeatureIntroWindowController.h"

#include "Features/FeatureIntro/FeatureIntroView.h"
#include "Platform/WindowLevel.h"
#include "Shared/Components/WindowBackgroundDrag.h"
#include "Shared/Extensions/WindowExtensions.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

FeatureIntroWindow::FeatureIntroWindow(bool compositing)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_compositing(compositing)
{
    setFixedSize(FeatureIntroView::cardWidth, FeatureIntroView::cardHeight);
    WindowLevel::set(*this, WindowLevel::floating);
    setFocusPolicy(Qt::StrongFocus);
    // Dragged by its background while the button is held.
    new WindowBackgroundDrag(*this);
    if (compositing) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    } else {
        applyCornerRadius(this, FeatureIntroView::cornerRadius);
    }
}

void FeatureIntroWindow::closeEvent(QCloseEvent* event)
{
    emit willClose();
    event->accept();
}

FeatureIntroWindowController::FeatureIntroWindowController(QList<FeatureIntroScreen> screens, bool compositing,
                                                           QObject* parent)
    : QObject(parent), m_window(new FeatureIntroWindow(compositing))
{
    QPointer<FeatureIntroWindowController> self(this);
    m_view = new FeatureIntroView(std::move(screens), [self] {
        if (self)
            self->close();
    });
    auto* layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    connect(m_window, &FeatureIntroWindow::willClose, this, &FeatureIntroWindowController::windowWillClose);
    centreOn(QGuiApplication::primaryScreen());
}

void FeatureIntroWindowController::centreOn(QScreen* screen)
{
    if (!m_window || !screen)
        return;
    m_window->setScreen(screen);
    QRect frame = m_window->geometry();
    frame.moveCenter(screen->availableGeometry().center());
    m_window->move(frame.topLeft());
}

FeatureIntroWindowController::~FeatureIntroWindowController()
{
    delete m_window.data();
}

void FeatureIntroWindowController::show()
{
    if (!m_window)
        return;
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void FeatureIntroWindowController::close()
{
    if (m_window)
        m_window->close();
}
