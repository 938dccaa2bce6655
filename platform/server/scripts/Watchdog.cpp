// The thread that waits for a script's deadline.
#include "Watchdog.h"

#include <QJSEngine>

namespace server {

Watchdog::Watchdog(QJSEngine& engine) : m_engine(engine), m_thread(&Watchdog::Watch, this) {}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void Watchdog::Arm(int limitMs)
{
    const std::lock_guard lock(m_mutex);
    m_deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    m_wake.notify_one();
}

void Watchdog::Disarm()
{
    const std::lock_guard lock(m_mutex);
    m_deadline.reset();
}

void Watchdog::Watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_deadline) {
            m_wake.wait(lock);
        } else if (const Clock::time_point deadline = *m_deadline; Clock::now() < deadline) {
            m_wake.wait_until(lock, deadline);
        } else {
            m_engine.setInterrupted(true);
            m_deadline.reset();
        }
    }
}

} // namespace server
