#pragma once

#include "Platform/Core/AppPaths.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

// A temporary home with every XDG base directory pointed into it.
class TempHome {
public:
    TempHome();

    QString path() const { return m_dir.path(); }
    QProcessEnvironment environment() const { return m_env; }
    const AppPaths& paths() const { return m_paths; }
    // Writes `contents` to `relative` under the home, creating folders.
    QString writeFile(const QString& relative, const QByteArray& contents) const;

private:
    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    AppPaths m_paths;
};
