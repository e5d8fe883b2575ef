#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class DelayScheduler;
class ScheduledCall;

// The stages of the splash screen's entrance, in order: the logo springs in, then the text fades
// in while the column rises, then the continue group fades in.
enum class SplashPhase { idle, logoVisible, contentVisible, buttonVisible };

// What a stage shows; offsets are vertical, in points, negative upwards.
struct SplashPhaseValues {
    double logoOpacity;
    double logoScale;
    double logoOffset;  // moves the logo, the text and the continue group alike
    double textOpacity;
    double buttonOpacity;

    bool operator==(const SplashPhaseValues&) const = default;
};
SplashPhaseValues splashPhaseValues(SplashPhase phase);

// The display names of the offered languages that `localizations` holds (exact identifiers), in
// the offered order whatever the order of `localizations`, joined by " · ".
QString supportedLanguageNames(const QStringList& localizations);

// Runs the entrance once: 0.4 s after start() the logo, 0.6 s later the text, 0.4 s later the
// button. Each change is reported with the phase reached. GUI thread.
class SplashEntrance : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kLogoDelay {400};
    static constexpr std::chrono::milliseconds kContentDelay {600};
    static constexpr std::chrono::milliseconds kButtonDelay {400};

    explicit SplashEntrance(DelayScheduler& scheduler, QObject* parent = nullptr);

    SplashPhase phase() const { return m_phase; }
    // Starts the waits; a second call does nothing.
    void start();

signals:
    void phaseChanged(SplashPhase phase);

private:
    void advance(SplashPhase phase, std::chrono::milliseconds nextDelay);

    DelayScheduler& m_scheduler;
    SplashPhase m_phase = SplashPhase::idle;
    bool m_started = false;
};
