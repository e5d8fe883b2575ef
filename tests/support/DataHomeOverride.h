#pragma once

#include <QByteArray>
#include <QString>

// XDG_DATA_HOME pointed at a folder of the test while it lives (the desktop Trash goes there),
// then put back as it was.
struct DataHomeOverride {
    explicit DataHomeOverride(const QString& dataHome) : saved(qgetenv("XDG_DATA_HOME")), had(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
    }
    ~DataHomeOverride()
    {
        if (had)
            qputenv("XDG_DATA_HOME", saved);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    DataHomeOverride(const DataHomeOverride&) = delete;
    DataHomeOverride& operator=(const DataHomeOverride&) = delete;

    QByteArray saved;
    bool had;
};
