#pragma once

class UserDefaults;

// Whether saving a combined image is kept as an edit.
namespace CombineSaveAsEditPreference {

// AnnotateSettingKeys::combineSaveAsEdit when it holds a Boolean; true otherwise.
bool isEnabled(const UserDefaults& defaults);

}  // namespace CombineSaveAsEditPreference
