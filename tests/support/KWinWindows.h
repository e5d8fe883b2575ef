#pragma once

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// The windows KWin manages as its scripting sees them, each with "caption", "pid", "stackingOrder"
// (higher is above), "keepAbove" and "active": a script of the test's, loaded into KWin over its
// scripting interface, reports them back over the session bus to this process.
class KWinWindows final : public QDBusVirtualObject {
public:
    static std::optional<QJsonArray> read(QDBusConnection bus = QDBusConnection::sessionBus())
    {
        KWinWindows report;
        const QString path = QStringLiteral("/dz/test/kwinwindows");
        if (!bus.registerVirtualObject(path, &report))
            return std::nullopt;
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("report.js"));
        QFile script(file);
        if (!script.open(QIODevice::WriteOnly))
            return std::nullopt;
        script.write(QStringLiteral(R"js(
(function () {
    const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
    const rows = windows.map(w => ({caption: String(w.caption), pid: w.pid, stackingOrder: w.stackingOrder,
                                    keepAbove: w.keepAbove, active: w.active}));
    callDBus("%1", "%2", "dz.test.KWinWindows", "report", JSON.stringify(rows));
})();
)js")
                         .arg(bus.baseService(), path)
                         .toUtf8());
        script.close();
        const QString name = QStringLiteral("dz-test-windows-%1").arg(QCoreApplication::applicationPid());
        const auto call = [&](const QString& method, const QVariantList& arguments) {
            QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
                                                                  QStringLiteral("org.kde.kwin.Scripting"), method);
            message.setArguments(arguments);
            return bus.call(message, QDBus::Block, 5000);
        };
        call(QStringLiteral("unloadScript"), {name});
        const QDBusMessage loaded = call(QStringLiteral("loadScript"), {file, name});
        if (loaded.type() == QDBusMessage::ErrorMessage || loaded.arguments().value(0).toInt() < 0)
            return std::nullopt;
        call(QStringLiteral("start"), {});
        QTest::qWaitFor([&] { return report.rows.has_value(); }, 5000);
        call(QStringLiteral("unloadScript"), {name});
        bus.unregisterObject(path);
        return report.rows;
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QStringLiteral("report"))
            return false;
        rows = QJsonDocument::fromJson(message.arguments().value(0).toString().toUtf8()).array();
        connection.send(message.createReply());
        return true;
    }

    std::optional<QJsonArray> rows;
};
