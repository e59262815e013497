#pragma once
// Waiting while other threads and programs wait for us. A message sent to one
// of this thread's windows blocks its sender until the thread answers it, so a
// task that waits answers sent messages; input and posted messages stay queued
// and nothing is dispatched, as everywhere a task runs.
#include <windows.h>

namespace win {

// Answers the messages sent to this thread's windows so far.
void AnswerSentMessages();

// For a loop that reads or copies piece by piece: answers sent messages at most
// every kAnswerIntervalMs. Under Wine a look at the queue is a round trip to
// its server, and one before every piece slowed a copy by a third; a clock
// reading costs nothing, and the window still answers well within a second.
class SentMessageAnswerer {
public:
    static constexpr DWORD kAnswerIntervalMs = 50;
    void AnswerWhenDue();

private:
    DWORD lastLook_ = ::GetTickCount() - kAnswerIntervalMs;
};

// Waits up to timeoutMs for the object (none: only the time) while answering
// sent messages; true when the object was signalled.
bool WaitAnsweringSentMessages(HANDLE object, DWORD timeoutMs);

}  // namespace win
