#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the Qt log messages of one category while it lives (from any thread), as
// "<type>: <message>" with type "debug", "info", "warning" or "critical". One at a time.
class QtMessageCapture {
public:
    explicit QtMessageCapture(QString category);
    ~QtMessageCapture();
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    QStringList messages() const;

private:
    QtMessageHandler m_previous = nullptr;
};
