#include "parallel_crc.h"

#include "payload/integrity.h"

namespace setuppack {

ParallelCrc::ParallelCrc() : thread_([this] { Serve(); }) {}

ParallelCrc::~ParallelCrc() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

namespace {

// Runs sum, keeping what it throws for later.
void RunSum(const std::function<uint32_t()>& sum, uint32_t& crc, std::exception_ptr& error) {
    try {
        crc = sum();
    } catch (...) {
        error = std::current_exception();
    }
}

}  // namespace

void ParallelCrc::Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || (job_ && !taken_); });
        if (stopping_) return;
        taken_ = true;
        const std::function<uint32_t()>& sum = *job_;
        lock.unlock();
        uint32_t crc = 0;
        std::exception_ptr error;
        RunSum(sum, crc, error);
        lock.lock();
        jobCrc_ = crc;
        jobError_ = error;
        job_ = nullptr;
        changed_.notify_all();
    }
}

void ParallelCrc::Add(const std::function<uint32_t()>& sum, uint64_t size, const std::function<void()>& work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        job_ = &sum;
        taken_ = false;
        jobError_ = nullptr;
    }
    changed_.notify_all();
    std::exception_ptr workError;
    try {
        work();
    } catch (...) {
        workError = std::current_exception();
    }
    std::unique_lock<std::mutex> lock(mutex_);
    if (!taken_) {
        // The second thread has not started (the processors are busy elsewhere):
        // waiting for it could take longer than summing here.
        job_ = nullptr;
        lock.unlock();
        RunSum(sum, jobCrc_, jobError_);
    } else {
        // Whatever work did, the second thread is done with the bytes before they may go.
        changed_.wait(lock, [&] { return job_ == nullptr; });
    }
    if (workError) std::rethrow_exception(workError);
    if (jobError_) std::rethrow_exception(jobError_);
    crc_ = payload::Crc32Combine(crc_, jobCrc_, size);
}

void ParallelCrc::Add(const void* data, size_t size) { crc_ = payload::Crc32(crc_, data, size); }

}  // namespace setuppack
