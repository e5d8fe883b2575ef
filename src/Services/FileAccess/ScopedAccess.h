#pragma once

#include <QString>

#include <functional>

// One begun access to a user file or folder. The holder calls stop() once, when it no longer
// touches the file; later calls do nothing. Long-lived holders keep it in a field.
class ScopedAccess {
public:
    ScopedAccess() = default;
    ScopedAccess(QString url, QString accessURL, bool didStartAccessing, std::function<void(const QString&)> stopAccessing = {});

    // The file or folder the caller asked for.
    const QString& url() const { return m_url; }
    // Where access was started: the export folder when `url` lies inside it, else `url`.
    const QString& accessURL() const { return m_accessURL; }
    bool didStartAccessing() const { return m_didStartAccessing; }

    // Ends the access when it was started.
    void stop();

private:
    QString m_url;
    QString m_accessURL;
    bool m_didStartAccessing = false;
    std::function<void(const QString&)> m_stopAccessing;
};
