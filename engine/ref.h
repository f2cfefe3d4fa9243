// Reference counting for engine objects. A parent owns its children through
// `Ptr`; everything else (scene members, the game's handles) holds plain
// pointers that stay valid while the node is in its scene.
#pragma once
#include <cstdint>
#include <utility>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refs_; }
    void release() {
        if (--refs_ == 0) delete this;
    }
    int32_t referenceCount() const { return refs_; }

private:
    int32_t refs_ = 0;
};

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit by design, like a raw pointer
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ptr(const Ptr<U>& o) : Ptr(o.get()) {}  // NOLINT
    ~Ptr() { if (p_) p_->release(); }
    Ptr& operator=(Ptr o) noexcept { std::swap(p_, o.p_); return *this; }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const Ptr& o) const { return p_ == o.p_; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace engine
