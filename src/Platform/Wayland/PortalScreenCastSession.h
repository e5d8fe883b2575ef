#pragma once

#include "Platform/Wayland/PortalRequest.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Keychain;

// Why the screen cast portal shared nothing.
struct ScreenCastError {
    enum class Kind {
        noPortal,   // the desktop has no org.freedesktop.portal.ScreenCast
        cancelled,  // the user dismissed the portal's dialog
        unanswered, // the portal's dialog got no answer before the wait ran out
        request,    // a portal request failed otherwise (see `request`)
        noStream,   // Start answered without a stream
        noRemote,   // OpenPipeWireRemote gave no connection
        closed,     // the desktop closed the session
    };
    Kind kind = Kind::request;
    PortalRequestError request;
    QString detail;  // the D-Bus error or the portal's answer, for the log; never a restore token

    QString description() const;
};

// The portal's cursor modes (AvailableCursorModes is a mask of these).
enum class ScreenCastCursorMode : uint32_t { hidden = 1, embedded = 2, metadata = 4 };

// The cursor mode to ask for: with the cursor shown, metadata where offered (the stream draws
// it), else embedded; without it, hidden where offered. Falls back to any offered mode, and to
// hidden when the mask is empty.
ScreenCastCursorMode screenCastCursorMode(uint32_t availableModes, bool showCursor);

// One stream of a started cast: a PipeWire node and what the portal says it shows.
struct ScreenCastStream {
    uint32_t nodeId = 0;
    std::optional<QPoint> position;  // compositor logical coordinates, where the portal gives one
    std::optional<QSize> size;       // as the portal gives it (logical, or the output's pixels)
    uint32_t sourceType = 0;         // 1 monitor, 2 window, 4 virtual
};

// A screen cast through org.freedesktop.portal.ScreenCast: CreateSession, SelectSources, Start,
// OpenPipeWireRemote, each request through PortalRequest. From portal version 4 on, the grant is
// kept (persist_mode 2): the restore token Start answers is stored in the keychain (service
// `keychainService`, account `keychainAccount`) and sent with the next SelectSources, so the
// portal need not ask again; a Start that fails after a restore, and forgetGrant(), remove the
// stored token, so the next start asks afresh. Tokens never reach a log.
//
// GUI thread (the bus connection's thread). The session is closed (org.freedesktop.portal.Session
// Close) by close() and by the destructor.
class PortalScreenCastSession final : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView keychainService{"com.vuro.dadevoviza.screencast"};
    static constexpr QLatin1StringView keychainAccount{"restoreToken"};
    static constexpr QLatin1StringView interface{"org.freedesktop.portal.ScreenCast"};

    struct Options {
        bool showCursor = true;
        // Offer windows besides monitors, where the portal has them.
        bool allowWindows = false;
        // For the requests that answer without the user.
        std::chrono::milliseconds requestTimeout{std::chrono::seconds(30)};
        // For SelectSources and Start, which may wait on the portal's dialog.
        std::chrono::milliseconds dialogTimeout{std::chrono::minutes(5)};
    };
    struct Started {
        std::vector<ScreenCastStream> streams;  // at least one
        QDBusUnixFileDescriptor pipeWireRemote;  // valid
        ScreenCastCursorMode cursorMode = ScreenCastCursorMode::hidden;
    };
    using Completion = std::function<void(std::expected<Started, ScreenCastError>)>;
    // The desktop closed a started session (org.freedesktop.portal.Session Closed).
    using ClosedHandler = std::function<void()>;

    PortalScreenCastSession(QDBusConnection bus, Keychain& keychain, QObject* parent = nullptr);
    ~PortalScreenCastSession() override;

    // Begins the negotiation; `done` runs once on this thread, never from inside start(), and not
    // after close() or the destructor. A session starts once.
    void start(Options options, Completion done);
    void setClosedHandler(ClosedHandler handler) { m_onClosed = std::move(handler); }
    // Closes the portal's session, if one was made; no completion or closed handler runs after.
    void close();
    // Removes the kept grant, the one this session was started with or got (once it is stored, if
    // that is still under way), so that the next session asks the user again. Also after close().
    void forgetGrant();

private slots:
    void onSessionClosed(const QVariantMap& details);

private:
    void readProperties();
    void createSession();
    void selectSources();
    void startCast();
    void openRemote(std::vector<ScreenCastStream> streams);
    void fail(ScreenCastError error);
    void finish(std::expected<Started, ScreenCastError> result);

    QDBusConnection m_bus;
    Keychain& m_keychain;
    Options m_options;
    Completion m_done;
    ClosedHandler m_onClosed;
    uint32_t m_version = 0;
    uint32_t m_sourceTypes = 0;
    uint32_t m_cursorModes = 0;
    ScreenCastCursorMode m_cursorMode = ScreenCastCursorMode::hidden;
    QString m_restoreToken;
    // Whether a token is being stored, and whether it is to be removed once it is; shared with
    // the keychain's completion, which may come after the session is gone.
    struct GrantWrite {
        bool pending = false;
        bool forget = false;
    };
    std::shared_ptr<GrantWrite> m_grantWrite = std::make_shared<GrantWrite>();
    QString m_sessionPath;
    bool m_started = false;
    bool m_closed = false;
};
