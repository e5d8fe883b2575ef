#pragma once

#include "Services/TextRecognition/CustomOCRModel.h"
#include "Services/TextRecognition/OCRTypes.h"

#include <functional>
#include <memory>

class DiagnosticLogger;
class OCRService;
class UserDefaults;

// The on-device provider: hands each request to the service's recognition cascade.
class VisionOCRProvider final : public OCRProvider {
public:
    explicit VisionOCRProvider(const OCRService& service) : m_service(service) {}

    OCREngine engine() const override { return OCREngine::vision; }
    QFuture<Outcome> recognize(const OCRRequest& request) override;

private:
    const OCRService& m_service;
};

// Whether a custom model is stored.
class OCRModelAvailabilityChecking {
public:
    virtual ~OCRModelAvailabilityChecking() = default;
    virtual bool customModelExists(const QUuid& id) const = 0;
};

// Looks in CaptureSettingKeys::ocrCustomModels at each call, reading only the entries' "id"; an absent or
// unreadable list holds no model.
class UserDefaultsOCRModelAvailability final : public OCRModelAvailabilityChecking {
public:
    explicit UserDefaultsOCRModelAvailability(const UserDefaults& defaults) : m_defaults(defaults) {}
    bool customModelExists(const QUuid& id) const override;

private:
    const UserDefaults& m_defaults;
};

struct OCRModelResolution {
    OCRModelSelection selection;   // in effect after any fallback
    std::shared_ptr<OCRProvider> provider;
};

// Turns the stored model selection into a provider, anew for every request. Writes the selection
// only to normalise an unreadable value and to fall back from a custom model that is gone.
class OCRModelResolver {
public:
    struct Providers {
        std::function<std::shared_ptr<OCRProvider>()> onDevice;
        std::function<std::shared_ptr<OCRProvider>(const CustomOCRModel&)> remote;
    };

    // `availability` none: UserDefaultsOCRModelAvailability over `defaults`.
    OCRModelResolver(UserDefaults& defaults, DiagnosticLogger& logger, Providers providers,
                     const OCRModelAvailabilityChecking* availability = nullptr);
    // It may refer to its own availability check.
    OCRModelResolver(const OCRModelResolver&) = delete;
    OCRModelResolver& operator=(const OCRModelResolver&) = delete;

    // CaptureSettingKeys::ocrSelectedModel; none stored is built-in (nothing written); an unreadable value is
    // rewritten as "builtin".
    OCRModelSelection storedSelection() const;
    OCRModelResolution resolve(const OCRModelSelection& selection) const;
    OCRModelResolution resolveStoredSelection() const { return resolve(storedSelection()); }

private:
    OCRModelSelection fallBackToBuiltIn(const OCRModelSelection& from, const QString& reason) const;
    std::optional<CustomOCRModel> loadCustomModel(const QUuid& id) const;

    UserDefaults& m_defaults;
    DiagnosticLogger& m_logger;
    Providers m_providers;
    UserDefaultsOCRModelAvailability m_ownAvailability;
    const OCRModelAvailabilityChecking& m_availability;
};
