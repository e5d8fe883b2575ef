#pragma once

#include <QList>
#include <QRectF>

#include <optional>

class UserDefaults;

// The rectangle of the last area selection, in bottom-left global points, kept only in the
// settings under CaptureSettingKeys::dadevovizaLastAreaRect as {"x", "y", "width", "height"}.
class DadevovizaLastAreaStore {
public:
    DadevovizaLastAreaStore() = delete;

    // Replaces what was stored.
    static void save(const QRectF& rect, UserDefaults& defaults);

    // The stored rectangle, unchanged, when all four numbers are there and it overlaps one of
    // `screenFrames` (bottom-left global points); none otherwise. The stored value stays as it is.
    static std::optional<QRectF> load(const QList<QRectF>& screenFrames, UserDefaults& defaults);
    // Against the screens the application sees now.
    static std::optional<QRectF> load(UserDefaults& defaults);
    // The same for a rectangle stored in that form under `storedKey`.
    static std::optional<QRectF> load(const QString& storedKey, const QList<QRectF>& screenFrames, const UserDefaults& defaults);

    // The application's screens in bottom-left global points (y up, origin at the primary
    // screen's bottom-left corner).
    static QList<QRectF> currentScreenFrames();
};
