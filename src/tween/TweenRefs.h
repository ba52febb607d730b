#pragma once
// The tweens of one target's list, in order. A target seldom has more than two (a running tween
// and the one that follows it), so the first two live in the list itself and registering or
// releasing a tween touches no other memory; a longer list moves to a vector of its own.

#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tween {

class Tween;

class TweenRefs {
public:
    using value_type = std::shared_ptr<Tween>;

    TweenRefs() = default;
    TweenRefs(const TweenRefs&) = delete;
    TweenRefs& operator=(const TweenRefs&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    value_type* begin() { return more_ ? more_->data() : inline_; }
    value_type* end() { return begin() + size_; }
    const value_type* begin() const { return more_ ? more_->data() : inline_; }
    const value_type* end() const { return begin() + size_; }
    value_type& operator[](std::size_t i) {
        assert(i < size_);
        return begin()[i];
    }
    const value_type& operator[](std::size_t i) const {
        assert(i < size_);
        return begin()[i];
    }

    void push_back(value_type tween) {
        if (!more_ && size_ < kInline) {
            inline_[size_++] = std::move(tween);
            return;
        }
        if (!more_) {
            more_ = std::make_unique<std::vector<value_type>>();
            more_->reserve(2 * kInline);
            for (auto& t : inline_) more_->push_back(std::move(t));
        }
        more_->push_back(std::move(tween));
        ++size_;
    }
    // Removes the element at `at`, keeping the order of the others.
    void erase(value_type* at) {
        assert(at >= begin() && at < end());
        if (more_) {
            more_->erase(more_->begin() + (at - more_->data()));
        } else {
            for (value_type* p = at; p + 1 != end(); ++p) *p = std::move(p[1]);
            inline_[size_ - 1] = nullptr;
        }
        --size_;
    }
    void clear() {
        for (auto& t : inline_) t = nullptr;
        if (more_) more_->clear();
        size_ = 0;
    }

private:
    static constexpr std::uint32_t kInline = 2;
    // (The size and the vector first: a look at the first element then reads 40 bytes from the start.)
    std::uint32_t size_ = 0;
    std::unique_ptr<std::vector<value_type>> more_;  // all elements, once there were more than kInline
    value_type inline_[kInline];
};

}  // namespace tween
