#include "Features/Splash/SplashWindow.h"
#include "Platform/X11/WindowOpacity.h"
#include "Shared/Extensions/WindowScreenFit.h"

#include <QCloseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

SplashWindow::SplashWindow(const QRect& visibleFrame) : QWidget(nullptr, Qt::Window)
{
    setObjectName(u"SplashWindow"_s);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Its minimum where the screen holds it, and inside the area of the screen it opens on.
    ScreenFittedWindow::follow(*this, kMinimumSize);
    setFocusPolicy(Qt::StrongFocus);
    WindowOpacity::set(*this, 0);
    setGeometry(WindowScreenFit::centred(contentSize(visibleFrame.size()).expandedTo(kMinimumSize), visibleFrame));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

QSize SplashWindow::contentSize(QSize visible)
{
    return {std::min(qRound(0.85 * visible.width()), kMaximumContentSize.width()),
            std::min(qRound(0.85 * visible.height()), kMaximumContentSize.height())};
}

void SplashWindow::attachContent(QWidget* view)
{
    delete m_content;
    m_content = view;
    layout()->addWidget(view);
}

void SplashWindow::closeEvent(QCloseEvent* event)
{
    emit willClose();
    event->accept();
}

void SplashWindow::paintEvent(QPaintEvent*)
{
    // The window colour of the scheme in effect, under whatever the content leaves uncovered.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    QPainter(this).fillRect(rect(), dark ? QColor(28, 28, 30) : QColor(242, 242, 247));
}
