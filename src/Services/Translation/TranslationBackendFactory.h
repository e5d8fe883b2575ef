#pragma once

#include "Services/Capture/CaptureSettingDeclarations.h"
#include "Services/Translation/TranslationBackend.h"

#include <array>
#include <memory>

class ApertiumProcess;
class DominantLanguageDetector;
class Keychain;
class URLSessionProtocol;
class UserDefaults;

struct TranslationBackendSources {
    const UserDefaults& defaults;  // CaptureSettingKeys::translateEndpointURL
    Keychain& keychain;
    URLSessionProtocol& urlSession;
    const ApertiumProcess& apertium;
    const DominantLanguageDetector& detector;
};

// The user's server when CaptureSettingKeys::translateEndpointURL is set, else Apertium when it is installed,
// else none: translation is not available on this computer.
std::unique_ptr<TranslationBackend> makeTranslationBackend(const TranslationBackendSources& sources);

// CaptureSettingKeys::translateEndpointURL's key as Latin-1 bytes.
inline constexpr auto translationEndpointKey = [] {
    constexpr QStringView key = CaptureSettingKeys::translateEndpointURL.key;
    std::array<char, key.size()> bytes{};
    for (qsizetype i = 0; i < key.size(); ++i)
        bytes[std::size_t(i)] = char(key[i].unicode());
    return bytes;
}();
