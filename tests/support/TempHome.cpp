#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

QProcessEnvironment homeEnvironment(const QString& home)
{
    QProcessEnvironment env;
    env.insert(u"HOME"_s, home);
    env.insert(u"XDG_DATA_HOME"_s, home + u"/.local/share"_s);
    env.insert(u"XDG_STATE_HOME"_s, home + u"/.local/state"_s);
    env.insert(u"XDG_CONFIG_HOME"_s, home + u"/.config"_s);
    env.insert(u"XDG_CACHE_HOME"_s, home + u"/.cache"_s);
    env.insert(u"TMPDIR"_s, home + u"/tmp"_s);
    for (const QString& key : {u"XDG_DATA_HOME"_s, u"XDG_STATE_HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_CACHE_HOME"_s, u"TMPDIR"_s})
        QDir().mkpath(env.value(key));
    return env;
}

} // namespace

TempHome::TempHome() : m_env(homeEnvironment(m_dir.path())), m_paths(m_env) {}

QString TempHome::writeFile(const QString& relative, const QByteArray& contents) const
{
    const QString full = m_dir.filePath(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(contents);
    return full;
}
