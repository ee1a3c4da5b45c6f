// Waiting for a condition in tests, with a generous limit instead of timing.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

inline bool wait_until(const std::function<bool()>& condition, int seconds = 30) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
