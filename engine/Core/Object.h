// Base of scene objects and components: a name and a liveness flag that weak handles can read.
#pragma once

#include <memory>
#include <string>

namespace Engine {

struct LifeToken {
    bool alive = true;   // false from Destroy on
    bool freed = false;  // the object's memory is gone
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() {
        life_->alive = false;
        life_->freed = true;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False from the moment Destroy is called, even though the memory lives until the end of the frame.
    bool IsAlive() const { return alive_; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

protected:
    void MarkDead() {
        alive_ = false;
        life_->alive = false;
    }

private:
    bool alive_ = true;  // read every frame: kept here rather than behind the shared token
    std::shared_ptr<LifeToken> life_;
};

// True when p is non-null and its target has not been destroyed.
inline bool IsAlive(const Object* p) { return p != nullptr && p->IsAlive(); }

}  // namespace Engine
