#pragma once

class UserDefaults;

// Whether the editor's tool properties are shared between tools (the quick-properties bar).
namespace AnnotateQuickPropertiesSyncPreference {

// AnnotateSettingKeys::quickPropertiesSyncEnabled when it holds a Boolean; true otherwise.
bool isEnabled(const UserDefaults& defaults);

}  // namespace AnnotateQuickPropertiesSyncPreference
