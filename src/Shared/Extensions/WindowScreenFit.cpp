#include "Shared/Extensions/WindowScreenFit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace WindowScreenFit {

namespace {

QSize roomInside(const QRect& available, const QMargins& frame, int inset)
{
    const QRect inside = available.marginsRemoved(frame).marginsRemoved(QMargins(inset, inset, inset, inset));
    return {std::max(1, inside.width()), std::max(1, inside.height())};
}

// Asks for the whole height of its body at the width it is given, however tall (a plain scroll
// area asks for at most 24 lines): the window's size bounds it.
class SheetBodyArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QWidget* body = widget();
        if (!body)
            return QScrollArea::sizeHint();
        // Its own width, set by the sheet's layout even while hidden (the viewport follows it
        // only once shown).
        const int width = contentsRect().width();
        const int height = body->hasHeightForWidth() ? body->heightForWidth(width) : body->sizeHint().height();
        return {body->sizeHint().width(), std::max(height, body->minimumSizeHint().height())};
    }
};

QScrollArea* prepared(QScrollArea* scroll, QWidget* content, const QString& name)
{
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    // The scroll area would fill the content's background: it keeps its own way.
    const bool fills = content->autoFillBackground();
    scroll->setWidget(content);
    content->setAutoFillBackground(fills);
    return scroll;
}

}  // namespace

QRect centred(QSize preferred, const QRect& available, const QMargins& frame, int inset)
{
    const QSize size = preferred.boundedTo(roomInside(available, frame, inset)).expandedTo(QSize(1, 1));
    QRect framed(QPoint(0, 0), size.grownBy(frame));
    framed.moveCenter(available.center());
    return framed.marginsRemoved(frame);
}

QRect keptInside(const QRect& content, const QRect& available, const QMargins& frame)
{
    QRect framed(content.topLeft() - QPoint(frame.left(), frame.top()),
                 content.size().boundedTo(roomInside(available, frame, 0)).grownBy(frame));
    // The top-left edges win, so that a title bar stays on the screen.
    framed.moveRight(std::min(framed.right(), available.right()));
    framed.moveBottom(std::min(framed.bottom(), available.bottom()));
    framed.moveLeft(std::max(framed.left(), available.left()));
    framed.moveTop(std::max(framed.top(), available.top()));
    return framed.marginsRemoved(frame);
}

QSize fittingMinimum(QSize minimum, const QRect& available, const QMargins& frame)
{
    return minimum.boundedTo(roomInside(available, frame, 0));
}

QScrollArea* setScrollingContent(QWidget& window, QWidget* content, const QString& name)
{
    delete window.findChild<QScrollArea*>(name, Qt::FindDirectChildrenOnly);
    delete window.layout();
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    QScrollArea* scroll = scrollingArea(content, name, &window);
    layout->addWidget(scroll);
    return scroll;
}

QScrollArea* scrollingArea(QWidget* content, const QString& name, QWidget* parent)
{
    return prepared(new QScrollArea(parent), content, name);
}

QVBoxLayout* setSheetLayout(QWidget& sheet, int padding, int spacing)
{
    auto* stack = new QVBoxLayout(&sheet);
    stack->setContentsMargins(padding, padding, padding, padding);
    stack->setSpacing(spacing);
    stack->setSizeConstraint(QLayout::SetMinimumSize);
    auto* body = new QWidget(&sheet);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    QScrollArea* scroll = prepared(new SheetBodyArea(&sheet), body, QStringLiteral("sheetBody"));
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack->addWidget(scroll, 1);
    ScreenFittedWindow::follow(sheet);
    return column;
}

void addSheetButtons(QWidget& sheet, QLayout* buttons)
{
    static_cast<QVBoxLayout*>(sheet.layout())->addLayout(buttons);
}

void fitSheetHeight(QWidget& sheet, int width)
{
    sheet.setFixedWidth(width);
    QLayout* layout = sheet.layout();
    // Laid out at its width first, so that each body's area knows its own.
    layout->activate();
    for (QScrollArea* area : sheet.findChildren<QScrollArea*>())
        if (dynamic_cast<SheetBodyArea*>(area))
            area->updateGeometry();
    layout->activate();
    const int natural = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalSizeHint().height();
    const QSize size(width, std::max(sheet.height(), natural));
    const QScreen* screen = sheet.screen();
    if (!screen) {
        sheet.resize(size);
        return;
    }
    const QWindow* handle = sheet.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (!sheet.isVisible()) {
        sheet.resize(size.boundedTo(roomInside(screen->availableGeometry(), frame, 0)));
        return;
    }
    const QRect fitted = keptInside(QRect(sheet.geometry().topLeft(), size), screen->availableGeometry(), frame);
    if (fitted != sheet.geometry())
        sheet.setGeometry(fitted);
}

}  // namespace WindowScreenFit

ScreenFittedWindow& ScreenFittedWindow::follow(QWidget& window, QSize minimum)
{
    for (QObject* child : window.children())
        if (auto* existing = dynamic_cast<ScreenFittedWindow*>(child)) {
            if (minimum.isValid()) {
                existing->m_minimum = minimum;
                window.setMinimumSize(minimum);
            }
            return *existing;
        }
    return *new ScreenFittedWindow(window, minimum);
}

ScreenFittedWindow::ScreenFittedWindow(QWidget& window, QSize minimum) : QObject(&window), m_window(&window), m_minimum(minimum)
{
    window.installEventFilter(this);
    if (minimum.isValid())
        window.setMinimumSize(minimum);
    if (window.windowHandle())
        watch(window.windowHandle()->screen());
}

void ScreenFittedWindow::fit()
{
    if (m_window)
        fitOn(m_window->screen(), Change::shown);
}

void ScreenFittedWindow::fitShown()
{
    if (m_firstArea)
        fitInto(*m_firstArea, *m_firstArea, Change::shown);
    else
        fit();
}

void ScreenFittedWindow::watch(QScreen* screen)
{
    QWindow* handle = m_window ? m_window->windowHandle() : nullptr;
    if (!handle)
        return;
    if (!handle->property("dzScreenFitted").toBool()) {
        handle->setProperty("dzScreenFitted", true);
        handle->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* now) {
            watch(now);
            fitOn(now, Change::arrived);
        });
    }
    if (screen == m_screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this, [this, screen] { fitOn(screen, Change::area); });
}

void ScreenFittedWindow::fitOn(QScreen* screen, Change change)
{
    if (m_window && screen)
        fitInto(screen->availableGeometry(), screen->geometry(), change);
}

void ScreenFittedWindow::fitInto(const QRect& available, const QRect& screenFrame, Change change)
{
    const QWindow* handle = m_window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (m_minimum.isValid()) {
        const QSize minimum = WindowScreenFit::fittingMinimum(m_minimum, available, frame);
        if (m_window->minimumSize() != minimum)
            m_window->setMinimumSize(minimum);
    }
    if (m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const QRect content = m_window->geometry();
    QRect fitted = content;
    switch (change) {
    case Change::shown:
        // Centred again where its frame runs over the area.
        if (!available.contains(content.marginsAdded(frame)))
            fitted = WindowScreenFit::centred(content.size(), available, frame);
        break;
    case Change::area:
        fitted = WindowScreenFit::keptInside(content, available, frame);
        break;
    case Change::arrived:
        // Put on this screen by the compositor, not where the program placed it: centred here. A
        // window that came here with a move (a drag to another monitor) stays where it is.
        if (!content.intersects(screenFrame))
            fitted = WindowScreenFit::centred(content.size(), available, frame);
        break;
    }
    if (fitted != content)
        m_window->setGeometry(fitted);
}

bool ScreenFittedWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_window)
        return false;
    if (watched == m_window && event->type() == QEvent::Show) {
        // Placed on its screen before it maps, with the frame it had last; again once mapped.
        watch(m_window->screen());
        m_pendingExposure = true;
        fitShown();
    } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose && m_pendingExposure
               && m_window->windowHandle()->isExposed()) {
        // The window manager's frame is known once the window is mapped.
        m_pendingExposure = false;
        fitShown();
        m_firstArea.reset();
    }
    return false;
}
