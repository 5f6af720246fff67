#pragma once
// Data_GP: the hooks the advert and purchase plugins report to (coins, gold, impressions).
#include <string>

#include "platform/engine.h"

class Data_GP : public engine::Component {
 public:
  // What the next rewarded advert pays for (1 = the bonus level).
  static inline int AdType = 0;

  void Start() override;

  void CoinsAddition(int coins);
  void GoldAddition(int coins);
  void SendImpressionName(const std::string& adType, const std::string& Status);
  void SendExcaptionName(const std::string& PlaceName, const std::string& Name);
  // A rewarded advert was watched to the end. The bonus flow routes the reward by AdType.
  static void RewardedAdWatched();

  static void Register(engine::TypeBuilder<Data_GP>& t);
};
