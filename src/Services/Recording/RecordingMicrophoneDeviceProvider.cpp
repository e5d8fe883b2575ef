#include "Services/Recording/RecordingMicrophoneDeviceProvider.h"

#include "Services/Recording/RecordingToolbarPreferences.h"
#include "Shared/Localization/Texts/Microphone.h"

#include <QCollator>
#include <QCoreApplication>
#include <QSet>
#include <QThreadPool>

#include <algorithm>

QList<RecordingMicrophoneDevice> RecordingMicrophoneDeviceProvider::availableDevices(const QString& selectedDeviceID,
                                                                                     const QList<AudioSource>& sources)
{
    QList<RecordingMicrophoneDevice> found;
    for (const AudioSource& source : sources)
        if (!source.isMonitor)
            found.append(RecordingMicrophoneDevice{source.name, source.description.isEmpty() ? source.name : source.description});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::ranges::stable_sort(found, [&](const RecordingMicrophoneDevice& a, const RecordingMicrophoneDevice& b) {
        return collator.compare(a.name, b.name) < 0;
    });

    const QString systemDefault = systemDefaultDeviceID.toString();
    QList<RecordingMicrophoneDevice> devices{RecordingMicrophoneDevice::systemDefault()};
    QSet<QString> listed{systemDefault};
    for (RecordingMicrophoneDevice& device : found) {
        if (listed.contains(device.id))
            continue;
        listed.insert(device.id);
        devices.append(std::move(device));
    }
    if (!selectedDeviceID.isEmpty() && !listed.contains(selectedDeviceID))
        devices.append(RecordingMicrophoneDevice{selectedDeviceID, L10n::Microphone::unavailable(), false, true});
    return devices;
}

QList<RecordingMicrophoneDevice> RecordingMicrophoneDeviceProvider::availableDevices(const QString& selectedDeviceID,
                                                                                     const AudioSourceMonitor& sources)
{
    return availableDevices(selectedDeviceID, sources.snapshot().sources);
}

std::optional<QString> RecordingMicrophoneDeviceProvider::normalizedCaptureDeviceID(const std::optional<QString>& deviceID)
{
    if (!deviceID || deviceID->isEmpty() || *deviceID == systemDefaultDeviceID)
        return std::nullopt;
    return deviceID;
}

std::optional<AudioSource> RecordingMicrophoneDeviceProvider::captureDevice(const std::optional<QString>& deviceID,
                                                                          const AudioSourceSnapshot& server)
{
    QList<AudioSource> microphones;
    for (const AudioSource& source : server.sources)
        if (!source.isMonitor)
            microphones.append(source);
    const auto named = [&](const QString& name) -> std::optional<AudioSource> {
        const auto found = std::ranges::find(microphones, name, &AudioSource::name);
        return found != microphones.end() ? std::optional<AudioSource>(*found) : std::nullopt;
    };
    if (const std::optional<QString> id = normalizedCaptureDeviceID(deviceID))
        if (std::optional<AudioSource> chosen = named(*id))
            return chosen;
    if (!server.defaultSourceName.isEmpty())
        if (std::optional<AudioSource> fallback = named(server.defaultSourceName))
            return fallback;
    if (microphones.isEmpty())
        return std::nullopt;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto label = [](const AudioSource& source) { return source.description.isEmpty() ? source.name : source.description; };
    return *std::ranges::min_element(microphones, [&](const AudioSource& a, const AudioSource& b) {
        return collator.compare(label(a), label(b)) < 0;
    });
}

RecordingMicrophoneDeviceListing RecordingMicrophoneDeviceProvider::liveListing()
{
    return [](const QString& selectedDeviceID, std::function<void(QList<RecordingMicrophoneDevice>)> completion) {
        QThreadPool::globalInstance()->start([selectedDeviceID, completion = std::move(completion)]() mutable {
            const QList<AudioSource> sources = AudioSourceList::pulseAudioSources(discoveryTimeout).value_or(QList<AudioSource>());
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [selectedDeviceID, sources, completion = std::move(completion)] {
                    completion(availableDevices(selectedDeviceID, sources));
                },
                Qt::QueuedConnection);
        });
    };
}
