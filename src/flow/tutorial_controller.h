#pragma once
// TutorialController: a tutorial hint that hides at the first touch of the level, and hides
// for good once its tutorial is complete (its key holds 1).
#include <string>

#include "platform/engine.h"

class TutorialController : public engine::Component {
 public:
  std::string tutorialKey;

  void Start() override;
  void Update() override;

  void complete_Tutorial();

  // 1 once the tutorial is complete.
  int tutorialState() const;
  void setTutorialState(int state) const;

  static void Register(engine::TypeBuilder<TutorialController>& t);

 private:
  engine::GameObject& hint() const;
};
