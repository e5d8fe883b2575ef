#pragma once

#include <QString>
#include <QUuid>

// One quick-access card: the capture file it shows.
struct QuickAccessItem {
    QUuid id;
    QString url;  // the file's path

    bool operator==(const QuickAccessItem&) const = default;
};
