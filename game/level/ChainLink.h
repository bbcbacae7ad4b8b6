#pragma once
// Watches the chain between the player's vehicle and the AI vehicle: every
// link under the chain root carries a joint to its neighbour, and once one
// of them has given way the level fails two seconds later (not after the
// finish has been reached).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

class ChainLink : public tr::Component {
  TR_COMPONENT(ChainLink)

 public:
  static bool isLevelFail;  // the chain has broken in this level
  std::vector<tr::Object*> AllChild;
  int islinkedCount = 0;
  int checklinkCount = 0;
  tr::Object* LevelFail = nullptr;  // may be empty
  bool startUpdate = false;

  void StartChecking();

  void Start() override;
  void Update() override;

 private:
  static bool CarriesJoint(const tr::Object* link);
};
