#include "Features/History/HistoryCardContext.h"

HistoryCardContext::HistoryCardContext(Services services, HistoryBackgroundStyle style, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_backgroundStyle(style)
{
}

void HistoryCardContext::setBackgroundStyle(HistoryBackgroundStyle style)
{
    if (m_backgroundStyle == style)
        return;
    m_backgroundStyle = style;
    emit backgroundStyleChanged();
}

void HistoryCardContext::setReservedScrollAxis(std::optional<QuickAccessDragScrollAxis> axis)
{
    if (m_reservedScrollAxis == axis)
        return;
    m_reservedScrollAxis = axis;
    emit reservedScrollAxisChanged();
}
