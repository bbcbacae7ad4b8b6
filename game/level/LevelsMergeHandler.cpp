/*
 * Moves the scene's look from one theme to the next. ChangeTheme steps the index, swaps the sky at
 * once and opens the gate for Update, which then eases the ambient, fog and directional light
 * colours towards that theme's entries every frame. The lists share one index, and a list too
 * short for it leaves its part of the look alone.
 */
#include "game/level/LevelsMergeHandler.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/RenderSettings.h"

LevelsMergeHandler* LevelsMergeHandler::instance = nullptr;

void LevelsMergeHandler::Awake() { instance = this; }

template <class T>
const T* LevelsMergeHandler::Target(const std::vector<T>& list, const char* listName) {
  // Themes count from 1: index 1 reads entry 0, while 0 gives -1 and finds no entry.
  int index = triggeredIndex - 1;
  if (index >= 0 && index < static_cast<int>(list.size())) return &list[index];
  // Update asks again every frame, so only the first miss after each ChangeTheme is logged.
  if (!warnedShortList_) {
    warnedShortList_ = true;
    tr::Log::Warn(std::string("theme ") + std::to_string(triggeredIndex) + " has no entry in " + listName +
                  "; that part of the look stays as it is");
  }
  return nullptr;
}

void LevelsMergeHandler::ChangeTheme() {
  ++triggeredIndex;
  canChange = true;
  warnedShortList_ = false;
  if (const tr::Material* const* sky = Target(currentSkyBox, "currentSkyBox")) tr::RenderSettings::skybox = *sky;
}

void LevelsMergeHandler::Update() {
  if (!canChange) return;
  // Each frame covers a share of what is left, not of the whole: speed 2 at 0.02 s gives 0.04, so
  // the change starts quickly and then slows.
  float t = changeSpeed * tr::Time::deltaTime();
  if (const tr::Color* ambient = Target(ambientColor, "ambientColor")) {
    tr::RenderSettings::ambientLight = tr::Lerp(tr::RenderSettings::ambientLight, *ambient, t);
  }
  if (const tr::Color* fog = Target(fogColor, "fogColor")) {
    tr::RenderSettings::fogColor = tr::Lerp(tr::RenderSettings::fogColor, *fog, t);
  }
  const tr::Color* light = Target(lightColor, "lightColor");
  if (light && directionLight) directionLight->color = tr::Lerp(directionLight->color, *light, t);
}

TR_REGISTER(LevelsMergeHandler, tr::Component) {
  r.Instance(&LevelsMergeHandler::instance);
  r.Field("currentSkyBox", &LevelsMergeHandler::currentSkyBox);
  r.Field("ambientColor", &LevelsMergeHandler::ambientColor);
  r.Field("fogColor", &LevelsMergeHandler::fogColor);
  r.Field("lightColor", &LevelsMergeHandler::lightColor);
  r.Field("directionLight", &LevelsMergeHandler::directionLight);
  r.Field("triggeredIndex", &LevelsMergeHandler::triggeredIndex);
  r.Field("canChange", &LevelsMergeHandler::canChange);
  r.Field("changeSpeed", &LevelsMergeHandler::changeSpeed);
  r.Op("ChangeTheme", &LevelsMergeHandler::ChangeTheme);
}
