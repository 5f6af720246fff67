/*
 * Gives each object a shared lifeline, nulled on destruction so that surviving handles test false.
 */
#include "platform/core/object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextId{1};
}

Object::Object() : life_(std::make_shared<detail::Lifeline>()), id_(nextId++) { life_->target = this; }

Object::~Object() { life_->target = nullptr; }

}  // namespace engine
