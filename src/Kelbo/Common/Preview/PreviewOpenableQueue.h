// Previews one item at a time, moving to the next once the current one opens.
#pragma once

#include <deque>

#include "Kelbo/Common/Preview/IPreviewOpenable.h"

namespace Kelbo::Common::Preview {

struct PreviewQueueData {
    IPreviewOpenable* Preview = nullptr;
    IOpenable<>* Openable = nullptr;
};

// Items are not owned and must stay alive while queued.
class PreviewOpenableQueue {
public:
    PreviewOpenableQueue() = default;
    PreviewOpenableQueue(const PreviewOpenableQueue&) = delete;
    PreviewOpenableQueue& operator=(const PreviewOpenableQueue&) = delete;

    // An item already open when its turn comes is dropped without a preview.
    void Add(IPreviewOpenable* previewOpenable);

private:
    void PreviewHead();
    void OnOpenChanged(bool isOpen);

    std::deque<PreviewQueueData> _queue;
};

}  // namespace Kelbo::Common::Preview
