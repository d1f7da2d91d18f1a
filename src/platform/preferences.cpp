// The device's preference store: integers, floats and strings by key.
#include "platform/preferences.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/rule_checks.h"
#include "engine/canvas/button.h"
#include "engine/scene/world.h"

namespace platform {

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = std::get_if<int>(Find(key));
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  if (const int* whole = std::get_if<int>(Find(key))) return static_cast<float>(*whole);
  const float* value = std::get_if<float>(Find(key));
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(fallback);
}

void Preferences::SetHolder(std::function<void()> gather, Changes changes, std::string request) {
  gather_ = std::move(gather);
  changes_ = std::move(changes);
  holderRequest_ = std::move(request);
}

void Preferences::RequestWriteThen(Written then) {
  requested_ = true;
  waiting_.push_back(std::move(then));
}

bool Preferences::WriteNowAndWait() {
  requested_ = true;
  return WaitForWrites();
}

// An answer heard in the wait may change values and ask again, as goods delivered after their record do: those go in
// a write of their own before the wait ends, or the last write on the disk would be older than what was shown.
bool Preferences::WaitForWrites() {
  for (;;) {
    if (requested_) WriteGathered();
    for (const Written& then : std::exchange(answered_, {})) then(true);
    const bool written = Wait();
    if (!requested_) return written;
  }
}

bool Preferences::WriteLastAndWait() {
  if (!requested_) {
    const std::vector<std::string> changed = Changed(/*runEnded=*/true);
    requested_ = !changed.empty();
  }
  return WaitForWrites();
}

// Only what changed is copied into the mark: a frame that changed nothing costs no copy of a large save.
std::vector<std::string> Preferences::ChangedSinceLastLook() {
  std::vector<std::string> changed;
  for (const auto& [key, value] : values_) {
    const Value* before = FindLastLooked(key);
    if (!before || *before != value) changed.push_back(key);
  }
  for (const auto& [key, value] : looked_) {
    if (!values_.contains(key)) changed.push_back(key);
  }
  for (const std::string& key : changed) {
    if (const Value* value = Find(key)) {
      looked_.insert_or_assign(key, *value);
    } else {
      looked_.erase(key);
    }
  }
  return changed;
}

const Preferences::Value* Preferences::FindLastLooked(std::string_view key) const {
  const auto found = looked_.find(key);
  return found == looked_.end() ? nullptr : &found->second;
}

void Preferences::Store(Written then) {
  if (then) answered_.push_back(std::move(then));
}

void Preferences::AfterLateUpdate() {
  if (requested_) return WriteGathered();
  if (changes_ && engine::RuleChecks()) Changed(/*runEnded=*/false);
}

void Preferences::BeginFrame() {
  for (const Written& then : std::exchange(answered_, {})) then(true);
}

void Preferences::WriteGathered() {
  if (gather_) gather_();
  requested_ = false;
  looked_ = values_;
  auto thens = std::exchange(waiting_, {});
  Store(thens.empty() ? Written() : [thens = std::move(thens)](bool written) {
    for (const Written& then : thens) then(written);
  });
}

// A value changed with no request would be lost to a kill: where the rules are checked, that is a fault that names it,
// says when it changed and what asks for the write. The holder names its own values apart from the device's keys.
std::vector<std::string> Preferences::Changed(bool runEnded) {
  std::vector<std::string> changed = changes_ ? changes_() : ChangedSinceLastLook();
  if (changed.empty() || !engine::RuleChecks()) return changed;
  const auto button = runEnded ? std::nullopt : engine::Button::ClickedThisFrame();
  const std::string when =
      runEnded ? "as the run ended"
      : button ? fmt::format("in the frame that the button {} was tapped", *button)
               : fmt::format("in a frame of the scene {} with no button tapped", engine::World::Current().SceneName());
  const bool held = std::ranges::any_of(changed, [this](const std::string&key) { return !IsDeviceKey(key); }),
             plain = std::ranges::any_of(changed, [this](const std::string&key) { return IsDeviceKey(key); });
  std::vector<std::string> fixes;
  if (held) fixes.push_back(fmt::format("{} for a saved value", holderRequest_));
  if (plain) fixes.push_back("Preferences::RequestWrite() for a plain device key");
  engine::Log::Fault(std::logic_error(
      fmt::format("Saved values changed with no request for a save: {}, {}. Once the change is whole, call {}",
                  fmt::join(changed, ", "), when, fmt::join(fixes, ", or "))));
  return changed;
}

bool Preferences::IsDeviceKey(std::string_view key) const { return values_.contains(key) || looked_.contains(key); }

}  // namespace platform
