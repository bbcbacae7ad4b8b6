/*
 * Marks its object in the world as surviving loads, already at Awake.
 */
#include "game/props/KeepAcrossScenes.h"

#include "platform/core/Register.h"
#include "platform/core/World.h"

void KeepAcrossScenes::Awake() { gameObject().world().MarkSurvivesLoad(&gameObject()); }

TR_REGISTER(KeepAcrossScenes, tr::Component) {}
