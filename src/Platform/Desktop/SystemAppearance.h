#pragma once

#include <QObject>

#include <memory>

// The desktop's light or dark choice.
enum class SystemColorScheme { light, dark };

// The colour scheme the desktop asks applications to use, and its changes. GUI thread only.
class SystemAppearance : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual SystemColorScheme colorScheme() const = 0;

    // The process's source, from the platform loader (PlatformServices).
    static SystemAppearance& shared();
    // The desktop portal's setting, falling back to the palette (see PortalSystemAppearance).
    static std::unique_ptr<SystemAppearance> makeForSession();

signals:
    // The desktop announced a change; colorScheme() already answers the new value. Emitted on
    // the GUI thread, also when the value turns out unchanged.
    void colorSchemeChanged();
};

// The application palette's lightness: dark when the window text is lighter than the window.
// Follows palette changes of the application (a new platform theme or style).
class PaletteSystemAppearance final : public SystemAppearance {
    Q_OBJECT
public:
    explicit PaletteSystemAppearance(QObject* parent = nullptr);
    SystemColorScheme colorScheme() const override;

    // The scheme a palette stands for.
    static SystemColorScheme schemeOfApplicationPalette();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Answers a fixed scheme until told otherwise; for sessions without a desktop and for tests.
class FixedSystemAppearance final : public SystemAppearance {
    Q_OBJECT
public:
    explicit FixedSystemAppearance(SystemColorScheme scheme = SystemColorScheme::light, QObject* parent = nullptr)
        : SystemAppearance(parent)
        , m_scheme(scheme)
    {
    }
    SystemColorScheme colorScheme() const override { return m_scheme; }
    // Changes the scheme and announces it, as the desktop would.
    void setColorScheme(SystemColorScheme scheme)
    {
        m_scheme = scheme;
        emit colorSchemeChanged();
    }

private:
    SystemColorScheme m_scheme;
};
