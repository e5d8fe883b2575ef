#include "Services/FileAccess/ScopedAccess.h"

#include <utility>

ScopedAccess::ScopedAccess(QString url, QString accessURL, bool didStartAccessing,
                           std::function<void(const QString&)> stopAccessing)
    : m_url(std::move(url)), m_accessURL(std::move(accessURL)), m_didStartAccessing(didStartAccessing),
      m_stopAccessing(std::move(stopAccessing))
{
}

void ScopedAccess::stop()
{
    if (!m_didStartAccessing)
        return;
    m_didStartAccessing = false;
    if (auto stopAccessing = std::exchange(m_stopAccessing, {}))
        stopAccessing(m_accessURL);
}
