// Wraps a callback handed to the game-services platform: it runs at most once, on the main thread, and only
// while its owner lives, whatever thread the platform answers on and however often it calls.
#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/System/MainThread.h"

namespace Kelbo::OnlineServices {

class MainThreadCallback {
public:
    // An answer on the main thread runs at once; one from any other thread is posted to the dispatcher and runs
    // in the next frame. The target is taken out on first use, so a repeated answer finds nothing to call.
    template <class... Args>
    static std::function<void(Args...)> Once(std::thread::id mainThread, std::weak_ptr<const void> owner,
                                             std::type_identity_t<std::function<void(Args...)>> target) {
        auto slot = std::make_shared<std::function<void(Args...)>>(std::move(target));
        return [mainThread, owner = std::move(owner), slot](Args... args) {
            // The answer is copied, so nothing the platform owns is read once it has returned.
            auto deliver = [owner, slot, values = std::tuple<std::decay_t<Args>...>(args...)]() {
                if (owner.expired() || !*slot) return;
                std::function<void(Args...)> target = std::move(*slot);
                *slot = nullptr;
                std::apply(target, values);
            };
            if (std::this_thread::get_id() == mainThread) {
                deliver();
            } else {
                Engine::MainThread::Post(std::move(deliver));
            }
        };
    }
};

}  // namespace Kelbo::OnlineServices
