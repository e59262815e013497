#pragma once
// Another thread asks a window of this thread for its text, again and again,
// while a task runs here: a thread blocked in a long step answers nobody.
#include <windows.h>

#include <functional>

namespace testing_support {

struct Answers {
    int duringTask = 0;       // answers that came while the task ran
    DWORD longestWaitMs = 0;  // the longest a question waited for its answer
    DWORD taskMs = 0;         // how long the task ran
};

// Asks every intervalMs, the first question before the task starts; meanwhile
// runs on the asking thread once, after the first answer.
Answers AnswersWhile(HWND window, const std::function<void()>& task, DWORD intervalMs = 20,
                     const std::function<void()>& meanwhile = {});

}  // namespace testing_support
