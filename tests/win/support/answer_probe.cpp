#include "support/answer_probe.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "win/sent_messages_win32.h"

namespace testing_support {

Answers AnswersWhile(HWND window, const std::function<void()>& task, DWORD intervalMs,
                     const std::function<void()>& meanwhile) {
    Answers answers;
    std::atomic<bool> taskDone{false};
    std::atomic<bool> askerDone{false};
    std::thread asker([&] {
        bool first = true;
        while (!taskDone) {
            const DWORD asked = ::GetTickCount();
            DWORD_PTR length = 0;
            const bool answered =
                ::SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 30000, &length) != 0;
            if (!answered || taskDone) break;
            ++answers.duringTask;
            answers.longestWaitMs = std::max(answers.longestWaitMs, ::GetTickCount() - asked);
            if (first && meanwhile) meanwhile();
            first = false;
            ::Sleep(intervalMs);
        }
        askerDone = true;
    });
    // The task starts once the first question waits for its answer: a busy
    // machine may hold the asker back, but not until the task is over.
    for (const DWORD since = ::GetTickCount(); ::GetTickCount() - since < 10000;) {
        if (HIWORD(::GetQueueStatus(QS_SENDMESSAGE)) & QS_SENDMESSAGE) break;
        ::Sleep(1);
    }
    const DWORD start = ::GetTickCount();
    task();
    answers.taskMs = ::GetTickCount() - start;
    taskDone = true;
    // The asker may be waiting for an answer from this thread.
    while (!askerDone) win::WaitAnsweringSentMessages(nullptr, 5);
    asker.join();
    return answers;
}

}  // namespace testing_support
