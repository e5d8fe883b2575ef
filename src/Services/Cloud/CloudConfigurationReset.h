#pragma once

class DiagnosticLogger;
class Keychain;
class UserDefaults;

// Forgets the cloud storage set-up, as restoring the default configuration does: deletes the
// storage credentials and the settings password from the keychain (the hosted service's device
// token stays), removes the provider settings from the user defaults, stores false for
// CloudSettingKeys::configured and logs "Cloud configuration cleared". The keychain deletions answer later;
// a failed one is logged without the secret. Never fails towards the caller. GUI thread.
namespace CloudConfigurationReset {
void clearConfiguration(UserDefaults& defaults, Keychain& keychain, DiagnosticLogger& logger);
}
