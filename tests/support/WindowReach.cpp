#include "support/WindowReach.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QWidget>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

QString text(const QRect& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString name(const QWidget& w)
{
    QString label = QString::fromLatin1(w.metaObject()->className());
    if (!w.objectName().isEmpty())
        label += u"#"_s + w.objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w); button && !button->text().isEmpty())
        label += u" \""_s + button->text() + u"\""_s;
    return label;
}

bool isControl(const QWidget& w)
{
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w) || qobject_cast<const QLineEdit*>(&w)
        || qobject_cast<const QAbstractSpinBox*>(&w);
}

// Scrolls every scroll area around `w` so that it shows; what keeps a user from doing the same (an
// area that must scroll to show it and has no scroll bar that way: only a wheel would reach it),
// described, or empty.
QString scrollTo(QWidget& w)
{
    for (QWidget* p = w.parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p); area && area->widget() && area->widget()->isAncestorOf(&w)) {
            const QRect inViewport(w.mapTo(area->viewport(), QPoint(0, 0)), w.size());
            const QRect viewport = area->viewport()->rect();
            const bool across = inViewport.left() < viewport.left() || inViewport.right() > viewport.right();
            const bool down = inViewport.top() < viewport.top() || inViewport.bottom() > viewport.bottom();
            if ((across && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                || (down && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff))
                return u"%1 at %2 beyond a scroll area without a scroll bar"_s.arg(name(w), text(inViewport));
            area->ensureWidgetVisible(&w, 0, 0);
        }
    return {};
}

// The part of `w` not cut off by its parents up to its window, in global coordinates (a dialog's
// parent is a widget of another window).
QRect shownPart(const QWidget& w)
{
    QRect part(w.mapToGlobal(QPoint(0, 0)), w.size());
    for (const QWidget* p = &w; !p->isWindow() && p->parentWidget(); ) {
        p = p->parentWidget();
        part &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    }
    return part;
}

QString overlapIn(const QLayout& layout)
{
    QList<const QWidget*> shown;
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (const QWidget* w = item->widget(); w && w->isVisible() && !w->size().isEmpty())
            shown << w;
        else if (const QLayout* inner = item->layout()) {
            const QString found = overlapIn(*inner);
            if (!found.isEmpty())
                return found;
        }
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                return u"%1 %2 over %3 %4"_s.arg(name(*shown[j]), text(shown[j]->geometry()), name(*shown[i]), text(shown[i]->geometry()));
    return {};
}

}  // namespace

QString windowReach(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return u"no screen"_s;
    const QRect available = screen->availableGeometry();
    if (!available.contains(window.frameGeometry()))
        return u"frame %1 outside %2"_s.arg(text(window.frameGeometry()), text(available));
    QList<QWidget*> all = window.findChildren<QWidget*>();
    for (QWidget* w : all)
        if (w->layout() && w->isVisible()) {
            if (qobject_cast<QStackedLayout*>(w->layout()))
                continue;
            const QString found = overlapIn(*w->layout());
            if (!found.isEmpty())
                return u"in %1: %2"_s.arg(name(*w), found);
        }
    for (QWidget* w : all) {
        if (!isControl(*w) || !w->isVisibleTo(&window) || w->window() != &window)
            continue;
        if (const QString stuck = scrollTo(*w); !stuck.isEmpty())
            return stuck;
        const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QRect shown = shownPart(*w);
        if (shown.width() < std::min(8, global.width()) || shown.height() < std::min(8, global.height()))
            return u"%1 at %2 cut off"_s.arg(name(*w), text(global));
        if (!available.intersects(shown) || !available.contains(shown.center()))
            return u"%1 at %2 outside %3"_s.arg(name(*w), text(global), text(available));
    }
    return u"inside"_s;
}

QString shownWhole(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    if (!screen)
        return u"no screen"_s;
    const QRect global(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    const QRect shown = shownPart(widget);
    if (shown != global)
        return u"%1 at %2 shows only %3"_s.arg(name(widget), text(global), text(shown));
    if (!screen->availableGeometry().contains(global))
        return u"%1 at %2 outside %3"_s.arg(name(widget), text(global), text(screen->availableGeometry()));
    return u"whole"_s;
}
