#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A small tmpfs mounted on a temporary folder for the test's life (the test command runs as root).
// fill() takes its last free byte, so that writing a new file on it fails with ENOSPC as on a
// full disk; makeRoom() gives the space back.
class FullVolume {
public:
    explicit FullVolume(const QString& size = QStringLiteral("512k"));
    ~FullVolume();
    FullVolume(const FullVolume&) = delete;
    FullVolume& operator=(const FullVolume&) = delete;

    bool isMounted() const { return m_mounted; }
    // True when mounting failed only because this process may not mount.
    bool mountNotPermitted() const { return m_mountError == EPERM; }
    QString mountError() const;

    QString path(const QString& name = {}) const;
    // Writes a file of its own until the volume is full; false when it never said so.
    bool fill();
    void makeRoom();
    // The names on the volume, hidden ones included, its own filling left out.
    QStringList entries() const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    int m_mountError = 0;
};

// Skips the test when this process may not mount (the test command runs as root, where it may);
// any other mount failure fails the test.
#define DZ_REQUIRE_FULL_VOLUME(volume)                                                                  \
    do {                                                                                                \
        if ((volume).mountNotPermitted())                                                               \
            GTEST_SKIP() << "mounting a tmpfs is not permitted here";                                   \
        ASSERT_TRUE((volume).isMounted()) << qPrintable((volume).mountError());                         \
        ASSERT_TRUE((volume).fill());                                                                   \
    } while (false)
