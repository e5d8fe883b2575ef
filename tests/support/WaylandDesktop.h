#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

// The test desktop's compositor (sway, through swaymsg on $SWAYSOCK). Its state outlives a test
// program: every program that moves the focus puts it back.

// Sends one sway command; true when sway ran it.
inline bool swayCommand(const QStringList& arguments)
{
    QProcess sway;
    sway.start(QStringLiteral("swaymsg"), arguments);
    return sway.waitForFinished(10000) && sway.exitStatus() == QProcess::NormalExit && sway.exitCode() == 0;
}

// New windows open on the focused output.
inline bool focusWaylandOutput(const QString& name)
{
    return swayCommand({QStringLiteral("focus"), QStringLiteral("output"), name});
}

// Focuses an output for the scope, then the first output again.
struct WaylandOutputFocus {
    explicit WaylandOutputFocus(const QString& name) { focused = focusWaylandOutput(name); }
    ~WaylandOutputFocus() { focusWaylandOutput(QStringLiteral("HEADLESS-1")); }
    WaylandOutputFocus(const WaylandOutputFocus&) = delete;
    WaylandOutputFocus& operator=(const WaylandOutputFocus&) = delete;
    bool focused = false;
};

// sway's answer (JSON) to one query of `type` (get_tree, get_seats, get_outputs …).
inline QJsonDocument swayAnswer(const QString& type)
{
    QProcess sway;
    sway.start(QStringLiteral("swaymsg"), {QStringLiteral("-r"), QStringLiteral("-t"), type});
    sway.waitForFinished(10000);
    return QJsonDocument::fromJson(sway.readAllStandardOutput());
}

// The node sway's seat has focused: a window's container, or a workspace.
inline qint64 swayFocus()
{
    return swayAnswer(QStringLiteral("get_seats")).array().first().toObject().value(QStringLiteral("focus")).toInteger();
}

// The output sway has focused.
inline QString swayFocusedOutput()
{
    for (const QJsonValue output : swayAnswer(QStringLiteral("get_outputs")).array())
        if (output.toObject().value(QStringLiteral("focused")).toBool())
            return output.toObject().value(QStringLiteral("name")).toString();
    return {};
}

// Every node of sway's tree, depth first, each with the workspace it is on ("" above them).
inline void forEachSwayNode(const std::function<void(const QJsonObject& node, const QJsonObject& workspace)>& visit)
{
    std::function<void(const QJsonObject&, QJsonObject)> walk = [&](const QJsonObject& node, QJsonObject workspace) {
        if (node.value(QStringLiteral("type")).toString() == QStringLiteral("workspace"))
            workspace = node;
        visit(node, workspace);
        for (const char* key : {"nodes", "floating_nodes"})
            for (const QJsonValue child : node.value(QLatin1String(key)).toArray())
                walk(child.toObject(), workspace);
    };
    walk(swayAnswer(QStringLiteral("get_tree")).object(), {});
}

// The container of this process's window whose title begins with `title`.
inline std::optional<qint64> ownSwayContainerTitled(const QString& title)
{
    std::optional<qint64> found;
    forEachSwayNode([&](const QJsonObject& node, const QJsonObject&) {
        if (node.value(QStringLiteral("pid")).toInteger() == QCoreApplication::applicationPid()
            && node.value(QStringLiteral("name")).toString().startsWith(title))
            found = node.value(QStringLiteral("id")).toInteger();
    });
    return found;
}

// The screen Qt knows by the output's name (HEADLESS-1 …); none when there is no such output.
inline QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// Types the key named `key` with `wtype`. The headless seat has no keyboard of its own: wtype's
// comes with it, and a pause lets the windows bind it before the key.
inline bool typeWaylandKey(const QString& wtype, const QString& key)
{
    QProcess typing;
    typing.start(wtype, {QStringLiteral("-s"), QStringLiteral("300"), QStringLiteral("-k"), key});
    return QTest::qWaitFor([&] { return typing.state() == QProcess::NotRunning; }, 10000) && typing.exitCode() == 0;
}

inline QRect swayRect(const QJsonObject& node, const char* key = "rect")
{
    const QJsonObject r = node.value(QLatin1String(key)).toObject();
    return {r.value(QStringLiteral("x")).toInt(), r.value(QStringLiteral("y")).toInt(), r.value(QStringLiteral("width")).toInt(),
            r.value(QStringLiteral("height")).toInt()};
}

// The virtual pointer of the session (DZ_WL_POINTER, scripts/wl-pointer.c) runs `steps` over the
// whole layout ("move X Y", "click", "sleep MS" …); true once it ran them all.
inline bool waylandPointer(const QStringList& steps)
{
    const QString pointer = qEnvironmentVariable("DZ_WL_POINTER");
    if (pointer.isEmpty())
        return false;
    QRect layout;
    for (QScreen* screen : QGuiApplication::screens())
        layout |= screen->geometry();
    QProcess run;
    run.start(pointer, QStringList{QStringLiteral("%1x%2").arg(layout.right() + 1).arg(layout.bottom() + 1)} + steps);
    // Its events reach this process while it runs: the event loop goes on meanwhile.
    QElapsedTimer clock;
    clock.start();
    while (run.state() != QProcess::NotRunning && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return run.state() == QProcess::NotRunning && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

// The session's virtual pointer held for a scope, as a person's mouse is there all along: this
// process keeps its pointer object from one step to the next, and the compositor can tell a
// window that appears under a pointer at rest that it is there.
class HeldWaylandPointer {
public:
    HeldWaylandPointer()
    {
        const QString pointer = qEnvironmentVariable("DZ_WL_POINTER");
        if (pointer.isEmpty())
            return;
        QRect layout;
        for (QScreen* screen : QGuiApplication::screens())
            layout |= screen->geometry();
        m_process.start(pointer, {QStringLiteral("%1x%2").arg(layout.right() + 1).arg(layout.bottom() + 1), QStringLiteral("stdin")});
        held = m_process.waitForStarted(10000) && run({});
    }
    ~HeldWaylandPointer()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    HeldWaylandPointer(const HeldWaylandPointer&) = delete;
    HeldWaylandPointer& operator=(const HeldWaylandPointer&) = delete;

    // Runs `steps` ("move X Y" in the layout's points, "click" …); true once the compositor has
    // them. The event loop goes on meanwhile.
    bool run(const QStringList& steps)
    {
        if (m_process.state() != QProcess::Running)
            return false;
        m_process.write((steps.join(QLatin1Char(' ')) + QLatin1Char('\n')).toUtf8());
        QElapsedTimer clock;
        clock.start();
        while (!m_process.canReadLine() && m_process.state() == QProcess::Running && clock.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return m_process.canReadLine() && m_process.readLine().trimmed() == "ok";
    }
    bool moveTo(QPoint at) { return run({QStringLiteral("move"), QString::number(at.x()), QString::number(at.y())}); }

    bool held = false;

private:
    QProcess m_process;
};

// A window of another program the user works in: foot, the terminal, opened on the output sway has
// focused, with the title `title` and a screen of its own (its cursor hidden, so that it draws
// nothing new once shown); closed with the scope.
class FootWindow {
public:
    explicit FootWindow(const QString& title) : m_title(title)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("foot")).isEmpty() || !m_folder.isValid())
            return;
        // Rows of coloured blocks from its top-left corner, so that a picture of another place
        // differs from it; the file once they are written.
        const QString screen = QStringLiteral(
            "printf '\\033[?25l'; for r in 1 2 3 4 5 6 7 8 9 10 11 12; do for c in 1 2 3 4 5 6; do "
            "printf '\\033[4%sm      \\033[0m\\033[10%sm  \\033[0m' $(((c + r) % 7)) $(((c + 2 * r) % 7)); done; echo; done; "
            ": > \"$1\"; exec sleep 3600");
        const QString written = m_folder.filePath(QStringLiteral("written"));
        // Its Wayland messages on its error output: they say at which scale it drew.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        m_process.start(QStringLiteral("foot"), {QStringLiteral("--title=%1").arg(title), QStringLiteral("-o"), QStringLiteral("cursor.blink=no"),
                                                 QStringLiteral("sh"), QStringLiteral("-c"), screen, QStringLiteral("sh"), written});
        if (!m_process.waitForStarted(10000))
            return;
        if (QTest::qWaitFor([&] { return QFileInfo::exists(written); }, 10000)
            && QTest::qWaitFor([&] { return (container = find()).has_value(); }, 10000)
            && !QTest::qWaitFor([&] { return drawnAtItsOutputsScale(); }, 10000))
            container.reset();
    }
    ~FootWindow()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(1000);
        // Gone from sway's tree before the next test looks at it.
        (void)QTest::qWaitFor([&] { return !find(); }, 5000);
    }
    FootWindow(const FootWindow&) = delete;
    FootWindow& operator=(const FootWindow&) = delete;

    // Its node in sway's tree now; none once it is gone.
    std::optional<QJsonObject> node() const
    {
        std::optional<QJsonObject> found;
        forEachSwayNode([&](const QJsonObject& n, const QJsonObject&) {
            if (n.value(QStringLiteral("pid")).toInteger() == m_process.processId() && n.value(QStringLiteral("name")).toString() == m_title)
                found = n;
        });
        return found;
    }
    // Floats it at `rect` (layout points, its content; sway's title bar left out) and waits until
    // sway shows it there, focused, drawn at its output's scale. A size asked for while foot still
    // answers its first ones can be missed: it is asked for again.
    bool floatAt(const QRect& rect)
    {
        if (!container)
            return false;
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (!swayCommand({QStringLiteral("[con_id=%1] focus, floating enable, border none, resize set %2 %3, move absolute position %4 %5")
                                  .arg(*container)
                                  .arg(rect.width())
                                  .arg(rect.height())
                                  .arg(rect.x())
                                  .arg(rect.y())}))
                return false;
            if (QTest::qWaitFor([&] {
                    const std::optional<QJsonObject> n = node();
                    return n && swayRect(*n) == rect && swayFocus() == *container && drawnAtItsOutputsScale();
                }, 2000))
                return true;
        }
        return false;
    }

    std::optional<qint64> container;

    // Whether the picture foot shows now is drawn at the scale of the output its window is on.
    // Until the compositor says which output that is, foot draws at the scale of one it guesses
    // (here the second output's, 2), and draws anew once told.
    bool drawnAtItsOutputsScale()
    {
        m_messages += m_process.readAllStandardError();
        QHash<QByteArray, int> outputScales, pendingScales, drawnScales;
        QHash<QByteArray, QByteArrayList> onOutputs;
        // "[time] wl_output@7.scale(1)" for an event, "[time]  -> wl_surface@3.commit()" for a request.
        for (const QByteArray& line : m_messages.split('\n')) {
            const qsizetype end = line.indexOf(']');
            const QByteArray message = line.mid(end + 1).trimmed();
            const bool request = message.startsWith("-> ");
            const QByteArray call = request ? message.mid(3) : message;
            const qsizetype dot = call.indexOf('.'), open = call.indexOf('(');
            if (end < 0 || dot < 0 || open < dot || !call.endsWith(')'))
                continue;
            const QByteArray object = call.left(dot), method = call.mid(dot + 1, open - dot - 1);
            const QByteArray argument = call.mid(open + 1, call.size() - open - 2);
            if (!request && object.startsWith("wl_output@") && method == "scale")
                outputScales[object] = argument.toInt();
            else if (!request && object.startsWith("wl_surface@") && method == "enter")
                onOutputs[object].append(argument);
            else if (!request && object.startsWith("wl_surface@") && method == "leave")
                onOutputs[object].removeAll(argument);
            else if (request && object.startsWith("wl_surface@") && method == "set_buffer_scale")
                pendingScales[object] = argument.toInt();
            else if (request && object.startsWith("wl_surface@") && method == "commit")
                drawnScales[object] = pendingScales.value(object, 1);
        }
        // Foot draws at the scale of the output it entered last.
        for (auto it = onOutputs.cbegin(); it != onOutputs.cend(); ++it)
            if (!it->isEmpty() && drawnScales.contains(it.key()) && drawnScales[it.key()] == outputScales.value(it->last(), -1))
                return true;
        return false;
    }

private:
    std::optional<qint64> find() const
    {
        const std::optional<QJsonObject> n = node();
        return n ? std::optional<qint64>(n->value(QStringLiteral("id")).toInteger()) : std::nullopt;
    }

    QString m_title;
    QTemporaryDir m_folder;
    QProcess m_process;
    QByteArray m_messages;  // its Wayland messages so far
};
