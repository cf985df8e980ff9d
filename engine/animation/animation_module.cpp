/*
 * Keeps raw pointers to enabled clients and advances them in order, each remembering its slot so
 * removal needs no search.
 */
#include "engine/animation/animation_module.h"

#include <algorithm>

namespace engine {

void AnimationModule::Client::StopAnimating() {
  if (module_ != nullptr) module_->Remove(*this);
}

void AnimationModule::Add(Client& client) {
  if (client.module_ != nullptr) return;
  client.module_ = this;
  client.slot_ = clients_.size();
  clients_.push_back(&client);
}

void AnimationModule::Remove(Client& client) {
  clients_[client.slot_] = nullptr;
  client.module_ = nullptr;
}

void AnimationModule::OnAnimate() {
  const std::size_t count = clients_.size();  // clients added during the pass start next frame
  for (std::size_t i = 0; i < count; ++i) {
    if (Client* client = clients_[i]) client->Advance();
  }
  std::erase(clients_, nullptr);
  // Compaction shifted the entries, and Remove indexes by slot_, so the slots must be renumbered
  // before the next removal.
  for (std::size_t i = 0; i < clients_.size(); ++i) clients_[i]->slot_ = i;
}

}  // namespace engine
