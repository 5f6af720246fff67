/*
 * Turns reports of coins, gold and adverts into log lines; no balance is changed here. A watched
 * rewarded advert also emits a trace event carrying the current advert type.
 */
#include "flow/data_gp.h"

#include "core/log_debug.h"

void Data_GP::Start() {
  engine::dontDestroyOnLoad(gameObject());
  LogDebug::ShowLog("I Exist");
}

void Data_GP::CoinsAddition(int coins) { LogDebug::ShowLog(std::to_string(coins) + " Coins Added"); }

void Data_GP::GoldAddition(int coins) { LogDebug::ShowLog(std::to_string(coins) + " Gold Added"); }

void Data_GP::SendImpressionName(const std::string& adType, const std::string& Status) {
  LogDebug::ShowLog(adType + " " + Status);
}

void Data_GP::SendExcaptionName(const std::string&, const std::string&) {}

void Data_GP::RewardedAdWatched() {
  // AdType is read at this moment, so it must be set before the advert and left unchanged until
  // the advert is reported.
  engine::TraceEvent("rewarded_ad_watched").integer("AdType", AdType);
  LogDebug::ShowLog("Rewarded ad watched, type " + std::to_string(AdType));
}

void Data_GP::Register(engine::TypeBuilder<Data_GP>& t) {
  t.method("CoinsAddition", &Data_GP::CoinsAddition);
  t.method("GoldAddition", &Data_GP::GoldAddition);
}

ENGINE_COMPONENT(Data_GP)
