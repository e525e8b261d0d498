// Previews one item at a time, moving to the next once the current one opens.
#include "Kelbo/Common/Preview/PreviewOpenableQueue.h"

namespace Kelbo::Common::Preview {

void PreviewOpenableQueue::Add(IPreviewOpenable* previewOpenable) {
    _queue.push_back(PreviewQueueData{previewOpenable, previewOpenable->Openable()});
    if (_queue.size() == 1) PreviewHead();
}

// Heads that are already open are skipped in a loop rather than by recursion.
void PreviewOpenableQueue::PreviewHead() {
    while (!_queue.empty()) {
        PreviewQueueData head = _queue.front();
        if (!head.Openable->IsOpen()) {
            head.Preview->Preview();
            head.Openable->OpenChanged().Add(this, &PreviewOpenableQueue::OnOpenChanged);
            return;
        }
        _queue.pop_front();
    }
}

// Any change of the head's flag moves on, whatever it carries.
void PreviewOpenableQueue::OnOpenChanged(bool) {
    if (_queue.empty()) return;
    PreviewQueueData head = _queue.front();
    _queue.pop_front();
    head.Openable->OpenChanged().Remove(this, &PreviewOpenableQueue::OnOpenChanged);
    PreviewHead();
}

}  // namespace Kelbo::Common::Preview
