#pragma once

#include "Platform/Core/UserDefaults.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"

#include <QNetworkAccessManager>

// The custom model store over a real settings file in a temporary home, its keychain store over a
// `KeychainType`, and the program's network session.
template <class KeychainType>
struct CustomOCRModelParts {
    TempHome home;
    UserDefaults defaults{home.paths().userDefaultsFile()};
    TestLogger log;
    KeychainType keychain;
    OCRKeychainStore keys{keychain, log};
    CustomOCRModelStore store{defaults, keys, log};
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
};
