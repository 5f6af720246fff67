#pragma once
// Data_GP: the hooks the advert and purchase plugins report to (coins, gold, impressions).
#include <string>

#include "platform/engine.h"

class Data_GP : public engine::Component {
 public:
  void Start() override;

  void CoinsAddition(int coins);
  void GoldAddition(int coins);
  void SendImpressionName(const std::string& AdType, const std::string& Status);
  void SendExcaptionName(const std::string& PlaceName, const std::string& Name);

  static void Register(engine::TypeBuilder<Data_GP>& t);
};
