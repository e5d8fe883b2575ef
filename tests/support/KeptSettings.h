#pragma once

#include "Platform/Core/UserDefaults.h"

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <vector>

// Keys of a settings store as they were, put back (or removed again when they were not stored)
// when this goes: a test that changes the process's settings leaves none of it behind.
class KeptSettings {
public:
    KeptSettings(UserDefaults& defaults, std::initializer_list<QString> keys) : m_defaults(defaults)
    {
        for (const QString& key : keys)
            m_kept.push_back({key, defaults.hasStoredValue(key), defaults.value(key)});
    }
    ~KeptSettings()
    {
        for (const Kept& kept : m_kept) {
            if (kept.had)
                m_defaults.set(kept.key, kept.value);
            else
                m_defaults.remove(kept.key);
        }
    }
    KeptSettings(const KeptSettings&) = delete;
    KeptSettings& operator=(const KeptSettings&) = delete;

private:
    struct Kept {
        QString key;
        bool had;
        QVariant value;
    };
    UserDefaults& m_defaults;
    std::vector<Kept> m_kept;
};
