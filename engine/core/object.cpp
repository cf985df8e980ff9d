/*
 * Gives each object, copies included, its id from one process-wide counter, and builds the error
 * thrown when a destroyed object is used.
 */
#include "engine/core/object.h"

#include "engine/core/errors.h"

namespace engine {
namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++) {}
// The copy shares neither the source's ownership nor its destroyed flag.
Object::Object(const Object&) : enable_shared_from_this(), instanceId_(nextInstanceId++) {}
Object::~Object() = default;

void Object::ThrowDestroyed(const char* operation) const {
  throw DestroyedObjectError(std::string(operation) + " on destroyed " + DescribeForErrors());
}

}  // namespace engine
