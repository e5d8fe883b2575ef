#pragma once

#include "Services/Translation/TranslationBackend.h"

#include <memory>

class ApertiumProcess;
class DominantLanguageDetector;
class Keychain;
class URLSessionProtocol;
class UserDefaults;

struct TranslationBackendSources {
    const UserDefaults& defaults;  // "translate.endpoint.url"
    Keychain& keychain;
    URLSessionProtocol& urlSession;
    const ApertiumProcess& apertium;
    const DominantLanguageDetector& detector;
};

// The user's server when "translate.endpoint.url" is set, else Apertium when it is installed,
// else none: translation is not available on this computer.
std::unique_ptr<TranslationBackend> makeTranslationBackend(const TranslationBackendSources& sources);

inline constexpr auto translationEndpointKey = "translate.endpoint.url";
