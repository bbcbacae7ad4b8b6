#pragma once
// Registers the script commands that need a window (`screenshot FILE`).
// Called from the window library's own start-up, so any program linking the
// window backend knows them; calling it again does nothing.
namespace tr {

bool AddWindowScriptCommands();

}  // namespace tr
