#pragma once

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationAutoImporter.h"
#include "Services/Configuration/VuroConfigurationService.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/MemoryKeychain.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

// A configuration service of the test's own: a temporary home, the settings file in it, the
// suggested "config.toml" under its config home, empty stores and a keychain in memory.
struct ConfigurationServiceFixture {
    TempHome home;
    TestLogger logger;
    MemoryKeychain keychain;
    OCRKeychainStore ocrKeychain{keychain, logger};
    VuroConfigurationStores stores;
    UserDefaults defaults{home.paths().userDefaultsFile()};
    bool sandboxed = false;
    SandboxFileAccessPlatform platform;
    int cloudClears = 0;
    std::unique_ptr<VuroConfigurationService> service;

    explicit ConfigurationServiceFixture(bool isSandboxed = false, SandboxFileAccessPlatform withPlatform = {})
        : sandboxed(isSandboxed), platform(std::move(withPlatform))
    {
        rebuild();
    }

    // A new service over the same home and settings, as at the next start of the program.
    void rebuild()
    {
        service = std::make_unique<VuroConfigurationService>(VuroConfigurationService::Dependencies{
            .defaults = defaults,
            .environment = environment(),
            .suggestedConfigFile = VuroConfigurationService::suggestedConfigFile(home.paths().configurationFile(), sandboxed, home.path()),
            .isRunningSandboxed = sandboxed,
            .platform = platform,
            .clearCloudConfiguration = [this] { ++cloudClears; },
        });
    }

    VuroConfigurationEnvironment environment() { return {stores, ocrKeychain, home.path(), QStringLiteral("1.20.0"), false}; }
    VuroConfigurationService& operator*() { return *service; }
    VuroConfigurationService* operator->() { return service.get(); }

    QString configFile() const { return home.paths().configurationFile(); }
    QString exported() { return service->exportTOML(); }
    std::optional<QString> lastApplied() const { return defaults.string(VuroConfigurationService::lastAppliedSignatureKey); }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    }
};
