#pragma once

#include "Features/QuickAccess/QuickAccessActionKind.h"
#include "Features/QuickAccess/QuickAccessSwipeActionStore.h"

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>

class QMimeData;

// A card action dragged in the quick access pane, with where the drag started: a slot or swipe
// target of the preview card, or a row of the action list. It travels as UTF-8 text under the
// action type, fields joined by "|": "<action type>|preview|<slot>|<action>",
// "<action type>|swipe|<direction>|<action>" or "<action type>|list|<action>", every name a raw
// value (exact case). It lives only as long as the drag.
struct QuickAccessActionDragPayload {
    struct Preview {
        QuickAccessActionSlot slot;
        bool operator==(const Preview&) const = default;
    };
    struct SwipePreview {
        QuickAccessSwipeDirection direction;
        bool operator==(const SwipePreview&) const = default;
    };
    struct ActionList {
        bool operator==(const ActionList&) const = default;
    };
    using Source = std::variant<Preview, SwipePreview, ActionList>;

    // The drag types (MIME formats): a payload, and a row of the action list being reordered
    // (the action's raw value, written but never read).
    static constexpr QLatin1StringView actionType{"com.didorazozavoru.quick-access-action"};
    static constexpr QLatin1StringView reorderType{"com.didorazozavoru.quick-access-reorder"};

    QuickAccessActionKind action;
    Source source;

    bool operator==(const QuickAccessActionDragPayload&) const = default;

    // The types a payload drop target takes: the action type alone.
    static QStringList typeIdentifiers();
    QString encoded() const;
    // Empty fields are dropped before the fields are counted; anything else that is not one of
    // the three forms is none.
    static std::optional<QuickAccessActionDragPayload> parse(QStringView text);

    // New drag data holding the payload under the action type (the caller's QDrag owns it).
    static QMimeData* mimeData(QuickAccessActionKind action, Source source);
    // The payload of dropped data: none without the action type, for bytes that are not UTF-8 or
    // a text that does not parse.
    static std::optional<QuickAccessActionDragPayload> load(const QMimeData* data);
    // New drag data of a reorder drag of the action's row.
    static QMimeData* reorderMimeData(QuickAccessActionKind action);
};
