// Interrupts a script engine that runs past its time limit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

class QJSEngine;

namespace server {

class Watchdog {
public:
    explicit Watchdog(QJSEngine& engine);
    ~Watchdog();

    void Arm(int limitMs);
    void Disarm(); // no interruption comes after this

private:
    using Clock = std::chrono::steady_clock;
    void Watch();

    QJSEngine& m_engine;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Clock::time_point> m_deadline;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace server
