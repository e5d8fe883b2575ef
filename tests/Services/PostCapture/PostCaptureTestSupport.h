#pragma once

#include "support/CountingFileAccess.h"
#include "Services/FileAccess/SandboxFileAccessing.h"

#include "Services/Preferences/PreferencesProviding.h"
#include "Services/QuickAccess/QuickAccessManaging.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTimer>
#include <QtEndian>

#include <map>
#include <utility>

// The after-capture matrix of a test: the cells it sets, every other one off.
struct MatrixPreferences : PreferencesProviding {
    std::map<std::pair<AfterCaptureAction, CaptureType>, bool> cells;
    bool isActionEnabled(AfterCaptureAction action, CaptureType type) const override
    {
        const auto it = cells.find({action, type});
        return it != cells.end() && it->second;
    }
    void set(AfterCaptureAction action, CaptureType type, bool on) { cells[{action, type}] = on; }
};

// Quick access as the handler sees it: records each call and answers on a later turn of the
// event loop, with a card unless `enabled` is false.
struct RecordingQuickAccess : QuickAccessManaging {
    bool enabled = true;
    QStringList calls;  // "card:<path>", "video:<path>", "pin-id:<uuid>", "pin-url:<path>"
    QList<QuickAccessItem> made;

    void answer(const QString& path, ItemCompletion done)
    {
        std::optional<QuickAccessItem> item;
        if (enabled) {
            item = QuickAccessItem::dadevoviza(path, QImage());
            made.append(*item);
        }
        QTimer::singleShot(0, [item, done = std::move(done)] { done(item); });
    }
    void addDadevoviza(const QString& url, ItemCompletion done) override
    {
        calls.append(QStringLiteral("card:") + url);
        answer(url, std::move(done));
    }
    void addVideo(const QString& url, ItemCompletion done) override
    {
        calls.append(QStringLiteral("video:") + url);
        answer(url, std::move(done));
    }
    void pinDadevoviza(const QUuid& id) override { calls.append(QStringLiteral("pin-id:") + id.toString()); }
    void pinDadevoviza(const QString& url, ItemCompletion done) override
    {
        calls.append(QStringLiteral("pin-url:") + url);
        answer(url, std::move(done));
    }
};

// ISO base media boxes for movie files of known duration and frame size.
inline QByteArray mp4Box(const char* type, const QByteArray& payload)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(8 + payload.size()), out.data());
    return out + QByteArray(type, 4) + payload;
}

inline QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

inline QByteArray be16(quint16 v)
{
    QByteArray out(2, '\0');
    qToBigEndian(v, out.data());
    return out;
}

inline QByteArray mp4Track(const char* handler, quint16 width, quint16 height)
{
    const QByteArray hdlr = mp4Box("hdlr", be32(0) + be32(0) + QByteArray(handler, 4) + QByteArray(12, '\0') + '\0');
    // A visual sample entry: 6 reserved, data reference index, 16 bytes of fields, width, height.
    const QByteArray entry = mp4Box("avc1", QByteArray(6, '\0') + be16(1) + QByteArray(16, '\0') + be16(width)
                                                + be16(height) + QByteArray(50, '\0'));
    const QByteArray stsd = mp4Box("stsd", be32(0) + be32(1) + entry);
    // tkhd with a 90° rotation matrix and the displayed size swapped; the stored size must win.
    QByteArray tkhd = be32(0) + QByteArray(36, '\0');
    for (quint32 v : {0u, 0x10000u, 0u, 0xFFFF0000u, 0u, 0u, 0u, 0u, 0x40000000u})
        tkhd += be32(v);
    tkhd += be32(quint32(height) << 16) + be32(quint32(width) << 16);
    return mp4Box("trak", mp4Box("tkhd", tkhd)
                              + mp4Box("mdia", hdlr + mp4Box("minf", mp4Box("stbl", stsd))));
}

// ftyp, a media data box, then the movie box with a version-0 header.
inline QByteArray mp4File(quint32 timescale, quint32 duration, const QByteArray& tracks)
{
    const QByteArray mvhd = mp4Box("mvhd", be32(0) + be32(0) + be32(0) + be32(timescale) + be32(duration)
                                               + QByteArray(80, '\0'));
    return mp4Box("ftyp", "isom" + be32(0)) + mp4Box("mdat", QByteArray(1000, 'x')) + mp4Box("moov", mvhd + tracks);
}
