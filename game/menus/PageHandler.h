#pragma once
// The menu scene's page handler: installs the progress defaults, opens the
// scene on the main menu (or on the garage after a level result), switches
// between the five pages and remembers which page showed itself last, so the
// store returns to the page it was opened from.
#include <cstdint>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class PageHandler : public tr::Component {
  TR_COMPONENT(PageHandler)

 public:
  enum class pageTypeEnum : std::int32_t { menu = 0, settings, upgrade, levelselection, levelcomplete, ingame };

  static PageHandler* _instance;

  pageTypeEnum pageType = pageTypeEnum::menu;
  tr::Object* menuPage = nullptr;
  tr::Object* upgradePage = nullptr;
  tr::Object* levelSelectionPage = nullptr;
  tr::Object* storePage = nullptr;
  tr::Object* settingsPages = nullptr;
  tr::Object* upgradeEnvironment = nullptr;  // the garage's stand and backdrop
  const tr::AudioClip* MenuSound = nullptr;

  // Installs each progress default whose key is missing; a present key is
  // never overwritten, whatever it holds.
  static void SetStoreDefaults();
  // Records the page that has just shown itself, when a page handler runs.
  static void Record(pageTypeEnum page);

  void Open_Menu();
  void Open_Upgrade();
  void Open_LevelSelection();
  void Open_Store();
  void Open_Settings();
  void Close_Settings();
  void Close_Store();

  void Awake() override;
  void Start() override;

 private:
  enum class Surroundings { Keep, Show, Hide };
  // Hides every page but `shown`, sets the garage surroundings, then shows
  // `shown` (a page already showing stays as it is: its show handler does not rerun).
  void ShowOnly(tr::Object* shown, Surroundings surroundings);
};

TR_ENUM(PageHandler::pageTypeEnum, {"menu", 0}, {"settings", 1}, {"upgrade", 2}, {"levelselection", 3},
        {"levelcomplete", 4}, {"ingame", 5})
