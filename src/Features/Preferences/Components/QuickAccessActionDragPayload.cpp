#include "Features/Preferences/Components/QuickAccessActionDragPayload.h"

#include <QMimeData>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace {
constexpr QChar kSeparator = u'|';
} // namespace

QStringList QuickAccessActionDragPayload::typeIdentifiers()
{
    return {QString(actionType)};
}

QString QuickAccessActionDragPayload::encoded() const
{
    QString text = QString(actionType) + kSeparator;
    std::visit(
        [&](const auto& from) {
            using From = std::decay_t<decltype(from)>;
            if constexpr (std::is_same_v<From, Preview>)
                text += u"preview|"_s + toRaw(from.slot).toString() + kSeparator;
            else if constexpr (std::is_same_v<From, SwipePreview>)
                text += u"swipe|"_s + toRaw(from.direction).toString() + kSeparator;
            else
                text += u"list|"_s;
        },
        source);
    return text + toRaw(action).toString();
}

std::optional<QuickAccessActionDragPayload> QuickAccessActionDragPayload::parse(QStringView text)
{
    const QList<QStringView> fields = text.split(kSeparator, Qt::SkipEmptyParts);
    if (fields.isEmpty() || fields[0] != actionType)
        return std::nullopt;
    if (fields.size() == 4) {
        const auto action = quickAccessActionKindFromRaw(fields[3]);
        if (!action)
            return std::nullopt;
        if (fields[1] == u"preview") {
            if (const auto slot = quickAccessActionSlotFromRaw(fields[2]))
                return QuickAccessActionDragPayload{*action, Preview{*slot}};
        } else if (fields[1] == u"swipe") {
            if (const auto direction = quickAccessSwipeDirectionFromRaw(fields[2]))
                return QuickAccessActionDragPayload{*action, SwipePreview{*direction}};
        }
        return std::nullopt;
    }
    if (fields.size() == 3 && fields[1] == u"list")
        if (const auto action = quickAccessActionKindFromRaw(fields[2]))
            return QuickAccessActionDragPayload{*action, ActionList{}};
    return std::nullopt;
}

QMimeData* QuickAccessActionDragPayload::mimeData(QuickAccessActionKind action, Source source)
{
    auto* data = new QMimeData;
    data->setData(QString(actionType), QuickAccessActionDragPayload{action, source}.encoded().toUtf8());
    return data;
}

std::optional<QuickAccessActionDragPayload> QuickAccessActionDragPayload::load(const QMimeData* data)
{
    if (!data || !data->hasFormat(QString(actionType)))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(data->data(QString(actionType)));
    if (decoder.hasError())
        return std::nullopt;
    return parse(text);
}

QMimeData* QuickAccessActionDragPayload::reorderMimeData(QuickAccessActionKind action)
{
    auto* data = new QMimeData;
    data->setData(QString(reorderType), toRaw(action).toUtf8());
    return data;
}
