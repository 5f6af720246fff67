/*
 * Fans each level event out to the analytics wrappers in a fixed sequence, building the names and
 * keys from the level number. Start and win reach the same wrappers, while a restart goes only to
 * firebasecall and GameDataAnalytics. AdjustCustomEvent is called through its instance, so it is
 * passed over when there is none.
 */
#include "services/level_events.h"

#include <string>

#include "services/adjust_custom_event.h"
#include "services/byte_brew_custom.h"
#include "services/firebasecall.h"
#include "services/game_data_analytics.h"
#include "services/progression_analytics.h"

namespace level_events {

namespace {
std::string levelKey(int level) { return "Level_" + std::to_string(level); }
}  // namespace

void started(int level) {
  const std::string n = std::to_string(level);
  // This check guards one call only; the lines below it run even without the component.
  if (firebasecall::Instance) firebasecall::Event("Start_Level_" + n);
  ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Start_Level_" + n);
  GameDataAnalytics::CustomEvent(GameDataEventType::GameData, {levelKey(level), "Start"});
  // The number fills both places of the nested pair, so level 5 is sent as {"5":"5"}.
  GameDataAnalytics::ProgressionEvent(GameDataProgressionStatus::level_started, {n, n});
  ByteBrewCustom::LevelProgressionCustomEvent("Progression", "Start", level);
  if (AdjustCustomEvent::Instance) AdjustCustomEvent::Instance->SendLevelStarted(level);
}

void completed(int level) {
  // Returns before anything is sent, so here the other services also depend on this component.
  if (!firebasecall::Instance) return;
  const std::string n = std::to_string(level);
  firebasecall::Event("Complete_Level_" + n);
  ProgressionAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "Complete_Level_" + n);
  GameDataAnalytics::CustomEvent(GameDataEventType::GameData, {levelKey(level), "Complete"});
  GameDataAnalytics::ProgressionEvent(GameDataProgressionStatus::level_completed, {n, n});
  ByteBrewCustom::LevelProgressionCustomEvent("Progression", "Complete", level);
  if (AdjustCustomEvent::Instance) AdjustCustomEvent::Instance->SendLevelFinished(level);
}

void restarted(int level) {
  if (!firebasecall::Instance) return;
  firebasecall::Event("Restart_Level_" + std::to_string(level));
  // For level 5 the data reads {"Level_5":"Restart_Level"}, while the event above carries the
  // number in its name, "Restart_Level_5".
  GameDataAnalytics::CustomEvent(GameDataEventType::GameData, {levelKey(level), "Restart_Level"});
}

}  // namespace level_events
