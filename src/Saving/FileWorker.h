// One background thread that runs save-file input and output in the order it was asked for.
#pragma once

#include <functional>

namespace Kelbo::Saving {

class FileWorker {
public:
    // Runs job on the worker thread after every job enqueued before it. An exception from a job is logged.
    static void Enqueue(std::function<void()> job);
    // Blocks until every job enqueued so far has finished, so synchronous file access keeps the call order.
    // Must not be called from a job.
    static void WaitIdle();
};

}  // namespace Kelbo::Saving
