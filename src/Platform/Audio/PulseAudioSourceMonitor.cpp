#include "Platform/Audio/PulseAudioSourceMonitor.h"

#include "Platform/Audio/PulseAudioApi.h"

#include <QMetaObject>

#include <atomic>
#include <mutex>
#include <pthread.h>
#include <thread>

std::shared_ptr<AudioSourceMonitor> AudioSourceMonitor::create()
{
    return std::make_shared<PulseAudioSourceMonitor>();
}

// The fields below the mutex are touched only on the worker's thread.
struct PulseAudioSourceMonitor::Worker {
    PulseAudioSourceMonitor* owner = nullptr;
    std::chrono::milliseconds retryInterval;
    std::once_flag started;
    std::thread thread;
    std::atomic<bool> stopping = false;
    pa_mainloop* loop = nullptr;

    mutable std::mutex mutex;
    AudioSourceSnapshot published;
    bool connected = false;

    pa_context* context = nullptr;
    bool alive = false;        // `context` is connecting or ready, not failed
    pa_time_event* retry = nullptr;
    bool listing = false;      // a listing is under way
    bool listAgain = false;    // an event came during it
    bool serverAnswered = false;
    AudioSourceSnapshot pending;

    void run()
    {
        pthread_setname_np(pthread_self(), "dz-pulse-sources");
        connect();
        while (!stopping.load())
            if (pulse().pa_mainloop_iterate(loop, 1, nullptr) < 0)
                break;
        dropContext();
        if (retry) {
            pulse().pa_mainloop_get_api(loop)->time_free(retry);
            retry = nullptr;
        }
    }

    void connect()
    {
        context = pulse().pa_context_new(pulse().pa_mainloop_get_api(loop), "dezavovuru-source-monitor");
        if (!context) {
            scheduleRetry();
            return;
        }
        alive = true;
        pulse().pa_context_set_state_callback(context, &Worker::onContextState, this);
        if (pulse().pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            lost();
    }

    // Callbacks of a context that was given up, or of answers it still had on the way, are ignored.
    bool current(const pa_context* c) const { return alive && c == context; }

    void dropContext()
    {
        if (!context)
            return;
        pulse().pa_context_set_state_callback(context, nullptr, nullptr);
        pulse().pa_context_set_subscribe_callback(context, nullptr, nullptr);
        pulse().pa_context_disconnect(context);
        pulse().pa_context_unref(context);
        context = nullptr;
        alive = false;
        listing = false;
        listAgain = false;
    }

    // The server went away or never answered: an empty list until it is back. The context is
    // let go of on the next try, never inside its own callbacks.
    void lost()
    {
        alive = false;
        listing = false;
        listAgain = false;
        if (context) {
            pulse().pa_context_set_state_callback(context, nullptr, nullptr);
            pulse().pa_context_set_subscribe_callback(context, nullptr, nullptr);
        }
        publish(AudioSourceSnapshot{}, false);
        scheduleRetry();
    }

    void scheduleRetry()
    {
        if (retry || stopping.load())
            return;
        timeval when{};
        pulse().pa_timeval_add(pulse().pa_gettimeofday(&when), pa_usec_t(retryInterval.count()) * PA_USEC_PER_MSEC);
        retry = pulse().pa_mainloop_get_api(loop)->time_new(pulse().pa_mainloop_get_api(loop), &when, &Worker::onRetry, this);
    }

    void list()
    {
        if (listing) {
            listAgain = true;
            return;
        }
        listing = true;
        listAgain = false;
        serverAnswered = false;
        pending = AudioSourceSnapshot{};
        pa_operation* info = pulse().pa_context_get_server_info(context, &Worker::onServerInfo, this);
        pa_operation* sources = info ? pulse().pa_context_get_source_info_list(context, &Worker::onSource, this) : nullptr;
        if (info)
            pulse().pa_operation_unref(info);
        if (sources)
            pulse().pa_operation_unref(sources);
        else
            lost();
    }

    void listed(bool complete)
    {
        listing = false;
        if (!complete) {
            lost();
            return;
        }
        publish(std::move(pending), true);
        pending = AudioSourceSnapshot{};
        if (listAgain)
            list();
    }

    void publish(AudioSourceSnapshot snapshot, bool isConnected)
    {
        {
            std::lock_guard lock(mutex);
            if (published == snapshot && connected == isConnected)
                return;
            published = std::move(snapshot);
            connected = isConnected;
        }
        // Queued to the owner's thread; dropped by Qt when the owner is gone by then.
        QMetaObject::invokeMethod(owner, [o = owner] { emit o->sourcesChanged(); }, Qt::QueuedConnection);
    }

    static void onContextState(pa_context* context, void* userdata)
    {
        auto* self = static_cast<Worker*>(userdata);
        if (!self->current(context))
            return;
        switch (pulse().pa_context_get_state(context)) {
        case PA_CONTEXT_READY: {
            pulse().pa_context_set_subscribe_callback(context, &Worker::onEvent, self);
            const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
            if (pa_operation* op = pulse().pa_context_subscribe(context, mask, nullptr, nullptr))
                pulse().pa_operation_unref(op);
            self->list();
            break;
        }
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            self->lost();
            break;
        default:
            break;
        }
    }

    static void onEvent(pa_context* c, pa_subscription_event_type_t, uint32_t, void* userdata)
    {
        auto* self = static_cast<Worker*>(userdata);
        if (self->current(c))
            self->list();
    }

    static void onServerInfo(pa_context* c, const pa_server_info* info, void* userdata)
    {
        auto* self = static_cast<Worker*>(userdata);
        if (!self->current(c))
            return;
        if (info && info->default_source_name)
            self->pending.defaultSourceName = QString::fromUtf8(info->default_source_name);
        self->serverAnswered = true;
    }

    static void onSource(pa_context* c, const pa_source_info* info, int eol, void* userdata)
    {
        auto* self = static_cast<Worker*>(userdata);
        if (!self->current(c))
            return;
        if (eol != 0) {
            // The server answers in order: its information came before the end of the list.
            self->listed(eol > 0 && self->serverAnswered);
            return;
        }
        if (info)
            self->pending.sources.append(AudioSource{QString::fromUtf8(info->name ? info->name : ""),
                                                     QString::fromUtf8(info->description ? info->description : ""),
                                                     info->monitor_of_sink != PA_INVALID_INDEX});
    }

    static void onRetry(pa_mainloop_api* api, pa_time_event* event, const timeval*, void* userdata)
    {
        auto* self = static_cast<Worker*>(userdata);
        api->time_free(event);
        self->retry = nullptr;
        self->dropContext();
        if (!self->stopping.load())
            self->connect();
    }
};

PulseAudioSourceMonitor::PulseAudioSourceMonitor(std::chrono::milliseconds retryInterval, QObject* parent)
    : AudioSourceMonitor(parent), m_worker(std::make_unique<Worker>())
{
    m_worker->owner = this;
    m_worker->retryInterval = retryInterval;
}

PulseAudioSourceMonitor::~PulseAudioSourceMonitor()
{
    if (m_worker->thread.joinable()) {
        m_worker->stopping = true;
        pulse().pa_mainloop_wakeup(m_worker->loop);
        m_worker->thread.join();
    }
    if (m_worker->loop)
        pulse().pa_mainloop_free(m_worker->loop);
}

void PulseAudioSourceMonitor::start()
{
    std::call_once(m_worker->started, [w = m_worker.get()] {
        w->loop = PulseAudioLibrary::process() ? pulse().pa_mainloop_new() : nullptr;
        if (w->loop)
            w->thread = std::thread([w] { w->run(); });
    });
}

AudioSourceSnapshot PulseAudioSourceMonitor::snapshot() const
{
    std::lock_guard lock(m_worker->mutex);
    return m_worker->published;
}

bool PulseAudioSourceMonitor::isConnected() const
{
    std::lock_guard lock(m_worker->mutex);
    return m_worker->connected;
}
