/*
 * Overwrites the class-wide controller type with Mobile when the component awakes.
 */
#include "game/camera_controls/AutoSwitchControls.h"

#include "game/camera_controls/DrivingSettings.h"

void AutoSwitchControls::Awake() { DrivingSettings::controllerType = ControllerType::Mobile; }

TR_REGISTER(AutoSwitchControls, tr::Component) {}
