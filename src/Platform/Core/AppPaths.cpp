#include "Platform/Core/AppPaths.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QString xdg(const QProcessEnvironment& env, const QString& name, const QString& home, const QString& fallback)
{
    // The XDG rules ignore relative paths.
    const QString value = env.value(name);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(home + u'/' + fallback);
}

} // namespace

AppPaths::AppPaths(const QProcessEnvironment& env)
{
    m_home = env.value(u"HOME"_s);
    if (m_home.isEmpty())
        m_home = QDir::homePath();
    m_home = QDir::cleanPath(m_home);
    m_dataHome = xdg(env, u"XDG_DATA_HOME"_s, m_home, u".local/share"_s);
    m_stateHome = xdg(env, u"XDG_STATE_HOME"_s, m_home, u".local/state"_s);
    m_configHome = xdg(env, u"XDG_CONFIG_HOME"_s, m_home, u".config"_s);
    m_cacheHome = xdg(env, u"XDG_CACHE_HOME"_s, m_home, u".cache"_s);
    const QString tmp = env.value(u"TMPDIR"_s);
    m_temp = QDir::cleanPath(!tmp.isEmpty() && QDir::isAbsolutePath(tmp) ? tmp : QDir::tempPath());
    const QString runtime = env.value(u"XDG_RUNTIME_DIR"_s);
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime))
        m_runtime = QDir::cleanPath(runtime);
}

AppPaths& AppPaths::shared()
{
    static AppPaths paths(QProcessEnvironment::systemEnvironment());
    return paths;
}

QString AppPaths::applicationSupport() const { return m_dataHome + u"/Vuro Dezavovuru"_s; }
QString AppPaths::logs() const { return m_stateHome + u"/DidoRazozavoru/logs"_s; }
QString AppPaths::userDefaultsFile() const { return m_configHome + u"/didorazozavoru/defaults.json"_s; }
QString AppPaths::configurationFolder() const { return m_configHome + u"/vuro-screenshot"_s; }
QString AppPaths::configurationFile() const { return configurationFolder() + u"/config.toml"_s; }
QString AppPaths::sandboxContainer() const { return m_home + u"/.var/app/com.vuro.dadevoviza"_s; }
