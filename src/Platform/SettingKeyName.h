#pragma once

#include <QString>
#include <QStringView>

// A declared setting's key under a name that callers pass where a QString is expected, so that
// the declaration stays the only place the key is spelled.
//
//   static constexpr SettingKeyName enabledKey{DiagnosticsSettingKeys::enabled.key};
struct SettingKeyName {
    QStringView key;

    operator QString() const { return key.toString(); }
    QString toString() const { return key.toString(); }
    friend bool operator==(const QString& text, SettingKeyName name) { return text == name.key; }
    friend bool operator==(QStringView text, SettingKeyName name) { return text == name.key; }
};
