#pragma once

#include <QObject>
#include <QUuid>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

// The reordering drag of a settings list whose rows are dragged by a handle: the dragged item and
// the identity of the drag, which only that drag's own end clears (a late end of an older drag
// is ignored). It lives as long as the context it is ended on. GUI thread.
template <class Item>
class PreferencesReorderState {
public:
    std::optional<Item> dragged() const { return m_dragged; }
    std::optional<QUuid> id() const { return m_id; }

    // Marks the item as dragged under a new identity, which it returns.
    QUuid begin(Item item)
    {
        m_id = QUuid::createUuid();
        m_dragged = item;
        return *m_id;
    }
    // Clears both when `ended` is the latest drag; whether anything changed.
    bool end(const QUuid& ended)
    {
        if (m_id != ended)
            return false;
        return clear(true);
    }
    // end() on a later turn of `context`'s event loop, then `changed` when it changed anything.
    template <class Changed>
    void endLater(QObject* context, const QUuid& ended, Changed changed)
    {
        QMetaObject::invokeMethod(
            context,
            [this, ended, changed] {
                if (end(ended))
                    changed();
            },
            Qt::QueuedConnection);
    }
    // Clears the dragged item, and the identity too when asked; whether anything changed.
    bool clear(bool identity)
    {
        const bool changed = m_dragged || (identity && m_id);
        m_dragged.reset();
        if (identity)
            m_id.reset();
        return changed;
    }

    // The move that puts the dragged item in the place of the row it entered, at `targetIndex`
    // of `order`: after that row when moving down, before it when moving up. None when nothing is
    // dragged, the row is its own, or it already stands there.
    std::optional<std::pair<int, int>> moveInto(const std::vector<Item>& order, Item target, int targetIndex) const
    {
        if (!m_dragged || *m_dragged == target)
            return std::nullopt;
        const auto found = std::ranges::find(order, *m_dragged);
        if (found == order.end())
            return std::nullopt;
        const int from = static_cast<int>(found - order.begin());
        if (from == targetIndex)
            return std::nullopt;
        return std::pair{from, from < targetIndex ? targetIndex + 1 : targetIndex};
    }

private:
    std::optional<Item> m_dragged;
    std::optional<QUuid> m_id;
};
