#pragma once
// A CRC-32 summed piece by piece on a second thread, each piece while this
// thread does other work with the same bytes (writes them), the pieces'
// sums joined in the order given. A piece the second thread has not started
// by the time the work is done is summed here.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace setuppack {

class ParallelCrc {
public:
    ParallelCrc();
    ~ParallelCrc();
    ParallelCrc(const ParallelCrc&) = delete;
    ParallelCrc& operator=(const ParallelCrc&) = delete;

    // Runs sum (the CRC-32 of size bytes, from 0) on the second thread and
    // work here; returns when both are done, throwing what either threw.
    void Add(const std::function<uint32_t()>& sum, uint64_t size, const std::function<void()>& work);
    // Sums a small piece here.
    void Add(const void* data, size_t size);
    uint32_t Value() const { return crc_; }

private:
    void Serve();

    uint32_t crc_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    const std::function<uint32_t()>* job_ = nullptr;  // set while a sum is owed
    bool taken_ = false;                              // the second thread works on it
    uint32_t jobCrc_ = 0;
    std::exception_ptr jobError_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace setuppack
