#pragma once
// The store page of the menu, and the one operation that credits coins
// outside the level result: `AddCoins` stores the new balance and refreshes
// every coin label alive at that moment, the garage's copy of it included.
#include "platform/core/Component.h"

namespace tr {
class Text;
}

class Store : public tr::Component {
  TR_COMPONENT(Store)

 public:
  static Store* _instance;

  tr::Text* coinsText = nullptr;

  static void AddCoins(int coins);
  void UpdateCoinText();

  void Awake() override;
  void OnEnable() override;
};
