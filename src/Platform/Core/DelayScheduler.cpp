#include "Platform/Core/DelayScheduler.h"

#include <QPointer>
#include <QTimer>

namespace {

class TimerCall final : public ScheduledCall {
public:
    explicit TimerCall(QTimer* timer) : m_timer(timer) {}
    void cancel() override
    {
        if (m_timer) {
            m_timer->stop();
            m_timer->deleteLater();
        }
    }

private:
    QPointer<QTimer> m_timer;
};

} // namespace

DelayScheduler& DelayScheduler::system()
{
    static TimerDelayScheduler scheduler;
    return scheduler;
}

std::shared_ptr<ScheduledCall> TimerDelayScheduler::after(std::chrono::milliseconds delay, std::function<void()> call,
                                                          QObject* context)
{
    auto* timer = new QTimer(context);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, call = std::move(call)] {
        timer->deleteLater();
        call();
    });
    timer->start(delay);
    return std::make_shared<TimerCall>(timer);
}
