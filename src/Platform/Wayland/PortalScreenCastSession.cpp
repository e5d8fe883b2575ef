#include "Platform/Wayland/PortalScreenCastSession.h"

#include "Platform/Desktop/Keychain.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <array>
#include <atomic>
#include <utility>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcScreenCast, "dz.platform.screencast")

namespace {

const QString kScreenCastSessionInterface = u"org.freedesktop.portal.Session"_s;

// D-Bus errors that mean the portal, or its ScreenCast interface, is not there.
bool screenCastMissing(const QString& errorName)
{
    static const QStringList names{u"org.freedesktop.DBus.Error.ServiceUnknown"_s, u"org.freedesktop.DBus.Error.UnknownInterface"_s,
                                   u"org.freedesktop.DBus.Error.UnknownObject"_s,  u"org.freedesktop.DBus.Error.UnknownMethod"_s,
                                   u"org.freedesktop.DBus.Error.UnknownProperty"_s, u"org.freedesktop.DBus.Error.NameHasNoOwner"_s,
                                   u"org.freedesktop.DBus.Error.InvalidArgs"_s};
    return names.contains(errorName);
}

ScreenCastError screenCastRequestError(const PortalRequestError& request)
{
    ScreenCastError error;
    error.request = request;
    error.detail = request.detail;
    if (request.kind == PortalRequestError::Kind::cancelled)
        error.kind = ScreenCastError::Kind::cancelled;
    else if (request.kind == PortalRequestError::Kind::callFailed && screenCastMissing(request.detail.section(u':', 0, 0)))
        error.kind = ScreenCastError::Kind::noPortal;
    else
        error.kind = ScreenCastError::Kind::request;
    return error;
}

// For SelectSources and Start, which may wait on the user: no answer in time is the dialog's.
ScreenCastError screenCastDialogError(const PortalRequestError& request)
{
    ScreenCastError error = screenCastRequestError(request);
    if (request.kind == PortalRequestError::Kind::timedOut)
        error.kind = ScreenCastError::Kind::unanswered;
    return error;
}

ScreenCastError screenCastError(ScreenCastError::Kind kind, QString detail)
{
    ScreenCastError error;
    error.kind = kind;
    error.detail = std::move(detail);
    return error;
}

// A keychain that could not keep or give the grant; one that is not there at all (no Secret
// Service) is said once a run, not at every recording.
void warnOfGrant(const char* what, const KeychainError& error)
{
    static std::atomic<bool> toldUnavailable = false;
    if (error.code == KeychainErrorCode::unavailable && toldUnavailable.exchange(true))
        return;
    qCWarning(lcScreenCast).noquote() << what << error.description();
}

void removeGrant(Keychain& keychain)
{
    keychain.remove(QString(PortalScreenCastSession::keychainService), QString(PortalScreenCastSession::keychainAccount),
                    [](Keychain::VoidResult removed) {
                        if (!removed && removed.error().code != KeychainErrorCode::itemNotFound)
                            warnOfGrant("The refused screen sharing grant cannot be removed:", removed.error());
                    });
}

// The streams of Start's results: a(ua{sv}).
std::vector<ScreenCastStream> screenCastStreams(const QVariant& value)
{
    std::vector<ScreenCastStream> streams;
    if (!value.canConvert<QDBusArgument>())
        return streams;
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        ScreenCastStream stream;
        QVariantMap properties;
        argument.beginStructure();
        argument >> stream.nodeId >> properties;
        argument.endStructure();
        auto pair = [](const QVariant& v) -> std::optional<std::pair<int, int>> {
            if (!v.canConvert<QDBusArgument>())
                return std::nullopt;
            const QDBusArgument a = v.value<QDBusArgument>();
            int first = 0, second = 0;
            a.beginStructure();
            a >> first >> second;
            a.endStructure();
            return std::pair{first, second};
        };
        if (auto p = pair(properties.value(u"position"_s)))
            stream.position = QPoint(p->first, p->second);
        if (auto s = pair(properties.value(u"size"_s)))
            stream.size = QSize(s->first, s->second);
        stream.sourceType = properties.value(u"source_type"_s).toUInt();
        streams.push_back(stream);
    }
    argument.endArray();
    return streams;
}

} // namespace

QString ScreenCastError::description() const
{
    switch (kind) {
    case Kind::noPortal: return u"The desktop offers no screen sharing portal."_s;
    case Kind::cancelled: return u"Screen sharing was cancelled in the desktop's dialog."_s;
    case Kind::unanswered: return u"The desktop's screen sharing dialog got no answer."_s;
    case Kind::noStream: return u"The desktop's screen sharing portal shared no screen."_s;
    case Kind::noRemote: return u"The desktop's screen sharing portal gave no PipeWire connection."_s;
    case Kind::closed: return u"The desktop ended the screen sharing."_s;
    case Kind::request: break;
    }
    switch (request.kind) {
    case PortalRequestError::Kind::noBus:
    case PortalRequestError::Kind::timedOut: return request.description();
    default: break;
    }
    return u"The desktop's screen sharing portal could not share the screen."_s;
}

ScreenCastCursorMode screenCastCursorMode(uint32_t available, bool showCursor)
{
    using Mode = ScreenCastCursorMode;
    const auto offered = [available](Mode mode) { return (available & uint32_t(mode)) != 0; };
    static constexpr std::array kShown{Mode::metadata, Mode::embedded, Mode::hidden};
    static constexpr std::array kHidden{Mode::hidden, Mode::metadata, Mode::embedded};
    for (const Mode mode : showCursor ? kShown : kHidden)
        if (offered(mode))
            return mode;
    return Mode::hidden;
}

PortalScreenCastSession::PortalScreenCastSession(QDBusConnection bus, Keychain& keychain, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_keychain(keychain)
{
}

PortalScreenCastSession::~PortalScreenCastSession()
{
    close();
}

void PortalScreenCastSession::start(Options options, Completion done)
{
    if (m_started) {
        QTimer::singleShot(0, this, [done = std::move(done)] {
            done(std::unexpected(screenCastError(ScreenCastError::Kind::request, u"the session was already started"_s)));
        });
        return;
    }
    m_started = true;
    m_options = options;
    m_done = std::move(done);
    if (!m_bus.isConnected()) {
        QTimer::singleShot(0, this, [this] {
            if (!m_closed)
                fail(screenCastRequestError(PortalRequestError{PortalRequestError::Kind::noBus, {}}));
        });
        return;
    }
    readProperties();
}

void PortalScreenCastSession::readProperties()
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString(PortalRequest::service), QString(PortalRequest::objectPath),
                                                          u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
    message << QString(interface);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, int(m_options.requestTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (m_closed)
            return;
        const QDBusPendingReply<QVariantMap> reply = *call;
        if (reply.isError()) {
            const QDBusError error = reply.error();
            const QString detail = error.name() + u": "_s + error.message();
            if (screenCastMissing(error.name()))
                return fail(screenCastError(ScreenCastError::Kind::noPortal, detail));
            ScreenCastError failure = screenCastError(ScreenCastError::Kind::request, detail);
            failure.request = {error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout
                                   ? PortalRequestError::Kind::timedOut
                                   : PortalRequestError::Kind::callFailed,
                               detail};
            return fail(failure);
        }
        const QVariantMap properties = reply.value();
        if (!properties.contains(u"version"_s))
            return fail(screenCastError(ScreenCastError::Kind::noPortal, u"no version property"_s));
        m_version = properties.value(u"version"_s).toUInt();
        m_sourceTypes = properties.value(u"AvailableSourceTypes"_s).toUInt();
        m_cursorModes = properties.value(u"AvailableCursorModes"_s).toUInt();
        if (m_version < 4)
            return createSession();
        // The kept grant, if any; a keyring that cannot be read means asking afresh.
        const QPointer<PortalScreenCastSession> self = this;
        m_keychain.read(QString(keychainService), QString(keychainAccount), [self](Keychain::DataResult token) {
            if (!self || self->m_closed)
                return;
            if (token)
                self->m_restoreToken = QString::fromUtf8(*token);
            else if (token.error().code != KeychainErrorCode::itemNotFound)
                warnOfGrant("The kept screen sharing grant cannot be read:", token.error());
            // The keychain may answer from inside read(): go on from the event loop either way.
            QTimer::singleShot(0, self, [self] {
                if (self && !self->m_closed)
                    self->createSession();
            });
        });
    });
}

void PortalScreenCastSession::createSession()
{
    PortalRequest::call(m_bus, QString(interface), u"CreateSession"_s, {},
                        {{u"session_handle_token"_s, PortalRequest::newToken()}}, m_options.requestTimeout, this,
                        [this](std::expected<QVariantMap, PortalRequestError> answer) {
                            // A string in the portal's documentation, an object path in some backends.
                            const QVariant handle = answer ? answer->value(u"session_handle"_s) : QVariant();
                            const QString path = handle.userType() == qMetaTypeId<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                                                                    : handle.toString();
                            if (m_closed) {
                                // Closed while the portal was making it.
                                if (!path.isEmpty())
                                    m_bus.send(QDBusMessage::createMethodCall(QString(PortalRequest::service), path,
                                                                              kScreenCastSessionInterface, u"Close"_s));
                                return;
                            }
                            if (!answer)
                                return fail(screenCastRequestError(answer.error()));
                            m_sessionPath = path;
                            if (m_sessionPath.isEmpty())
                                return fail(screenCastError(ScreenCastError::Kind::request, u"CreateSession gave no session"_s));
                            m_bus.connect(QString(PortalRequest::service), m_sessionPath, kScreenCastSessionInterface, u"Closed"_s, this,
                                          SLOT(onSessionClosed(QVariantMap)));
                            selectSources();
                        });
}

void PortalScreenCastSession::selectSources()
{
    uint32_t types = 1;  // monitor
    if (m_options.allowWindows && (m_sourceTypes & 2))
        types |= 2;
    m_cursorMode = screenCastCursorMode(m_cursorModes, m_options.showCursor);
    QVariantMap options{{u"types"_s, types}, {u"multiple"_s, false}};
    if (m_cursorModes != 0)
        options.insert(u"cursor_mode"_s, uint32_t(m_cursorMode));
    if (m_version >= 4) {
        options.insert(u"persist_mode"_s, uint32_t(2));
        if (!m_restoreToken.isEmpty())
            options.insert(u"restore_token"_s, m_restoreToken);
    }
    PortalRequest::call(m_bus, QString(interface), u"SelectSources"_s, {QVariant::fromValue(QDBusObjectPath(m_sessionPath))}, options,
                        m_options.dialogTimeout, this, [this](std::expected<QVariantMap, PortalRequestError> answer) {
                            if (m_closed)
                                return;
                            if (!answer)
                                return fail(screenCastDialogError(answer.error()));
                            startCast();
                        });
}

void PortalScreenCastSession::startCast()
{
    PortalRequest::call(m_bus, QString(interface), u"Start"_s, {QVariant::fromValue(QDBusObjectPath(m_sessionPath)), QString()}, {},
                        m_options.dialogTimeout, this, [this](std::expected<QVariantMap, PortalRequestError> answer) {
                            if (m_closed)
                                return;
                            if (!answer) {
                                if (!m_restoreToken.isEmpty())
                                    forgetGrant();
                                return fail(screenCastDialogError(answer.error()));
                            }
                            // A grant is kept only where one was asked for.
                            const QString token = m_version >= 4 ? answer->value(u"restore_token"_s).toString() : QString();
                            if (!token.isEmpty() && token != m_restoreToken) {
                                m_grantWrite->pending = true;
                                m_grantWrite->forget = false;
                                Keychain* keychain = &m_keychain;
                                m_keychain.write(QString(keychainService), QString(keychainAccount), token.toUtf8(),
                                                 [keychain, write = m_grantWrite](Keychain::VoidResult written) {
                                                     write->pending = false;
                                                     if (!written)
                                                         warnOfGrant("The screen sharing grant cannot be kept:", written.error());
                                                     if (std::exchange(write->forget, false))
                                                         removeGrant(*keychain);
                                                 });
                            }
                            m_restoreToken = token;
                            std::vector<ScreenCastStream> streams = screenCastStreams(answer->value(u"streams"_s));
                            if (streams.empty())
                                return fail(screenCastError(ScreenCastError::Kind::noStream, u"Start gave no streams"_s));
                            openRemote(std::move(streams));
                        });
}

void PortalScreenCastSession::openRemote(std::vector<ScreenCastStream> streams)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString(PortalRequest::service), QString(PortalRequest::objectPath),
                                                          QString(interface), u"OpenPipeWireRemote"_s);
    message << QVariant::fromValue(QDBusObjectPath(m_sessionPath)) << QVariantMap();
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, int(m_options.requestTimeout.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, streams = std::move(streams)](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        if (m_closed)
            return;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
        if (reply.isError())
            return fail(screenCastError(ScreenCastError::Kind::noRemote, reply.error().name() + u": "_s + reply.error().message()));
        const QDBusUnixFileDescriptor fd = reply.value();
        if (!fd.isValid())
            return fail(screenCastError(ScreenCastError::Kind::noRemote, u"no file descriptor"_s));
        finish(Started{streams, fd, m_cursorMode});
    });
}

void PortalScreenCastSession::forgetGrant()
{
    m_restoreToken.clear();
    // Removed once stored: a removal sent now could reach the keyring before the write.
    if (m_grantWrite->pending)
        m_grantWrite->forget = true;
    else
        removeGrant(m_keychain);
}

void PortalScreenCastSession::onSessionClosed(const QVariantMap&)
{
    if (m_closed)
        return;
    m_closed = true;
    m_bus.disconnect(QString(PortalRequest::service), m_sessionPath, kScreenCastSessionInterface, u"Closed"_s, this,
                     SLOT(onSessionClosed(QVariantMap)));
    m_sessionPath.clear();
    if (m_done)
        return finish(std::unexpected(screenCastError(ScreenCastError::Kind::closed, u"closed before the cast started"_s)));
    if (ClosedHandler closed = std::move(m_onClosed))
        closed();
}

void PortalScreenCastSession::fail(ScreenCastError error)
{
    qCInfo(lcScreenCast).noquote() << "Screen sharing did not start:" << error.description() << error.detail;
    finish(std::unexpected(std::move(error)));
}

void PortalScreenCastSession::finish(std::expected<Started, ScreenCastError> result)
{
    Completion done = std::move(m_done);
    m_done = nullptr;
    if (!result)
        close();
    if (done)
        done(std::move(result));
}

void PortalScreenCastSession::close()
{
    m_done = nullptr;
    m_onClosed = nullptr;
    if (m_sessionPath.isEmpty()) {
        m_closed = true;
        return;
    }
    m_bus.disconnect(QString(PortalRequest::service), m_sessionPath, kScreenCastSessionInterface, u"Closed"_s, this,
                     SLOT(onSessionClosed(QVariantMap)));
    if (m_bus.isConnected()) {
        QDBusMessage message = QDBusMessage::createMethodCall(QString(PortalRequest::service), m_sessionPath,
                                                              kScreenCastSessionInterface, u"Close"_s);
        m_bus.send(message);
    }
    m_sessionPath.clear();
    m_closed = true;
}
