#include "Services/Recording/RecordingCameraDeviceProvider.h"

#include "Shared/Localization/Texts/Camera.h"

#include <QCollator>
#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QThreadPool>

#include <algorithm>

RecordingCameraDevice RecordingCameraDevice::systemDefault()
{
    return {RecordingCameraDeviceProvider::systemDefaultDeviceID.toString(), L10n::Camera::systemDefault(), true, false, false};
}

QString RecordingCameraDevice::displayName() const
{
    if (isSystemDefault)
        return L10n::Camera::systemDefault();
    if (isUnavailable)
        return L10n::Camera::unavailable();
    if (isContinuityCamera)
        return name + QStringLiteral(" (") + L10n::Camera::continuity() + QLatin1Char(')');
    return name;
}

std::vector<CameraDevice> RecordingCameraDeviceProvider::captureDevices(std::vector<CameraDevice> devices)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::stable_sort(devices, [&](const CameraDevice& a, const CameraDevice& b) {
        if (a.isContinuityCamera != b.isContinuityCamera)
            return a.isContinuityCamera;
        return collator.compare(a.localizedName, b.localizedName) < 0;
    });
    return devices;
}

QList<RecordingCameraDevice> RecordingCameraDeviceProvider::availableDevices(const std::optional<QString>& selectedDeviceID,
                                                                             const std::vector<CameraDevice>& devices)
{
    QList<RecordingCameraDevice> rows{RecordingCameraDevice::systemDefault()};
    QSet<QString> seen{systemDefaultDeviceID.toString()};
    for (const CameraDevice& device : captureDevices(devices)) {
        if (seen.contains(device.uniqueID))
            continue;
        seen.insert(device.uniqueID);
        rows.append({device.uniqueID, device.localizedName, false, false, device.isContinuityCamera});
    }
    if (const std::optional<QString> selected = normalizedCaptureDeviceID(selectedDeviceID); selected && !seen.contains(*selected))
        rows.append({*selected, L10n::Camera::unavailable(), false, true, false});
    return rows;
}

QList<RecordingCameraDevice> RecordingCameraDeviceProvider::availableDevices(const std::optional<QString>& selectedDeviceID,
                                                                             CameraSource& cameras)
{
    return availableDevices(selectedDeviceID, cameras.devices());
}

std::optional<QString> RecordingCameraDeviceProvider::normalizedCaptureDeviceID(const std::optional<QString>& deviceID)
{
    if (!deviceID || deviceID->isEmpty() || *deviceID == systemDefaultDeviceID)
        return std::nullopt;
    return deviceID;
}

std::optional<CameraDevice> RecordingCameraDeviceProvider::captureDevice(const std::optional<QString>& deviceID,
                                                                       const std::vector<CameraDevice>& devices,
                                                                       const std::optional<QString>& defaultDeviceID)
{
    const std::vector<CameraDevice> sorted = captureDevices(devices);
    const auto withID = [&](const QString& id) -> std::optional<CameraDevice> {
        const auto found = std::ranges::find(sorted, id, &CameraDevice::uniqueID);
        return found != sorted.end() ? std::optional<CameraDevice>(*found) : std::nullopt;
    };
    if (const std::optional<QString> id = normalizedCaptureDeviceID(deviceID))
        return withID(*id);
    if (defaultDeviceID)
        if (std::optional<CameraDevice> device = withID(*defaultDeviceID))
            return device;
    return sorted.empty() ? std::nullopt : std::optional<CameraDevice>(sorted.front());
}

std::optional<CameraDevice> RecordingCameraDeviceProvider::captureDevice(const std::optional<QString>& deviceID, CameraSource& cameras)
{
    return captureDevice(deviceID, cameras.devices(), cameras.defaultDeviceID());
}

RecordingCameraDeviceListing RecordingCameraDeviceProvider::liveListing(std::shared_ptr<CameraSource> cameras)
{
    return [cameras](const QString& selectedDeviceID, std::function<void(QList<RecordingCameraDevice>)> completion) {
        QThreadPool::globalInstance()->start([cameras, selectedDeviceID, completion = std::move(completion)]() mutable {
            const std::vector<CameraDevice> devices = cameras ? cameras->devices() : std::vector<CameraDevice>();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [selectedDeviceID, devices, completion = std::move(completion)] { completion(availableDevices(selectedDeviceID, devices)); },
                Qt::QueuedConnection);
        });
    };
}

void RecordingCameraDeviceProvider::requestAccessIfNeeded(std::shared_ptr<CameraSource> cameras, QObject* context,
                                                          std::function<void(bool granted)> completion)
{
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    QThreadPool::globalInstance()->start([cameras = std::move(cameras), guard, guarded, completion = std::move(completion)]() mutable {
        const bool granted = !cameras || cameras->access() == CameraAccess::authorized;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, guarded, granted, completion = std::move(completion)] {
                if (!guarded || guard)
                    completion(granted);
            },
            Qt::QueuedConnection);
    });
}
